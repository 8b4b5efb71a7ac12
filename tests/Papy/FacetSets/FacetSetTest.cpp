// The four facet sets through the process registry: which kinds each game carries, the loaders
// of every kind, the loose file before the DAT, the racing line over a track that lies only in
// the DAT, the N2 ".m16" rule, the N4 shared folder, and the Sub folder's forwarding.
#include <gtest/gtest.h>

#include "FacetSetsTestSupport.h"
#include "Papy/Bitmap/Bitmap.h"
#include "Papy/Bitmap/GPLMipFile.h"
#include "Papy/Bitmap/N2MipFile.h"
#include "Papy/Bitmap/N4MipFile.h"
#include "Papy/Container/DatFile.h"
#include "Papy/FacetSets/FolderMakeTrack.h"
#include "Papy/FacetSets/GPLMakeFacets.h"
#include "Papy/FacetSets/N4MakeFacets.h"
#include "Papy/Factory/FileFactoryRegistry.h"
#include "Papy/Factory/GetDat.h"
#include "Papy/Factory/GetDirectory.h"
#include "Papy/Model/TdoFile.h"
#include "Papy/N2/N2TdoFile.h"
#include "Papy/Race/CamFile.h"
#include "Papy/Race/LytFile.h"
#include "Papy/Race/RpyFile.h"
#include "Papy/Track/LpFile.h"
#include "Papy/Track/Track.h"
#include "Support/SettledClock.h"
#include "Support/TempFolder.h"
#include "Util/Exception.h"
#include "Util/MemoryStream.h"

using namespace Velmo;
using namespace Velmo::Papy;
using namespace FacetSetsTest;
using Util::CountedPointer;

namespace
{
// Wraps the member template HasFacet in a plain function so each KindRow can hold the check for
// one kind as a function pointer without a template parameter.
template <class Kind>
bool Has(const FileFactory& factory)
{
    return factory.HasFacet<Kind>();
}

// One row of the table that KindsOfEachGame checks. Every set named in games must carry the kind,
// and every set not named must lack it.
struct KindRow
{
    const char* kind;
    bool (*has)(const FileFactory&);
    const char* games; // the sets that carry it (a Sub folder carries every Make kind, refusing
                       // in plain words those it cannot make)
};

// Checked against five folders, so each row fixes all five answers. For example, PaletteServer
// lists only N2, so the GPL, N4, Sub and SubN2 factories must all report false for it.
const std::vector<KindRow> Kinds = {
    {"MakeTdo", &Has<MakeTdo>, "GPL N2 N4 Sub SubN2"},
    {"MakePtf", &Has<MakePtf>, "N4 Sub SubN2"},
    {"MakeCam", &Has<MakeCam>, "GPL N2 N4 Sub SubN2"},
    {"GetDirectory", &Has<GetDirectory>, "GPL N2 N4 Sub SubN2"},
    {"GetDat", &Has<GetDat>, "GPL N2 N4 Sub SubN2"},
    {"MakeTrack", &Has<MakeTrack>, "GPL N2 N4 Sub SubN2"},
    {"CreatePbf", &Has<CreatePbf>, "GPL N4 Sub"},
    {"MakeUnknown", &Has<MakeUnknown>, "GPL N2 N4 Sub SubN2"},
    {"MakeMip", &Has<MakeMip>, "GPL N2 N4 Sub SubN2"},
    {"CreateTdo", &Has<CreateTdo>, "GPL N4"},
    {"MakeRpy", &Has<MakeRpy>, "GPL N2 N4 Sub SubN2"},
    {"CreateDat", &Has<CreateDat>, "GPL N4"},
    {"CreateMip", &Has<CreateMip>, "GPL N2 N4 Sub SubN2"},
    {"CreateLp", &Has<CreateLp>, "GPL N2 N4"},
    {"MakeSrb", &Has<MakeSrb>, "GPL N2 Sub SubN2"},
    {"MakeLyt", &Has<MakeLyt>, "GPL Sub SubN2"},
    {"CreateSrb", &Has<CreateSrb>, "GPL N2"},
    {"CreateTrk", &Has<CreateTrk>, "GPL"},
    {"MakeTrk", &Has<MakeTrk>, "GPL N2 Sub SubN2"},
    {"CreateCam", &Has<CreateCam>, "GPL"},
    {"MakeLp", &Has<MakeLp>, "GPL N2 N4 Sub SubN2"},
    {"MakePbf", &Has<MakePbf>, "GPL N4 Sub SubN2"},
    {"PurgeFactory", &Has<PurgeFactory>, "GPL N2 N4"},
    {"PaletteServer", &Has<PaletteServer>, "N2"},
    {"MakePcx", &Has<MakePcx>, "N2"},
};

// Pads both the list and the name with spaces so only whole words match: " SubN2 " is found in "
// Sub SubN2 ", while " Sub " is not found in " N2 SubN2 ", because the "Sub" there is followed by
// "N2" rather than a space.
bool Carries(const std::string& games, const std::string& game)
{
    return (" " + games + " ").find(" " + game + " ") != std::string::npos;
}

// The text of the error an action raises; empty when it raises none.
std::string TextOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Util::Exception& error)
    {
        // Only Util::Exception is caught here; any other exception leaves the helper and fails the
        // calling test.
        return error.GetText();
    }
    return "";
}

// Passes only when the action throws Util::XFileOpen with exactly this text. A normal return
// records a failure, and any other exception type is not caught here.
void ExpectFileOpen(const std::function<void()>& action, const std::string& text)
{
    try
    {
        action();
        ADD_FAILURE() << "no error";
    }
    catch (const Util::XFileOpen& error)
    {
        EXPECT_EQ(error.GetText(), text);
    }
}
} // namespace

