// libFuzzer harness of the track and racing-line readers. The first byte chooses the reader:
// 0 GPL .trk, 1 ICR2 .trk, 2 GPL .lp (of a fixed two-straight track), 3 ICR2 .lp, 4 N4 .lp;
// the rest is the file. A track that loads is asked for positions round the lap (each finite),
// saved, loaded back and saved again (the two saves must agree; an unedited GPL track saves as
// it was read but for the words that are not read, written as 0: the unused lateral slots and
// the last two words of each boundary record),
// and converted to GPL (refused by an assertion, or saving and loading back). A line that loads
// is looked up, saved and loaded back: the reloaded line holds the values of every record the
// original held, and saves the same bytes. The load and the questions are judged by the load's
// rule; the saves, the reloads and what follows the conversion must work (Judge.h).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Papy/Track/GPLLpFile.h"
#include "Papy/Track/GPLTrkFile.h"
#include "Papy/Track/ICR2LpFile.h"
#include "Papy/Track/ICR2TrkFile.h"
#include "Papy/Track/N4LpFile.h"
#include "Papy/Track/TrkTrack.h"
#include "Util/Exception.h"
#include "Util/MemoryStream.h"
#include "Util/StreamIO.h"
#include "Judge.h"

using namespace Velmo;
using namespace Velmo::Papy;

namespace
{
// Where a GPL .trk's boundary records lie, from its header: 92 bytes, a word for each section,
// then 32-byte traces (one per section and lateral), then the boundaries.
constexpr std::size_t GplHeaderSize = 92;
constexpr std::size_t TraceBytes = 32;
constexpr std::size_t BoundaryBytes = 32;

// Where saved first differs from the GPL track read, but for what the reader does not keep and
// the save writes as 0: the header's lateral slots from the lateral count on, and the last two
// words of each boundary record; -1 when nowhere.
long SavedAwayFromRead(const std::vector<U8>& read, const std::vector<U8>& saved)
{
    if (read.size() != saved.size() || read.size() < GplHeaderSize)
        return long(std::min(read.size(), saved.size()));
    const auto word = [&](std::size_t at) { return std::size_t(Util::DecodeLE<U32>(read.data() + at)); };
    const std::size_t first = GplHeaderSize + word(16) * (4 + TraceBytes * word(12));
    const std::size_t end = first + word(20);
    const std::size_t slots = 28 + 4 * word(12);
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        const bool unread = (i >= slots && i < GplHeaderSize) ||
                            (i >= first && i < end && (i - first) % BoundaryBytes >= 24);
        if (read[i] != saved[i] && !(unread && saved[i] == 0))
            return long(i);
    }
    return -1;
}

template <class File>
void ExerciseTrack(VelmoFuzz::Judge& judge, const std::vector<U8>& bytes)
{
    Util::MemoryStream stream(bytes, "fuzz.trk");
    Util::CountedPointer<TrkFile> file;
    std::unique_ptr<TrkTrack> track;
    if (!judge.Load([&] {
            file.Reset(new File(stream));
            track = std::make_unique<TrkTrack>(file);
        }))
        return;
    const double lap = track->GetLength2D();
    judge.Check(std::isfinite(lap), "a lap of no finite length");
    for (int i = -10; i < 110; ++i)
        // A floor code beyond the game's table is the assertion of its name.
        judge.Ask([&] {
            TrackPosition p = track->GetPosition(lap * i / 100.0, (i % 11 - 5) * 3.0);
            for (double v : {p.X, p.Y, p.Z, p.Heading, p.Pitch, p.Bank})
                judge.Check(std::isfinite(v), "a position not finite");
        });
    judge.Ask([&] {
        for (int s = 0; s < track->GetSegmentCount(); ++s)
        {
            auto segment = track->GetSegment(s);
            for (int i = 0; i < segment->GetFSectionCount(); ++i)
                judge.Check(std::isfinite(segment->GetFSection(i)->GetLeftEnd()), "a floor end not finite");
            for (int i = 0; i < segment->GetWSectionCount(); ++i)
                judge.Check(std::isfinite(segment->GetWSection(i)->GetEndWidth()), "a wall width not finite");
        }
    });

    Util::MemoryStream first("first.trk");
    Util::MemoryStream second("second.trk");
    if (!judge.Must("the save", [&] { file->Save(first); }))
        return;
    if constexpr (std::is_same_v<File, GPLTrkFile>)
    {
        const long at = SavedAwayFromRead(bytes, first.GetBytes());
        judge.Check(at < 0, "an unedited GPL track saves as other bytes", "byte " + std::to_string(at));
    }
    judge.Must("the reload of the saved track", [&] { File(first).Save(second); });
    judge.Check(first.GetBytes() == second.GetBytes(), "a saved track saves other bytes");

    // The conversion to GPL either refuses the track with one of its assertions or gives a
    // file that saves and loads back (Strict stays off here).
    Util::CountedPointer<GPLTrkFile> converted;
    if (!judge.Ask([&] { converted = Util::CountedPointer<GPLTrkFile>(new GPLTrkFile(*file)); }))
        return;
    judge.Must("the save of the converted track and its reload", [&] {
        Util::MemoryStream third("converted.trk");
        converted->Save(third);
        judge.Check(GPLTrkFile(third).GetSectionCount() == file->GetSectionCount(),
                    "the converted track loads back with another section count");
    });
}

