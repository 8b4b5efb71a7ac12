// What the process registry hands out follows the disk as it is now: a folder's factory (its
// DAT, its game, its shared folder's DAT, its palette) is derived again once a file it came
// from changed, while the factories and objects already held stay as they were read. A folder
// is one folder however it is reached.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "FacetSetsTestSupport.h"
#include "Papy/Bitmap/Bitmap.h"
#include "Papy/Bitmap/MipFile.h"
#include "Papy/Bitmap/Palette.h"
#include "Papy/Container/DatFile.h"
#include "Papy/FacetSets/N2PaletteServer.h"
#include "Papy/Factory/GetDat.h"
#include "Papy/Model/TdoFile.h"
#include "Papy/Track/LpFile.h"
#include "Papy/Track/TrkFile.h"
#include "Support/LaterChange.h"
#include "Support/SettledClock.h"
#include "Support/TempFolder.h"
#include "Util/BinaryStream.h"
#include "Util/ClockHook.h"
#include "Util/Settled.h"

using namespace Velmo;
using namespace Velmo::Papy;
using namespace FacetSetsTest;
using Util::CountedPointer;

namespace
{
// Puts bytes in place of a file as a copying tool does: a new file renamed onto it.
void Replace(const VelmoTest::TempFolder& temp, const std::string& relative, const std::string& bytes)
{
    const std::string written = temp.Write(relative + ".new", bytes);
    ASSERT_EQ(std::rename(written.c_str(), temp.Path(relative).c_str()), 0);
}

std::string EntryBytes(const CountedPointer<FileFactory>& factory, const std::string& name)
{
    CountedPointer<Util::BinaryStream> stream;
    factory->GetFacet<MakeUnknown>()->Make(stream, name, "", false);
    std::string bytes(std::size_t(stream->Size()), '\0');
    stream->Seek(0);
    stream->Read(U32(bytes.size()), bytes.data());
    return bytes;
}

int EntryCount(const CountedPointer<FileFactory>& factory)
{
    return factory->GetFacet<GetDat>()->GetDatFile()->GetEntryCount();
}

// A palette file whose entry i is (i, 255 - i, shade).
std::string Pcx(char shade)
{
    std::string bytes(128 + 16, '\x11');
    for (int i = 0; i < 256; ++i)
        bytes += {char(i), char(255 - i), shade};
    return bytes;
}

// The colour of the first pixel of a bitmap's first level whose palette index is not 0 (the
// entry a palette file gives transparent).
Colour FirstColoured(const MipFile& mip, std::size_t& row, std::size_t& column)
{
    CountedPointer<Bitmap> level = mip.GetBitmap(0);
    for (row = 0; row < level->GetHeight(); ++row)
        for (column = 0; column < level->GetWidth(); ++column)
            if (level->GetPixel(U32(row), U32(column)).GetRed() != 0)
                return level->GetPixel(U32(row), U32(column));
    ADD_FAILURE() << "no pixel of an index other than 0";
    return Colour();
}

Colour PixelOf(const MipFile& mip, std::size_t row, std::size_t column)
{
    return mip.GetBitmap(0)->GetPixel(U32(row), U32(column));
}
} // namespace

TEST(FolderAsItIsNow, DatReplacedOnDiskIsReadAnew)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("zz/zz.dat", N4Dat({{"race.lp", "first line"}}));
    CountedPointer<FileFactory> held = Factory(temp.Path("zz"));
    ASSERT_EQ(FacetSetOf(*held), "N4");
    EXPECT_EQ(EntryBytes(held, "race.lp"), "first line");
    EXPECT_EQ(EntryCount(held), 1);

    Replace(temp, "zz/zz.dat", N4Dat({{"race.lp", "other line"}, {"pit.lp", "pit"}}));
    CountedPointer<FileFactory> now = Factory(temp.Path("zz"));
    EXPECT_NE(now.Get(), held.Get());
    EXPECT_EQ(EntryBytes(now, "race.lp"), "other line");
    EXPECT_EQ(EntryCount(now), 2);
    // The DAT's own path gives the folder's factory as it is now too.
    EXPECT_EQ(Factory(temp.Path("zz/zz.dat")).Get(), now.Get());
    // What was held keeps what it read.
    EXPECT_FALSE(held->IsCurrent());
    EXPECT_EQ(EntryCount(held), 1);
    EXPECT_EQ(Factory(temp.Path("zz")).Get(), now.Get());
}