// The folders differ only in what they hold: a GPL, N2 or N4 sample object, and a DAT beside the
// GPL and N2 samples. The folders gpl/cars and n2/cars are never created, yet they must get the
// Sub and SubN2 sets.
TEST(GPLFacetSet, KindsOfEachGame)
{
    VelmoTest::TempFolder temp;
    temp.Write("gpl/car.3do", GPLSample("minimal.3do"));
    temp.Write("n2/car.3do", N2Sample("minimal.3do"));
    temp.Write("n4/car.3do", N4Sample("structure.3do"));
    temp.Write("gpl/gpl.dat", ICR2Dat({{"cars\\a.mip", "x"}}));
    temp.Write("n2/n2.dat", ICR2Dat({{"car.3do", N2Sample("minimal.3do")}}));
    const std::vector<std::pair<std::string, std::string>> folders = {
        {"GPL", "gpl"}, {"N2", "n2"}, {"N4", "n4"}, {"Sub", "gpl/cars"}, {"SubN2", "n2/cars"}};
    for (const auto& [game, folder] : folders)
    {
        // A fresh factory for each folder. The streamed game and kind name the failing row,
        // because one loop covers every pair.
        CountedPointer<FileFactory> factory = Factory(temp.Path(folder));
        for (const KindRow& row : Kinds)
            EXPECT_EQ(row.has(*factory), Carries(row.games, game)) << game << " " << row.kind;
    }
}

// One loose file per Make kind in a GPL folder. Each is asked for by a name that differs in case
// or lacks its extension, and all eleven results must be non-null.
TEST(GPLFacetSet, EveryKindLoads)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("Monza/car.3do", GPLSample("basic.3do"));
    temp.Write("Monza/Monza.trk", TrackSample("gpl-minimal.trk"));
    temp.Write("Monza/fast.lp", TrackSample("gpl-minimal.lp"));
    temp.Write("Monza/tv.cam", RaceSample("gpl0.cam"));
    temp.Write("Monza/race.rpy", RaceSample("gpl.rpy"));
    temp.Write("Monza/screen.lyt", RaceSample("one.lyt"));
    temp.Write("Monza/sky.mip", BitmapSample("f0.mip"));
    temp.Write("Monza/logo.pbf", BitmapSample("f0.pbf"));
    temp.Write("Monza/tree.srb", BitmapSample("f0.srb"));
    temp.Write("Monza/readme", "hello");
    CountedPointer<FileFactory> factory = Factory(temp.Path("Monza"));
    CountedPointer<TdoFile> tdo;
    // Upper-case name and no extension; the only candidate is car.3do.
    factory->GetFacet<MakeTdo>()->Make(tdo, "CAR", "", false);
    CountedPointer<TrkFile> trk;
    factory->GetFacet<MakeTrk>()->Make(trk, "monza.trk", "", false);
    CountedPointer<Track> track;
    // An empty name asks for the folder's track; here only Monza.trk can supply it.
    factory->GetFacet<MakeTrack>()->Make(track, "", "", false);
    CountedPointer<LpFile> lp;
    factory->GetFacet<MakeLp>()->Make(lp, "fast", "");
    CountedPointer<CamFile> cam;
    factory->GetFacet<MakeCam>()->Make(cam, "tv", "", false);
    CountedPointer<RpyFile> rpy;
    factory->GetFacet<MakeRpy>()->Make(rpy, "race", "");
    CountedPointer<LytFile> lyt;
    factory->GetFacet<MakeLyt>()->Make(lyt, "screen", "", false);
    CountedPointer<MipFile> mip;
    factory->GetFacet<MakeMip>()->Make(mip, "sky", "", false);
    CountedPointer<PbfFile> pbf;
    factory->GetFacet<MakePbf>()->Make(pbf, "logo", "", false);
    CountedPointer<SrbFile> srb;
    factory->GetFacet<MakeSrb>()->Make(srb, "tree", "", false);
    CountedPointer<Util::BinaryStream> unknown;
    factory->GetFacet<MakeUnknown>()->Make(unknown, "readme", "", false);
    EXPECT_TRUE(tdo && trk && track && lp && cam && rpy && lyt && mip && pbf && srb && unknown);
    // The extensionless readme is handed out as a plain stream of the five bytes of "hello".
    EXPECT_EQ(unknown->Size(), 5u);
    // The LP facet reports as many types as GPLLpFile does.
    EXPECT_EQ(factory->GetFacet<MakeLp>()->GetTypeCount(), GPLLpFile::GetTypeCount());
    // One facet per kind: two requests give the same facet and the same object.
    EXPECT_EQ(factory->GetFacet<MakeTrk>().Get(), factory->GetFacet<MakeTrk>().Get());
    CountedPointer<TrkFile> again;
    // Mixed-case name and extension must resolve to the object already made from "monza.trk", not
    // to a second reading of the file.
    factory->GetFacet<MakeTrk>()->Make(again, "Monza", "TRK", false);
    EXPECT_EQ(again.Get(), trk.Get());
}

