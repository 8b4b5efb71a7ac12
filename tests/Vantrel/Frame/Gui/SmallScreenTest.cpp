// The main window on a screen smaller than its usual size once the toolkit scales it: 1600 x 1000
// pixels scaled by 2 hold 800 x 500 of the toolkit's, less than the window's 1000 x 750. The
// window opens inside the screen's work area with the window manager's frame, its status bar on
// the screen.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/statusbr.h>

#include "GuiKit.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/Dialogs/ScreenFit.h"

using namespace GuiTest;

TEST(SmallScreen, TheFirstWindowFitsTheScreen)
{
    ASSERT_EQ(Frame().GetContentScaleFactor(), 2.0) << "run with GDK_SCALE=2 (tests.cmake)";
    const wxRect area = wxDisplay(0u).GetClientArea();
    ASSERT_TRUE(WaitPlaced(&Frame()));
    const wxImage screen = ScreenShot("small-screen-first-window");
    ASSERT_TRUE(screen.IsOk());
    const wxRect window = FrameRect(&Frame());
    EXPECT_TRUE(area.Contains(window)) << "window with its frame " << window.x << "," << window.y << " "
                                       << window.width << "x" << window.height << ", screen " << area.width << "x"
                                       << area.height;
    // In the screen's own pixels, the status bar is on the screen.
    ASSERT_NE(Frame().GetStatusBar(), nullptr);
    const wxRect bar = ScreenRect(Frame().GetStatusBar());
    EXPECT_TRUE(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()).Contains(bar))
        << "status bar at " << bar.x << "," << bar.y << " " << bar.width << "x" << bar.height << " on a screen of "
        << screen.GetWidth() << "x" << screen.GetHeight();
}

// Where the screen holds it with the frame, the window keeps its size; else it takes the work
// area, frame included; over its parent where that leaves it inside the area.
TEST(SmallScreen, PlaceKeepsWhatFitsWithTheFrame)
{
    const FrameMargins none;
    const FrameMargins titled{4, 22, 4, 4, true};
    const struct
    {
        wxSize inside;
        FrameMargins frame;
        wxRect area, over, placed;
        bool shrinks;
    } cases[] = {
        {{1000, 750}, none, {0, 0, 1280, 1024}, {}, {140, 137, 1000, 750}, false},
        {{1000, 750}, none, {0, 30, 800, 470}, {}, {0, 30, 800, 470}, true},
        {{1000, 750}, none, {0, 0, 900, 1000}, {}, {0, 125, 900, 750}, true},
        {{1000, 750}, titled, {0, 0, 1280, 1024}, {}, {136, 124, 1008, 776}, false},
        {{1000, 750}, titled, {0, 0, 1008, 775}, {}, {0, 0, 1008, 775}, true},
        {{1000, 750}, titled, {0, 0, 800, 500}, {}, {0, 0, 800, 500}, true},
        {{300, 200}, titled, {0, 0, 1000, 800}, {100, 100, 400, 300}, {146, 137, 308, 226}, false},
        {{300, 200}, titled, {0, 0, 1000, 800}, {900, 700, 400, 300}, {692, 574, 308, 226}, false},
        {{300, 200}, titled, {50, 40, 900, 700}, {-300, -200, 400, 300}, {50, 40, 308, 226}, false},
    };
    for (const auto& each : cases)
    {
        EXPECT_EQ(ScreenFit::Place(each.inside, each.frame, each.area, each.over), each.placed)
            << each.inside.x << "x" << each.inside.y << " on " << each.area.width << "x" << each.area.height;
        EXPECT_EQ(ScreenFit::MustShrink(each.inside, each.frame, each.area), each.shrinks);
    }
}