TEST(FolderAsItIsNow, GameFollowsTheFolderFiles)
{
    VelmoTest::TempFolder temp;
    temp.Write("a/wall.mip", "x");
    temp.Write("n4/car.3do", N4Sample("structure.3do"));
    temp.Write("gpl/car.3do", GPLSample("minimal.3do"));
    CountedPointer<FileFactory> before = Factory(temp.Path("a"));
    ASSERT_EQ(FacetSetOf(*before), "GPL");

    // An N4 object copied in makes the folder an N4 one.
    temp.Write("a/car.3do", N4Sample("structure.3do"));
    CountedPointer<FileFactory> n4Now = Factory(temp.Path("a"));
    EXPECT_EQ(FacetSetOf(*n4Now), "N4");
    EXPECT_EQ(FacetSetOf(*before), "GPL");
    // Files saved in the folder that leave its game as it is leave its factory too: another
    // file, and the very file that decided, saved as the program saves.
    temp.Write("a/other.mip", "x");
    Replace(temp, "a/car.3do", N4Sample("structure.3do"));
    VelmoTest::LaterChange(temp.Path("a/car.3do"));
    EXPECT_EQ(Factory(temp.Path("a")).Get(), n4Now.Get());

    // A folder renamed onto another's name is read with its own game.
    CountedPointer<FileFactory> n4 = Factory(temp.Path("n4"));
    ASSERT_EQ(FacetSetOf(*n4), "N4");
    std::filesystem::rename(temp.Path("n4"), temp.Path("n4-old"));
    std::filesystem::rename(temp.Path("gpl"), temp.Path("n4"));
    CountedPointer<FileFactory> gpl = Factory(temp.Path("n4"));
    EXPECT_EQ(FacetSetOf(*gpl), "GPL");
    CountedPointer<TdoFile> car;
    EXPECT_NO_THROW(gpl->GetFacet<MakeTdo>()->Make(car, "car", "", false));
    // The folder renamed away is still itself.
    EXPECT_EQ(FacetSetOf(*Factory(temp.Path("n4-old"))), "N4");
}

TEST(FolderAsItIsNow, PaletteIsSunnyAsItIsNow)
{
    const auto pcx = Pcx;
    VelmoTest::TempFolder temp;
    temp.Write("n2/car.3do", N2Sample("minimal.3do"));
    const N2PaletteSource palette = N2FolderPalette(PapyDirectory(temp.Path("n2")));
    ASSERT_EQ(FacetSetOf(*Factory(temp.Path("n2"))), "N2");
    // Greys without it.
    EXPECT_TRUE((*palette())[7] == Colour(7 / 255.0f, 7 / 255.0f, 7 / 255.0f, 1));

    // Added later.
    temp.Write("n2/sunny.pcx", pcx(0));
    EXPECT_TRUE((*palette())[7] == Colour(7 / 255.0f, 248 / 255.0f, 0, 1));
    // Rewritten in place, as the program writes a palette: the folder itself is unchanged.
    temp.Write("n2/sunny.pcx", pcx(char(200)));
    VelmoTest::LaterChange(temp.Path("n2/sunny.pcx"));
    EXPECT_TRUE((*palette())[7] == Colour(7 / 255.0f, 248 / 255.0f, 200 / 255.0f, 1));
}