// Opening the DAT by its own path must give the folder's factory, and a loose file must be tried
// before the DAT's entry of the same name.
TEST(GPLFacetSet, LooseFileBeforeTheDatAndOneFactoryForFolderAndDat)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("Monza/car.3do", GPLSample("minimal.3do"));
    temp.Write("Monza/Monza.dat", ICR2Dat({{"car.3do", "not a 3D object"}, {"wheel.3do", GPLSample("basic.3do")}}));
    CountedPointer<FileFactory> folder = Factory(temp.Path("Monza"));
    CountedPointer<FileFactory> dat = Factory(temp.Path("Monza/Monza.dat"));
    EXPECT_EQ(folder.Get(), dat.Get());
    CountedPointer<TdoFile> car;
    // The DAT's car.3do holds text that is not a 3D object. With the last argument true, the
    // request for "Car" raises XFileFormat. With false, "car" opens, and the only valid car.3do is
    // the loose one.
    EXPECT_THROW(folder->GetFacet<MakeTdo>()->Make(car, "Car", "3do", true), Util::XFileFormat);
    folder->GetFacet<MakeTdo>()->Make(car, "car", "3do", false);
    CountedPointer<TdoFile> wheel;
    // wheel.3do exists only inside the DAT, so this request succeeds only through the DAT.
    folder->GetFacet<MakeTdo>()->Make(wheel, "wheel", "", false);
    EXPECT_TRUE(car && wheel);
    EXPECT_TRUE(folder->GetFacet<GetDat>()->GetDatFile());

    // Without a DAT the folder's GetDat is empty and only loose files are found.
    temp.Write("Plain/car.3do", GPLSample("minimal.3do"));
    CountedPointer<FileFactory> plain = Factory(temp.Path("Plain"));
    EXPECT_FALSE(plain->GetFacet<GetDat>()->GetDatFile());
    // The message names the folder path with the default .3do appended and the requested case
    // kept.
    ExpectFileOpen([&] { plain->GetFacet<MakeTdo>()->Make(car, "Wheel", "", false); },
                   "Couldn't open " + temp.Path("Plain") + "/Wheel.3do\nFile not found\n");
}

// Folder and file names keep their case, so Monza and monza get two factories, and tv.cam and
// TV.CAM become two objects.
TEST(GPLFacetSet, FoldersAndFilesThatDifferOnlyInCaseStayApart)
{
    VelmoTest::TempFolder temp;
    temp.Write("Monza/car.3do", GPLSample("minimal.3do"));
    temp.Write("Monza/tv.cam", RaceSample("gpl0.cam"));
    temp.Write("Monza/TV.CAM", RaceSample("gpl2.cam"));
    temp.Write("monza/car.3do", GPLSample("minimal.3do"));
    temp.Write("monza/pit.cam", RaceSample("gpl0.cam"));
    CountedPointer<FileFactory> upper = Factory(temp.Path("Monza"));
    CountedPointer<FileFactory> lower = Factory(temp.Path("monza"));
    ASSERT_NE(upper.Get(), lower.Get());
    // Each folder's factory opens its own files.
    CountedPointer<CamFile> cam;
    lower->GetFacet<MakeCam>()->Make(cam, "pit", "", false);
    EXPECT_TRUE(cam);
    // Only the lower-case folder holds pit.cam, so the upper one must not see it.
    EXPECT_THROW(upper->GetFacet<MakeCam>()->Make(cam, "pit", "", false), Util::XFileOpen);
    // In one folder, tv.cam and TV.CAM are two files.
    CountedPointer<CamFile> small, large;
    upper->GetFacet<MakeCam>()->Make(small, "tv", "cam", false);
    upper->GetFacet<MakeCam>()->Make(large, "TV", "CAM", false);
    EXPECT_NE(small.Get(), large.Get());
    // Unedited, each saves as the file it was read from.
    for (const auto& [file, sample] : {std::pair{small, "gpl0.cam"}, std::pair{large, "gpl2.cam"}})
    {
        Util::MemoryStream saved("saved.cam");
        file->Save(saved);
        EXPECT_EQ(std::string(saved.GetBytes().begin(), saved.GetBytes().end()), RaceSample(sample)) << sample;
    }
}

// The LP loads although its track exists only inside monza.dat. Lonely holds the same LP with no
// track anywhere, so the same request raises XFileOpen.
TEST(GPLFacetSet, RacingLineOverATrackOnlyInTheDat)
{
    VelmoTest::TempFolder temp;
    temp.Write("Monza/monza.dat", ICR2Dat({{"monza.trk", TrackSample("gpl-minimal.trk")}}));
    temp.Write("Monza/fast.lp", TrackSample("gpl-minimal.lp"));
    CountedPointer<FileFactory> factory = Factory(temp.Path("Monza"));
    CountedPointer<LpFile> lp;
    factory->GetFacet<MakeLp>()->Make(lp, "fast", "");
    ASSERT_TRUE(lp);
    // A positive record count shows the racing line was read, not merely created empty.
    EXPECT_GT(lp->GetRecordCount(), 0);

    // No track anywhere: no racing line of the folder opens.
    temp.Write("Lonely/fast.lp", TrackSample("gpl-minimal.lp"));
    CountedPointer<FileFactory> lonely = Factory(temp.Path("Lonely"));
    EXPECT_THROW(lonely->GetFacet<MakeLp>()->Make(lp, "fast", ""), Util::XFileOpen);
}

TEST(N2FacetSet, KindsItLacksFailTheirAssertion)
{
    VelmoTest::TempFolder temp;
    temp.Write("n2/car.3do", N2Sample("minimal.3do"));
    CountedPointer<FileFactory> factory = Factory(temp.Path("n2"));
    // Passes only on Util::XAssertion whose text contains the checked expression
    // HasFacet<FacetT>(); a normal return is a failure.
    auto expectAssertion = [](const std::function<void()>& action) {
        try
        {
            action();
            ADD_FAILURE() << "no assertion";
        }
        catch (const Util::XAssertion& error)
        {
            EXPECT_NE(error.GetText().find("HasFacet<FacetT>()"), std::string::npos) << error.GetText();
        }
    };
    expectAssertion([&] { factory->GetFacet<CreateDat>(); });
    expectAssertion([&] { factory->GetFacet<MakePbf>(); });
    expectAssertion([&] { factory->GetFacet<MakePtf>(); });
}