// Every value of every record a line holds, as its capabilities tell, after its count and
// spacing.
std::vector<double> LineValues(const LpFile& line)
{
    std::vector<double> v = {double(line.GetRecordCount()), line.GetSpacing()};
    for (int i = 0; i < line.GetRecordCount(); ++i)
    {
        v.insert(v.end(), {line.GetRecordLongitude(i), line.GetLatitude(i), line.GetSpeed1(i), line.GetSpeed2(i)});
        if (line.HasPathLength())
            v.push_back(line.GetPathLength(i));
        if (line.HasSpeed3())
            v.push_back(line.GetSpeed3(i));
        if (line.HasScaledValue())
            v.push_back(line.GetScaledValue(i));
        if (line.HasFlags())
            v.push_back(line.GetFlags(i));
        if (line.HasExtraFlags())
            v.insert(v.end(), {double(line.GetExtraFlag1(i)), double(line.GetExtraFlag2(i))});
        if (line.HasExtraValue())
            v.push_back(line.GetExtraValue(i));
        if (line.HasFlagBit0())
            for (auto bit : {&LpFile::GetFlagBit0, &LpFile::GetFlagBit1, &LpFile::GetFlagBit2, &LpFile::GetFlagBit3,
                             &LpFile::GetFlagBit4, &LpFile::GetFlagBit5, &LpFile::GetFlagBit6, &LpFile::GetFlagBit8,
                             &LpFile::GetFlagBit9, &LpFile::GetFlagBit10, &LpFile::GetFlagBit12,
                             &LpFile::GetFlagBit13, &LpFile::GetFlagBit14, &LpFile::GetFlagBit15,
                             &LpFile::GetFlagBit16})
                v.push_back((line.*bit)(i));
    }
    return v;
}

// The first value that differs (bit for bit; any NaN is the same as any other); -1 when none.
long FirstDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        if (i >= a.size() || i >= b.size())
            return long(i);
        if (std::isnan(a[i]) && std::isnan(b[i]))
            continue;
        if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0)
            return long(i);
    }
    return -1;
}

void ExerciseLine(VelmoFuzz::Judge& judge, const std::vector<U8>& bytes,
                  const std::function<std::unique_ptr<LpFile>(Util::BinaryStream&)>& load)
{
    Util::MemoryStream stream(bytes, "fuzz.lp");
    std::unique_ptr<LpFile> line;
    if (!judge.Load([&] { line = load(stream); }))
        return;
    std::vector<double> values;
    const bool asked = judge.Ask([&] {
        // A record's own longitude, divided by the spacing again, may fall a hair short of it.
        for (int i = 0; i < line->GetRecordCount(); i += 5)
        {
            int found = line->GetRecordIndex(line->GetRecordLongitude(i));
            judge.Check(found == i || found == i - 1, "a record's longitude finds another record");
        }
        values = LineValues(*line);
    });
    if (!asked)
        return;
    Util::MemoryStream first("first.lp");
    Util::MemoryStream second("second.lp");
    judge.Must("the save, the reload of the saved line and its save", [&] {
        line->Save(first);
        std::unique_ptr<LpFile> again = load(first);
        const long at = FirstDifference(LineValues(*again), values);
        judge.Check(at < 0, "the reloaded line holds other values", "value " + std::to_string(at));
        again->Save(second);
        judge.Check(first.GetBytes() == second.GetBytes(), "a saved line saves other bytes");
    });
}

// Two straights of 101.6 m there and back, one lateral: the track of the GPL lines.
const GPLTrkFile& LineTrack()
{
    static const GPLTrkFile* track = [] {
        std::vector<S32> w = {0x5452414B, 3000, 4000000, 1, 2, 128, 104};
        w.resize(23, 0);
        for (S32 v : {0, 52})
            w.push_back(v);
        for (S32 v : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2000000})
            w.push_back(v);
        for (int s = 0; s < 2; ++s)
            for (S32 v : {-100000, -100000, 1, 0, 0, 0, 0, 0, 100000, 100000, 10, 0, 0, 0, 0, 0})
                w.push_back(v);
        for (S32 v : {1, 0, 2000000, 0, 0, 0, 1 << 30, -(1 << 30), 0, 0, 0, 2, 0})
            w.push_back(v);
        for (S32 v : {1, 2000000, 2000000, S32(0x80000000), 0, 0, -(1 << 30), 1 << 30, 0, 0, 1, 2, 2})
            w.push_back(v);
        std::vector<U8> bytes;
        for (S32 v : w)
            for (int k = 0; k < 4; ++k)
                bytes.push_back(U8(U32(v) >> (8 * k)));
        Util::MemoryStream stream(bytes, "line.trk");
        return new GPLTrkFile(stream);
    }();
    return *track;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    VelmoFuzz::Judge judge("TrackFuzz");
    const std::vector<U8> bytes(data + 1, data + size);
    switch (data[0] % 5)
    {
    case 0:
        ExerciseTrack<GPLTrkFile>(judge, bytes);
        break;
    case 1:
        ExerciseTrack<ICR2TrkFile>(judge, bytes);
        break;
    case 2:
        ExerciseLine(judge, bytes, [](Util::BinaryStream& s) { return std::make_unique<GPLLpFile>(s, LineTrack()); });
        break;
    case 3:
        ExerciseLine(judge, bytes, [](Util::BinaryStream& s) { return std::make_unique<ICR2LpFile>(s); });
        break;
    default:
        ExerciseLine(judge, bytes, [](Util::BinaryStream& s) { return std::make_unique<N4LpFile>(s); });
    }
    return 0;
}