TEST(FolderAsItIsNow, AnN2BitmapIsMadeAgainWithThePaletteAsItIsNow)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("n2/car.3do", N2Sample("minimal.3do"));
    temp.Write("n2/tex.mip", BitmapSample("n2-f3.mip"));
    auto make = [&] {
        CountedPointer<MipFile> mip;
        Factory(temp.Path("n2"))->GetFacet<MakeMip>()->Make(mip, "tex", "", false);
        return mip;
    };
    // Without a palette file: greys, whose red is the index.
    CountedPointer<MipFile> grey = make();
    std::size_t row = 0, column = 0;
    const int i = int(std::lround(FirstColoured(*grey, row, column).GetRed() * 255));
    const float index = i / 255.0f, other = (255 - i) / 255.0f;
    const struct
    {
        const char* name;
        std::function<void()> change;
        Colour expected;
    } steps[] = {
        {"palette file added", [&] { temp.Write("n2/sunny.pcx", Pcx(0)); }, Colour(index, other, 0, 1)},
        {"palette file replaced", [&] { Replace(temp, "n2/sunny.pcx", Pcx(char(200))); },
         Colour(index, other, 200 / 255.0f, 1)},
        {"palette file rewritten in place", [&] {
             temp.Write("n2/sunny.pcx", Pcx(char(100)));
             VelmoTest::LaterChange(temp.Path("n2/sunny.pcx"));
         },
         Colour(index, other, 100 / 255.0f, 1)},
        {"palette file removed", [&] { std::filesystem::remove(temp.Path("n2/sunny.pcx")); },
         Colour(index, index, index, 1)},
    };
    CountedPointer<MipFile> held = grey;
    Colour heldColour = PixelOf(*grey, row, column);
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.change();
        // The palette asked for first (as an N2 object's paint asks): the bitmap is made with
        // the palette file's cached object.
        N2FolderPalette(PapyDirectory(temp.Path("n2")))();
        CountedPointer<MipFile> fresh = make();
        EXPECT_NE(fresh.Get(), held.Get());
        EXPECT_TRUE(PixelOf(*fresh, row, column) == step.expected);
        // What was held keeps the colours it was read with.
        EXPECT_TRUE(PixelOf(*held, row, column) == heldColour);
        // Asked again with nothing changed: the same object.
        EXPECT_EQ(make().Get(), fresh.Get());
        held = fresh;
        heldColour = step.expected;
    }
}

TEST(FolderAsItIsNow, ARacingLineIsMadeAgainAfterItsTrackChanged)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("Monza/Monza.trk", TrackSample("gpl-minimal.trk"));
    temp.Write("Monza/fast.lp", TrackSample("gpl-minimal.lp"));
    auto make = [&] {
        CountedPointer<LpFile> lp;
        Factory(temp.Path("Monza"))->GetFacet<MakeLp>()->Make(lp, "fast", "");
        return lp;
    };
    // The track read first: the line is made from the cached track file.
    CountedPointer<TrkFile> track;
    Factory(temp.Path("Monza"))->GetFacet<MakeTrk>()->Make(track, "", "", false);
    CountedPointer<LpFile> held = make();
    EXPECT_EQ(make().Get(), held.Get());
    Replace(temp, "Monza/Monza.trk", TrackSample("gpl-minimal.trk"));
    CountedPointer<LpFile> fresh = make();
    EXPECT_NE(fresh.Get(), held.Get());
    EXPECT_EQ(make().Get(), fresh.Get());
    // Another file saved in the folder leaves the line as it is.
    temp.Write("Monza/other.lp", TrackSample("gpl-minimal.lp"));
    EXPECT_EQ(make().Get(), fresh.Get());
}

TEST(FolderAsItIsNow, SharedDatReplacedUnderAnOpenObject)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("tracks/Oval/car.3do", N4Sample("structure.3do"));
    temp.Write("tracks/shared/shared.dat", N4Dat({{"wall.mip", BitmapSample("n4-256x64.mip")}}));
    CountedPointer<FileFactory> held = Factory(temp.Path("tracks/Oval"));
    CountedPointer<MipFile> open;
    held->GetFacet<MakeMip>()->Make(open, "wall", "", false);
    ASSERT_EQ(open->GetWidth(), 256u);

    Replace(temp, "tracks/shared/shared.dat", N4Dat({{"wall.mip", BitmapSample("n4-v1-f7.mip")}}));
    CountedPointer<MipFile> fresh;
    Factory(temp.Path("tracks/Oval"))->GetFacet<MakeMip>()->Make(fresh, "wall", "", false);
    ASSERT_NE(fresh.Get(), open.Get());
    EXPECT_NE(fresh->GetWidth(), 256u);
    // The factory the open object came from asks the shared folder as it is now too.
    CountedPointer<MipFile> throughHeld;
    held->GetFacet<MakeMip>()->Make(throughHeld, "wall", "", false);
    EXPECT_EQ(throughHeld.Get(), fresh.Get());
    // The open object is as it was read.
    EXPECT_EQ(open->GetWidth(), 256u);

    // The shared DAT deleted: the texture is nowhere, through the held factory and the new one.
    std::filesystem::remove(temp.Path("tracks/shared/shared.dat"));
    for (const CountedPointer<FileFactory>& factory : {held, Factory(temp.Path("tracks/Oval"))})
        try
        {
            CountedPointer<MipFile> gone;
            factory->GetFacet<MakeMip>()->Make(gone, "wall", "", false);
            ADD_FAILURE() << "made from a DAT that is gone";
        }
        catch (const Util::XFileOpen& e)
        {
            EXPECT_EQ(e.GetText(), "Couldn't open " + temp.Path("tracks/Oval/wall.mip") + "\nFile not found\n");
        }
}