// Three spellings, each in a fresh folder: lower-case name and extension, both upper case, and the
// extension inside the name with an empty extension. Each must read sky.m16 as a GPLMipFile.
TEST(N2FacetSet, M16IsReadAsAGPLMipWhateverTheCase)
{
    VelmoTest::SettledClock settled;
    struct Case
    {
        const char* name;
        const char* extension;
    };
    for (const Case& c : {Case{"sky", "m16"}, Case{"SKY", "M16"}, Case{"Sky.M16", ""}})
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.extension);
        VelmoTest::TempFolder temp;
        temp.Write("n2/car.3do", N2Sample("minimal.3do"));
        temp.Write("n2/sky.m16", BitmapSample("f3.m16"));
        CountedPointer<FileFactory> factory = Factory(temp.Path("n2"));
        CountedPointer<MipFile> mip;
        factory->GetFacet<MakeMip>()->Make(mip, c.name, c.extension, false);
        EXPECT_TRUE(dynamic_cast<GPLMipFile*>(mip.Get()));
        CountedPointer<MipFile> again;
        // The canonical "sky"/"m16" request must return the object just made, so every spelling
        // files it under one key.
        factory->GetFacet<MakeMip>()->Make(again, "sky", "m16", false);
        EXPECT_EQ(again.Get(), mip.Get());
    }
}

TEST(N2FacetSet, ICR2TracksLinesAnd3DObjects)
{
    VelmoTest::TempFolder temp;
    temp.Write("Oval/car.3do", N2Sample("track.3do"));
    temp.Write("Oval/oval.trk", TrackSample("icr2-minimal.trk"));
    temp.Write("Oval/race.lp", TrackSample("icr2.lp"));
    temp.Write("Oval/tv.cam", RaceSample("n2.cam"));
    CountedPointer<FileFactory> factory = Factory(temp.Path("Oval"));
    // Checked first so that later failures cannot come from the wrong set.
    ASSERT_EQ(FacetSetOf(*factory), "N2");
    CountedPointer<TdoFile> tdo;
    factory->GetFacet<MakeTdo>()->Make(tdo, "car", "", false);
    CountedPointer<Track> track;
    factory->GetFacet<MakeTrack>()->Make(track, "", "", false);
    CountedPointer<LpFile> lp;
    factory->GetFacet<MakeLp>()->Make(lp, "race", "");
    CountedPointer<CamFile> cam;
    factory->GetFacet<MakeCam>()->Make(cam, "tv", "", false);
    EXPECT_TRUE(tdo && track && lp && cam);
}

TEST(N2FacetSet, BitmapsTakeTheFoldersPalette)
{
    VelmoTest::SettledClock settled;
    // A palette whose entry i is (i, 255 - i, i / 2): every colour has red + green = 1.
    std::string pcx(128 + 16, '\x11');
    for (int i = 0; i < 256; ++i)
        pcx += {char(i), char(255 - i), char(i / 2)};
    VelmoTest::TempFolder temp;
    temp.Write("n2/car.3do", N2Sample("minimal.3do"));
    temp.Write("n2/sunny.pcx", pcx);
    temp.Write("n2/sky.mip", BitmapSample("n2-f2.mip"));
    temp.Write("n2/tree.srb", BitmapSample("n2-f3.srb"));
    CountedPointer<FileFactory> factory = Factory(temp.Path("n2"));
    CountedPointer<MipFile> sky;
    factory->GetFacet<MakeMip>()->Make(sky, "sky", "mip", false);
    // A .mip in an N2 folder is read as an N2MipFile, unlike the .m16 of the test before.
    ASSERT_TRUE(dynamic_cast<N2MipFile*>(sky.Get()));
    Colour colour = sky->GetBitmap(0)->GetPixel(0, 0);
    // Whatever index the first pixel uses, red + green is i/255 + (255 - i)/255 = 1, so the check
    // needs no knowledge of the pixel's index.
    EXPECT_NEAR(colour.GetRed() + colour.GetGreen(), 1.0, 1e-6);
    CountedPointer<MipFile> again;
    // The extension given inside the name, with an empty extension, reaches the same cached
    // object.
    factory->GetFacet<MakeMip>()->Make(again, "sky.mip", "", false);
    EXPECT_EQ(again.Get(), sky.Get());
    CountedPointer<SrbFile> tree;
    factory->GetFacet<MakeSrb>()->Make(tree, "tree", "", false);
    EXPECT_TRUE(tree);
}

