// The disk step of the sweep (GuiSweepDisk.h) for every window kind: F5 with the focus in each
// pane and on the tab strip after the file was replaced, deleted and put back; a window follows
// its file or keeps its document as it was read, as its kind's rule says.
#include "GuiSweepDisk.h"

TEST(SweepDisk, Track) { GuiSweep::SweepDisk("track (shared segment)"); }
TEST(SweepDisk, ChainObject) { GuiSweep::SweepDisk("3D object (chain)"); }
TEST(SweepDisk, TrackObject) { GuiSweep::SweepDisk("3D object (shared-segment track)"); }
TEST(SweepDisk, ManyDriverReplay) { GuiSweep::SweepDisk("replay (255 drivers)"); }
TEST(SweepDisk, ManyLapReplay) { GuiSweep::SweepDisk("replay (255 x 255 laps)"); }
TEST(SweepDisk, Layout) { GuiSweep::SweepDisk("layout (600 controls)"); }
TEST(SweepDisk, Cameras) { GuiSweep::SweepDisk("cameras (8,000)"); }
TEST(SweepDisk, Dat) { GuiSweep::SweepDisk("DAT (10,000 entries)"); }
TEST(SweepDisk, Bitmap) { GuiSweep::SweepDisk("bitmap (4096 x 4096 page)"); }
TEST(SweepDisk, HexDump) { GuiSweep::SweepDisk("hex dump (500 KB)"); }