TEST(FolderAsItIsNow, FolderThroughALinkIsOneFolder)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("real/car.3do", N4Sample("structure.3do"));
    std::filesystem::create_directory_symlink(temp.Path("real"), temp.Path("link"));
    std::filesystem::create_directory_symlink(temp.Path("."), temp.Path("up"));
    CountedPointer<FileFactory> real = Factory(temp.Path("real"));
    EXPECT_EQ(Factory(temp.Path("link")).Get(), real.Get());
    EXPECT_EQ(Factory(temp.Path("up/real/")).Get(), real.Get());
    CountedPointer<TdoFile> one, other;
    real->GetFacet<MakeTdo>()->Make(one, "car", "", false);
    Factory(temp.Path("link"))->GetFacet<MakeTdo>()->Make(other, "car", "", false);
    EXPECT_EQ(one.Get(), other.Get());
}

TEST(FolderAsItIsNow, FileReadForAnotherNamesTheFileOpened)
{
    VelmoTest::TempFolder temp;
    temp.Write("Oval/empty.ptf", "");
    temp.Write("Oval/empty.trk", "");
    CountedPointer<Track> track;
    try
    {
        Factory(temp.Path("Oval"))->GetFacet<MakeTrack>()->Make(track, "empty", "trk", false);
        ADD_FAILURE() << "no error";
    }
    catch (const Util::Exception& e)
    {
        EXPECT_EQ(e.GetText(), "Couldn't open " + temp.Path("Oval/empty.trk") + "\n" + temp.Path("Oval/empty.ptf") +
                                   " is empty\n");
    }
}

// A palette file rewritten in place with its size kept, within a step of a coarse clock (the
// test holds every stamp where it was): the palette's object and the N2 bitmap made with it are
// made again at the next request, and once more after the stamp settled; then they are kept.
TEST(FolderAsItIsNow, AFileRewrittenWithItsStampsKeptIsReadAgain)
{
    const S64 now = Util::ClockNow(), ms = 1000000;
    Util::ClockHook clock(now);
    clock.HoldStamps(now - 10 * ms);
    VelmoTest::TempFolder temp;
    temp.Write("n2/car.3do", N2Sample("minimal.3do"));
    temp.Write("n2/tex.mip", BitmapSample("n2-f3.mip"));
    temp.Write("n2/sunny.pcx", Pcx(0));
    std::vector<CountedPointer<MipFile>> made;
    auto blue = [&] {
        N2FolderPalette(PapyDirectory(temp.Path("n2")))();
        made.emplace_back();
        Factory(temp.Path("n2"))->GetFacet<MakeMip>()->Make(made.back(), "tex", "", false);
        std::size_t row, column;
        return std::lround(FirstColoured(*made.back(), row, column).GetBlue() * 255);
    };
    EXPECT_EQ(blue(), 0);
    temp.Write("n2/sunny.pcx", Pcx(char(200)));
    EXPECT_EQ(blue(), 200);
    EXPECT_NE(made[1].Get(), made[0].Get());
    clock.SetNow(now + 3000 * ms);
    EXPECT_EQ(blue(), 200);
    EXPECT_EQ(blue(), 200);
    EXPECT_EQ(made[3].Get(), made[2].Get());
}
