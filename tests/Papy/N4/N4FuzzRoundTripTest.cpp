// The N4 fuzzing harnesses' round trip (fuzz/N4FuzzSupport.h): a save that changes one value
// the same way each time gives two saves that agree, and is caught only by the comparison of the
// reloaded tree with the original.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../fuzz/N4FuzzSupport.h"
#include "N4TestSupport.h"

using namespace VelmoTest;

namespace
{
Bytes F64s(std::initializer_list<double> values)
{
    Bytes bytes;
    for (double v : values)
    {
        std::uint8_t b[8];
        std::memcpy(b, &v, 8);
        bytes.insert(bytes.end(), b, b + 8);
    }
    return bytes;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// The findings of the harness's round over the sample, its saves planted with the change: a save
// that writes the value as planted, whatever it holds.
std::vector<std::string> Findings(const Bytes& sample, const Velmo::Papy::N4ArchiverList& archivers, const Bytes& from,
                                  const Bytes& to)
{
    std::vector<std::string> findings;
    VelmoFuzz::Judge judge("N4 round trip", [&](const std::string& text) { findings.push_back(text); });
    int planted = 0;
    const VelmoFuzz::Saver save = [&](Velmo::Papy::N4TdoFile& file) {
        Bytes bytes = VelmoFuzz::SaveBytes(file);
        if (from.empty())
            return bytes;
        // The first save meets the value as read, the second (of the reloaded file) as planted.
        const Bytes& met = planted == 0 ? from : to;
        auto at = std::search(bytes.begin(), bytes.end(), met.begin(), met.end());
        EXPECT_TRUE(at != bytes.end());
        if (at == bytes.end())
            return bytes;
        EXPECT_TRUE(std::search(at + 1, bytes.end(), met.begin(), met.end()) == bytes.end()) << "not one place";
        std::copy(to.begin(), to.end(), at);
        ++planted;
        return bytes;
    };
    VelmoFuzz::ExerciseN4(judge, sample.data(), sample.size(), archivers, save);
    // Both saves, the original's and the reloaded file's, carried the change.
    EXPECT_EQ(planted, from.empty() ? 0 : 2);
    return findings;
}
} // namespace

TEST(N4FuzzRoundTrip, APlantedSaveIsCaughtByTheComparison)
{
    struct Case
    {
        const char* sample;
        const char* what;
        Bytes from, to;
    };
    const Case cases[] = {
        {"structure.3do", "nothing", {}, {}},
        {"structure.3do", "a transform's rotation", F64s({10.0, 20.0, 30.0}), F64s({10.0, 21.0, 30.0})},
        {"structure.3do", "the root group's box", F64s({-10.0, -10.0, -10.0, 10.0, 10.0, 10.0}),
         F64s({-10.0, -10.0, -10.0, 10.0, 10.0, 11.0})},
        {"structure.3do", "a light's glow", F64s({4.0, 1.0, 2.0, 3.0, 4.0}), F64s({4.5, 1.0, 2.0, 3.0, 4.0})},
        {"structure.3do", "an application node's text", Text("app text"), Text("app tExt")},
        {"track.ptf", "nothing", {}, {}},
        {"track.ptf", "a texture's file name", Text("grass.mip"), Text("grasS.mip")},
        {"track.ptf", "a trackside object's file", Text("tree.3do"), Text("tree.3dO")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.sample) + ": " + c.what);
        const bool ptf = std::string(c.sample).ends_with(".ptf");
        const std::vector<std::string> findings =
            Findings(ReadSample(c.sample), ptf ? Velmo::Papy::GetN4PtfArchivers() : Velmo::Papy::GetN4TdoArchivers(),
                     c.from, c.to);
        if (c.from.empty())
        {
            EXPECT_TRUE(findings.empty()) << (findings.empty() ? "" : findings[0]);
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : findings[0]);
        EXPECT_EQ(findings[0].rfind("finding: the reloaded file holds other values\nN4 round trip: value ", 0), 0u)
            << findings[0];
    }
}