TEST(N2FacetSet, AnObjectKeptWithoutItsFactoryStillAsksColoursAndTextures)
{
    // Palette entry i is (i, 255 - i, i / 2), entry 0 made transparent.
    std::string pcx(128 + 16, '\x11');
    for (int i = 0; i < 256; ++i)
        pcx += {char(i), char(255 - i), char(i / 2)};
    VelmoTest::TempFolder temp;
    temp.Write("n2/car.3do", N2Sample("minimal.3do"));
    temp.Write("n2/sunny.pcx", pcx);
    temp.Write("n2/sky.mip", BitmapSample("n2-f2.mip"));
    CountedPointer<TdoFile> kept;
    CountedPointer<MipFile> sky;
    {
        // The factory pointer dies at the end of this block, leaving kept and sky as this test's
        // only holds.
        CountedPointer<FileFactory> factory = Factory(temp.Path("n2"));
        factory->GetFacet<MakeTdo>()->Make(kept, "car", "", false);
        factory->GetFacet<MakeMip>()->Make(sky, "sky", "", false);
    }
    // Only the registry holds the factory now: the purge drops it with its facets' caches.
    FileFactoryRegistry::Instance()->Purge();
    auto* file = dynamic_cast<N2TdoFile*>(kept.Get());
    ASSERT_NE(file, nullptr);
    // Entry 5 follows the pattern as (5, 250, 5 / 2 = 2), each scaled by 255, with alpha 1.
    EXPECT_EQ(file->GetColour(5), Colour(5 / 255.0f, 250 / 255.0f, 2 / 255.0f, 1));
    // By the pattern, entry 0 would be (0, 255, 0); it comes back all zeros, alpha included.
    EXPECT_EQ(file->GetColour(0), Colour(0, 0, 0, 0));
    // The object finds its texture by name after its factory was purged. It is compared with sky
    // by width and first pixel, not by identity.
    CountedPointer<MipFile> texture = file->GetTexture("sky");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), sky->GetWidth());
    EXPECT_EQ(texture->GetBitmap(0)->GetPixel(0, 0), sky->GetBitmap(0)->GetPixel(0, 0));
    // A texture name with no file raises XFileOpen through the object, as it would through a
    // factory.
    EXPECT_THROW(file->GetTexture("none"), Util::XFileOpen);
}

TEST(N2FacetSet, N3Replays)
{
    VelmoTest::TempFolder temp;
    temp.Write("n3/race.rpl", RaceSample("n3.rpl"));
    CountedPointer<FileFactory> factory = Factory(temp.Path("n3"));
    // The N3 replay is read under the N2 set.
    ASSERT_EQ(FacetSetOf(*factory), "N2");
    CountedPointer<RpyFile> replay;
    factory->GetFacet<MakeRpy>()->Make(replay, "race", "");
    EXPECT_TRUE(replay);
}

namespace
{
// An N4 track folder beside a shared folder with its DAT.
class N4FacetSet : public ::testing::Test
{
protected:
    // Because this member is named Track, tests in this fixture must write Papy::Track for the
    // track type.
    CountedPointer<FileFactory> Track(const std::string& folder) { return Factory(temp.Path(folder)); }

    // A reference dynamic_cast, so a factory that is not of the N4 set throws std::bad_cast
    // instead of giving a null.
    static N4MakeTdo& Tdo(const CountedPointer<FileFactory>& factory)
    {
        return dynamic_cast<N4MakeTdo&>(*factory->GetFacet<MakeTdo>());
    }

    // Its files count as settled: what is kept while they are unchanged is kept.
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    const std::string good = N4Sample("structure.3do");
};
} // namespace

// The shared DAT's car.3do is not an N4 object, so opening car shows the local file is read first.
// wheel lives only in the DAT and is filed in the shared cache under its lower-case key.
TEST_F(N4FacetSet, LocalFirstThenTheSharedDat)
{
    temp.Write("tracks/Oval/car.3do", good);
    // The shared folder and its DAT are written in upper and mixed case and are still found.
    temp.Write("tracks/SHARED/Shared.DAT", N4Dat({{"car.3do", "not an N4 object"}, {"wheel.3do", good}}));
    CountedPointer<FileFactory> factory = Track("tracks/Oval");
    ASSERT_EQ(FacetSetOf(*factory), "N4");
    EXPECT_TRUE(Tdo(factory).HasShared());
    CountedPointer<TdoFile> car;
    factory->GetFacet<MakeTdo>()->Make(car, "car", "", false);
    EXPECT_TRUE(car);
    CountedPointer<TdoFile> wheel;
    factory->GetFacet<MakeTdo>()->Make(wheel, "Wheel", "3do", false);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(Tdo(factory).GetShared().GetCache().Find("wheel.3do").Get(), wheel.Get());
    CountedPointer<TdoFile> again;
    factory->GetFacet<MakeTdo>()->Make(again, "wheel", "", false);
    EXPECT_EQ(again.Get(), wheel.Get());
    // The error names the local folder's path even though the shared DAT was also searched.
    ExpectFileOpen([&] { factory->GetFacet<MakeTdo>()->Make(again, "Nowhere", "", false); },
                   "Couldn't open " + temp.Path("tracks/Oval") + "/Nowhere.3do\nFile not found\n");
    // The purge reaches both caches.
    wheel = again = CountedPointer<TdoFile>();
    factory->GetFacet<PurgeFactory>()->Purge();
    EXPECT_FALSE(Tdo(factory).GetShared().GetCache().Find("wheel.3do"));
}

TEST_F(N4FacetSet, TextureOnlyInTheSharedDat)
{
    temp.Write("tracks/Oval/car.3do", good);
    temp.Write("tracks/Oval/local.mip", BitmapSample("n4-256x64.mip"));
    temp.Write("tracks/shared/shared.dat", N4Dat({{"wall.mip", BitmapSample("n4-256x64.mip")}}));
    CountedPointer<FileFactory> factory = Track("tracks/Oval");
    auto& makeMip = dynamic_cast<N4MakeMip&>(*factory->GetFacet<MakeMip>());
    CountedPointer<MipFile> wall;
    // Upper-case WALL finds wall.mip in the shared DAT as an N4MipFile.
    factory->GetFacet<MakeMip>()->Make(wall, "WALL", "", false);
    ASSERT_TRUE(dynamic_cast<N4MipFile*>(wall.Get()));
    EXPECT_EQ(makeMip.GetShared().GetCache().Find("wall.mip").Get(), wall.Get());
    // The shared object is filed only in the shared cache, not also in the local one.
    EXPECT_FALSE(makeMip.GetLocal().GetCache().Find("wall.mip"));
    CountedPointer<MipFile> local;
    factory->GetFacet<MakeMip>()->Make(local, "local", "mip", false);
    EXPECT_EQ(makeMip.GetLocal().GetCache().Find("local.mip").Get(), local.Get());
}

