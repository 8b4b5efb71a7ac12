// Every key and menu command in every window kind, on the largest hostile file of each kind
// (GuiSweep.h): the File menu answers within its second and the memory stays within its bound
// after each. Prints the table of the sweep.
#include "GuiSweep.h"

TEST(Sweep, Track) { GuiSweep::SweepKind("track (shared segment)"); }
TEST(Sweep, ChainObject) { GuiSweep::SweepKind("3D object (chain)"); }
TEST(Sweep, TrackObject) { GuiSweep::SweepKind("3D object (shared-segment track)"); }
TEST(Sweep, ManyDriverReplay) { GuiSweep::SweepKind("replay (255 drivers)"); }
TEST(Sweep, ManyLapReplay) { GuiSweep::SweepKind("replay (255 x 255 laps)"); }
TEST(Sweep, Layout) { GuiSweep::SweepKind("layout (600 controls)"); }
TEST(Sweep, Cameras) { GuiSweep::SweepKind("cameras (8,000)"); }
TEST(Sweep, Dat) { GuiSweep::SweepKind("DAT (10,000 entries)"); }
TEST(Sweep, Bitmap) { GuiSweep::SweepKind("bitmap (4096 x 4096 page)"); }
TEST(Sweep, HexDump) { GuiSweep::SweepKind("hex dump (500 KB)"); }
