// What the process registry hands out follows the disk as it is now: a folder's factory (its
// DAT, its game, its shared folder's DAT, its palette) is derived again once a file it came
// from changed, while the factories and objects already held stay as they were read. A folder
// is one folder however it is reached.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "FacetSetsTestSupport.h"
#include "Papy/Bitmap/MipFile.h"
#include "Papy/Bitmap/Palette.h"
#include "Papy/Container/DatFile.h"
#include "Papy/FacetSets/N2PaletteServer.h"
#include "Papy/Factory/GetDat.h"
#include "Papy/Model/TdoFile.h"
#include "Support/LaterChange.h"
#include "Support/TempFolder.h"
#include "Util/BinaryStream.h"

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
} // namespace

TEST(FolderAsItIsNow, DatReplacedOnDiskIsReadAnew)
{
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
    // Each entry i of the palette file is (i, 255 - i, shade).
    auto pcx = [](char shade) {
        std::string bytes(128 + 16, '\x11');
        for (int i = 0; i < 256; ++i)
            bytes += {char(i), char(255 - i), shade};
        return bytes;
    };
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

TEST(FolderAsItIsNow, SharedDatReplacedUnderAnOpenObject)
{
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
}

TEST(FolderAsItIsNow, FolderThroughALinkIsOneFolder)
{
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