// A folder named Shared is not its own shared folder, even with a shared.dat inside. A shared
// folder holding loose files but no shared.dat is not used either.
TEST_F(N4FacetSet, SharedFolderItselfAndOneWithoutDatAreNotLookedUp)
{
    temp.Write("a/Shared/car.3do", good);
    temp.Write("a/Shared/shared.dat", N4Dat({{"wheel.3do", good}}));
    temp.Write("b/SHARED/car.3do", good);
    temp.Write("c/Oval/car.3do", good);
    temp.Write("c/shared/wheel.3do", good); // no shared.dat: ignored
    EXPECT_FALSE(Tdo(Track("a/Shared")).HasShared());
    EXPECT_FALSE(Tdo(Track("b/SHARED")).HasShared());
    CountedPointer<FileFactory> oval = Track("c/Oval");
    EXPECT_FALSE(Tdo(oval).HasShared());
    CountedPointer<TdoFile> wheel;
    // wheel.3do lies loose in c/shared only, so Oval cannot open it.
    EXPECT_THROW(oval->GetFacet<MakeTdo>()->Make(wheel, "wheel", "", false), Util::XFileOpen);
}

// The shared DAT is cut short. Building the factory must fail on both attempts, so the first
// failure must leave nothing that the second request could hand back.
TEST_F(N4FacetSet, DamagedSharedDatFailsTheBuildAndCachesNothing)
{
    temp.Write("tracks/Oval/car.3do", good);
    temp.Write("tracks/shared/shared.dat", N4Dat({{"wheel.3do", good}}).substr(0, 14));
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(FileFactoryRegistry::Instance()->GetFactory(temp.Path("tracks/Oval"), false), Util::Exception);
}

TEST_F(N4FacetSet, TrackOfAnyExtensionIsThePtf)
{
    temp.Write("Oval/oval.ptf", N4Sample("track.ptf"));
    CountedPointer<FileFactory> factory = Track("Oval");
    CountedPointer<Papy::Track> track;
    // Name "oval" with extension "xyz" still yields the track read from oval.ptf.
    factory->GetFacet<MakeTrack>()->Make(track, "oval", "xyz", false);
    ASSERT_TRUE(track);
    EXPECT_GT(track->GetSegmentCount(), 0);
    auto& ptf = dynamic_cast<N4MakePtf&>(*factory->GetFacet<MakePtf>());
    EXPECT_TRUE(ptf.GetSource().GetCache().Find("oval.ptf"));
    CountedPointer<Papy::Track> again;
    // A different case of name and extension must return the same track object.
    factory->GetFacet<MakeTrack>()->Make(again, "Oval", "XYZ", false);
    EXPECT_EQ(again.Get(), track.Get());
}

namespace
{
// An N4 folder's factory with a .ptf and a .3do: what it hands out now, and what it handed out
// first.
struct Oval
{
    // Members are initialized in declaration order (factory, ptf, car, track), so the track is
    // made only after the ptf it is built on.
    explicit Oval(CountedPointer<FileFactory> f) : factory(std::move(f)), ptf(Ptf()), car(Car()), track(Track()) {}
    CountedPointer<TdoFile> Ptf() const { return Make<MakePtf, TdoFile>("oval"); }
    CountedPointer<TdoFile> Car() const { return Make<MakeTdo, TdoFile>("car"); }
    CountedPointer<Papy::Track> Track() const { return Make<MakeTrack, Papy::Track>(""); }
    // Each call asks the factory anew, so comparing the result with a stored member shows whether
    // the first object is still the one handed out.
    template <class Kind, class Object>
    CountedPointer<Object> Make(const std::string& name) const
    {
        CountedPointer<Object> object;
        factory->GetFacet<Kind>()->Make(object, name, "", false);
        return object;
    }

    CountedPointer<FileFactory> factory;
    CountedPointer<TdoFile> ptf, car;
    CountedPointer<Papy::Track> track;
};
} // namespace

// Forgetting the .ptf object (an edit never saved) forgets it and the track built from it,
// whoever holds them: the next requests read the file again; the holders keep their objects.
// Forgetting another object changes neither; forgetting the track reads only the track again.
TEST_F(N4FacetSet, ForgettingThePtfForgetsItsTrack)
{
    temp.Write("Oval/oval.ptf", N4Sample("track.ptf"));
    temp.Write("Oval/car.3do", good);
    Oval oval(Track("Oval"));
    // Forgetting the car must touch neither the ptf nor the track built on it.
    oval.factory->Forget(oval.car.Get());
    EXPECT_EQ(oval.Track().Get(), oval.track.Get()) << "another object's forgetting";
    EXPECT_EQ(oval.Ptf().Get(), oval.ptf.Get());

    // After forgetting the ptf, both the ptf and its track are read or built anew, while oval.ptf
    // and oval.track stay valid.
    oval.factory->Forget(oval.ptf.Get());
    const CountedPointer<TdoFile> again = oval.Ptf();
    EXPECT_NE(again.Get(), oval.ptf.Get());
    const CountedPointer<Papy::Track> rebuilt = oval.Track();
    EXPECT_NE(rebuilt.Get(), oval.track.Get());
    EXPECT_GT(oval.track->GetSegmentCount(), 0) << "the holder keeps its track";
    EXPECT_EQ(oval.ptf.GetCount(), 2) << "this test's and the old track's";

    // Forgetting only the track rebuilds it over the current ptf, which stays cached.
    oval.factory->Forget(rebuilt.Get());
    EXPECT_NE(oval.Track().Get(), rebuilt.Get());
    EXPECT_EQ(oval.Ptf().Get(), again.Get());
}

