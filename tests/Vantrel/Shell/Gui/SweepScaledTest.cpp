// The sweep of every key and menu command (GuiSweep.h) once more on a screen the toolkit scales
// by 2 (this file's ctest entry sets GDK_SCALE=2, tests/Vantrel/GuiKit/tests.cmake): panes laid
// out in logical pixels show more rows per pixel of the file, and their pages hold other items.
#include <cstdlib>

#include "GuiSweep.h"
#include "Vantrel/App/MainFrame.h"

TEST(SweepScaled, TheScreenIsScaledByTwo)
{
    EXPECT_STREQ(std::getenv("GDK_SCALE"), "2");
    EXPECT_EQ(GuiTest::Frame().GetContentScaleFactor(), 2.0);
}

TEST(SweepScaled, Track) { GuiSweep::SweepKind("track (shared segment)"); }
TEST(SweepScaled, ChainObject) { GuiSweep::SweepKind("3D object (chain)"); }
TEST(SweepScaled, TrackObject) { GuiSweep::SweepKind("3D object (shared-segment track)"); }
TEST(SweepScaled, ManyDriverReplay) { GuiSweep::SweepKind("replay (255 drivers)"); }
TEST(SweepScaled, ManyLapReplay) { GuiSweep::SweepKind("replay (255 x 255 laps)"); }
TEST(SweepScaled, Layout) { GuiSweep::SweepKind("layout (600 controls)"); }
TEST(SweepScaled, Cameras) { GuiSweep::SweepKind("cameras (8,000)"); }
TEST(SweepScaled, Dat) { GuiSweep::SweepKind("DAT (10,000 entries)"); }
TEST(SweepScaled, Bitmap) { GuiSweep::SweepKind("bitmap (4096 x 4096 page)"); }
TEST(SweepScaled, HexDump) { GuiSweep::SweepKind("hex dump (500 KB)"); }
