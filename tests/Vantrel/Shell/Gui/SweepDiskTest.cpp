// The disk step of the sweep (GuiSweepDisk.h) for every window kind, with the rule of its
// window: F5 with the focus in each pane and on the tab strip after the file was replaced,
// deleted and put back. A track's window is read from its folder's DAT.
#include "GuiSweepDisk.h"

using GuiSweep::OnDisk;
using GuiSweep::SweepDisk;

TEST(SweepDisk, Track) { SweepDisk("track (shared segment)", OnDisk::Keeps, "games/n4/tracks/Shared/Shared.dat"); }
TEST(SweepDisk, ChainObject) { SweepDisk("3D object (chain)", OnDisk::Keeps); }
TEST(SweepDisk, TrackObject) { SweepDisk("3D object (shared-segment track)", OnDisk::Keeps); }
TEST(SweepDisk, ManyDriverReplay) { SweepDisk("replay (255 drivers)", OnDisk::Keeps); }
TEST(SweepDisk, ManyLapReplay) { SweepDisk("replay (255 x 255 laps)", OnDisk::Keeps); }
TEST(SweepDisk, Layout) { SweepDisk("layout (600 controls)", OnDisk::Keeps); }
TEST(SweepDisk, Cameras) { SweepDisk("cameras (8,000)", OnDisk::Keeps); }
TEST(SweepDisk, Dat) { SweepDisk("DAT (10,000 entries)", OnDisk::Follows); }
TEST(SweepDisk, Bitmap) { SweepDisk("bitmap (4096 x 4096 page)", OnDisk::Keeps); }
TEST(SweepDisk, HexDump) { SweepDisk("hex dump (500 KB)", OnDisk::Follows); }