// ForgetUnheld of the registry (the strict switch): an object nobody else holds is forgotten; one
// held (an open document's) is handed out again while it is held, so that its file has one
// object, and read again once its holders let it go. The track cache empties whole: a new track
// is built on the held object.
TEST_F(N4FacetSet, ForgetUnheldKeepsHeldObjectsOnlyWhileTheyAreHeld)
{
    temp.Write("Oval/oval.ptf", N4Sample("track.ptf"));
    temp.Write("Oval/car.3do", good);
    Oval oval(Track("Oval"));
    // Drops this test's hold on the car, so only the factory's cache holds it.
    oval.car = nullptr;
    // References into the facets' caches stay valid because oval.factory keeps the factory alive.
    const auto& cars = dynamic_cast<N4MakeTdo&>(*oval.factory->GetFacet<MakeTdo>()).GetLocal().GetCache().GetMap();
    const auto& ptfs = dynamic_cast<N4MakePtf&>(*oval.factory->GetFacet<MakePtf>()).GetSource().GetCache();
    ASSERT_EQ(cars.count("car.3do"), 1u);
    FileFactoryRegistry::Instance()->ForgetUnheld();
    EXPECT_EQ(FileFactoryRegistry::Instance()->GetFactory(temp.Path("Oval"), false).Get(), oval.factory.Get())
        << "held here: kept";
    EXPECT_EQ(cars.count("car.3do"), 0u) << "held by nobody: forgotten";
    EXPECT_EQ(oval.Ptf().Get(), oval.ptf.Get()) << "held: the one object of its file";
    CountedPointer<Papy::Track> rebuilt = oval.Track();
    EXPECT_NE(rebuilt.Get(), oval.track.Get());
    EXPECT_GT(oval.track->GetSegmentCount(), 0) << "the holder keeps its track";
    EXPECT_EQ(oval.ptf.GetCount(), 4) << "this test's, the cache's and both tracks'";

    // Let go by this test, it is still held by the track the cache built on it; that track
    // forgotten as well, the file is read again.
    const TdoFile* held = oval.ptf.Get();
    // The tracks are released before the test's ptf. The cache's own hold still keeps the ptf, so
    // the next request returns the same object.
    oval.track = rebuilt = nullptr;
    oval.ptf = nullptr;
    EXPECT_EQ(oval.Ptf().Get(), held);
    // Now nothing outside the cache holds the ptf, so ForgetUnheld drops it and the next request
    // reads the file again.
    FileFactoryRegistry::Instance()->ForgetUnheld();
    EXPECT_FALSE(ptfs.Find("oval.ptf")) << "handed out again";
    const CountedPointer<TdoFile> again = oval.Ptf();
    EXPECT_TRUE(again);
    EXPECT_EQ(ptfs.Find("oval.ptf").Get(), again.Get());
}

// The track cache's entries name the file object each track is built on: a purge empties them,
// and a track built after it goes with its own file object, not with the one before.
TEST_F(N4FacetSet, TrackEntriesNameTheFileObjectTheyAreBuiltOn)
{
    temp.Write("Oval/oval.ptf", N4Sample("track.ptf"));
    temp.Write("Oval/car.3do", good);
    Oval oval(Track("Oval"));
    // A reference cast, so a MakeTrack that is not a FolderMakeTrack throws std::bad_cast.
    const MakeCache<Papy::Track>& tracks = dynamic_cast<FolderMakeTrack&>(*oval.factory->GetFacet<MakeTrack>()).GetCache();
    ASSERT_EQ(tracks.GetMap().size(), 1u);
    EXPECT_EQ(tracks.GetMap().at("oval.ptf").Held.Get(), oval.track.Get());
    // Source is a raw pointer that records which ptf object the track was built on; it does not
    // hold the ptf.
    EXPECT_EQ(tracks.GetMap().at("oval.ptf").Source, oval.ptf.Get());
    // The purge empties the track entries even though this test still holds both objects.
    FileFactoryRegistry::Instance()->Purge();
    EXPECT_TRUE(tracks.GetMap().empty());

    // Forgetting the old ptf forces a fresh reading, so the new track's entry must name the new
    // ptf object.
    oval.factory->Forget(oval.ptf.Get());
    const CountedPointer<TdoFile> ptf = oval.Ptf();
    const CountedPointer<Papy::Track> track = oval.Track();
    ASSERT_EQ(tracks.GetMap().size(), 1u);
    EXPECT_EQ(tracks.GetMap().at("oval.ptf").Source, ptf.Get());
    // The old ptf is no longer any entry's Source, so forgetting it again leaves the new track
    // cached.
    oval.factory->Forget(oval.ptf.Get());
    EXPECT_EQ(oval.Track().Get(), track.Get()) << "forgotten with the file object before";
    // Forgetting the new ptf removes the track built on it.
    oval.factory->Forget(ptf.Get());
    EXPECT_TRUE(tracks.GetMap().empty());
}

TEST(SubFacetSet, ForwardsToTheParentWithTheFolderPrefix)
{
    VelmoTest::SettledClock settled;
    VelmoTest::TempFolder temp;
    temp.Write("Track/track.dat",
               ICR2Dat({{"cars\\body.mip", BitmapSample("f0.mip")}, {"a.b\\x.mip", BitmapSample("f0.mip")}}));
    temp.Write("x.mip", BitmapSample("f0.mip")); // where an unsafe name would lead
    CountedPointer<FileFactory> sub = Factory(temp.Path("Track/Cars"));
    CountedPointer<FileFactory> parent = Factory(temp.Path("Track"));
    ASSERT_EQ(FacetSetOf(*sub), "Sub");
    CountedPointer<MipFile> body;
    sub->GetFacet<MakeMip>()->Make(body, "body", "mip", false);
    CountedPointer<MipFile> fromParent;
    // The parent, asked with the folder prefix, must return the very object the Sub folder handed
    // out.
    parent->GetFacet<MakeMip>()->Make(fromParent, "Cars\\body", "mip", false);
    EXPECT_EQ(body.Get(), fromParent.Get());
    EXPECT_EQ(sub->GetFacet<GetDat>()->GetDatFile().Get(), parent->GetFacet<GetDat>()->GetDatFile().Get());

    // A Sub purge does nothing; the parent's cache keeps the object.
    body = fromParent = CountedPointer<MipFile>();
    sub->GetFacet<MakeMip>()->PurgeCache();
    auto& parentMip = dynamic_cast<GPLMakeMip&>(*parent->GetFacet<MakeMip>());
    // The parent files it under a lower-case, forward-slash key, although the DAT entry uses a
    // backslash.
    EXPECT_TRUE(parentMip.GetSource().GetCache().Find("cars/body.mip"));

    // Created through the Sub folder, filed in the parent under the prefixed key.
    std::string extension;
    CountedPointer<MipFile> wheel;
    // Created through the Sub folder with an empty extension string; it must appear in the
    // parent's cache as cars/wheel.mip, lower-cased and prefixed.
    sub->GetFacet<CreateMip>()->Create(wheel, "Wheel", 64, 64, 5, 6, 5, 0, 0, false, 0, false, false, false, false,
                                      true, 0, extension);
    EXPECT_EQ(parentMip.GetSource().GetCache().Find("cars/wheel.mip").Get(), wheel.Get());

    // A folder whose name has a dot keeps its name: the name is split before the prefix goes
    // in front, so the default extension or the name's own is the file's.
    temp.MakeFolder("Track/a.b");
    CountedPointer<FileFactory> dotted = Factory(temp.Path("Track/a.b"));
    ASSERT_EQ(FacetSetOf(*dotted), "Sub");
    CountedPointer<MipFile> first;
    dotted->GetFacet<MakeMip>()->Make(first, "x", "mip", false);
    // The third pair shows the given MIP extension taking the place of the name's .old with case
    // folded, so all three pairs reach the object made from x.mip.
    for (const auto& [name, extension] : {std::pair{"x", ""}, std::pair{"x.mip", ""}, std::pair{"X.old", "MIP"}})
    {
        CountedPointer<MipFile> again;
        dotted->GetFacet<MakeMip>()->Make(again, name, extension, false);
        EXPECT_EQ(again.Get(), first.Get()) << name << " " << extension;
    }
    try
    {
        dotted->GetFacet<MakeMip>()->Make(first, "y", "", false);
        ADD_FAILURE() << "made";
    }
    catch (const Util::XFileOpen& e)
    {
        // The prefix is joined with a backslash and the default .mip is appended.
        EXPECT_EQ(e.GetText(), "Couldn't open " + temp.Path("Track/") + "a.b\\y.mip\nFile not found\n");
    }

    // A name that leaves the folder never reaches the disk.
    EXPECT_THROW(sub->GetFacet<MakeMip>()->Make(body, "..\\..\\x", "mip", false), Util::XFileOpen);

    try
    {
        // SetDat on a Sub folder's GetDat raises an assertion whose expression is "false",
        // recorded with its source file and position.
        sub->GetFacet<GetDat>()->SetDat(parent->GetFacet<GetDat>()->GetDatFile());
        ADD_FAILURE() << "no assertion";
    }
    catch (const Util::XAssertion& e)
    {
        EXPECT_STREQ(e.GetExpression(), "false");
        EXPECT_STREQ(e.GetFile(), ".\\SubGetDat.cpp");
        EXPECT_EQ(e.GetLine(), 28);
    }
    // The refused SetDat leaves the forwarded DAT in place.
    EXPECT_TRUE(sub->GetFacet<GetDat>()->GetDatFile());
    // The kinds the folder cannot make say so.
    CountedPointer<TdoFile> tdo;
    // Sub carries MakeTdo, but refuses in words; the message keeps the folder's name as it was
    // written, Cars.
    EXPECT_EQ(TextOf([&] { sub->GetFacet<MakeTdo>()->Make(tdo, "car.3do", "", false); }),
              "Cars\\car.3do can't be opened: its folder's game is not known");
    CountedPointer<Util::BinaryStream> stream;
    // An extensionless name cannot be forwarded, so MakeUnknown refuses it with its own message.
    EXPECT_EQ(TextOf([&] { sub->GetFacet<MakeUnknown>()->Make(stream, "readme", "", false); }),
              "Cars\\readme can't be opened: it has no extension");
}
