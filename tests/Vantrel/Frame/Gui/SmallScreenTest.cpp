// The main window on a screen smaller than its usual size once the toolkit scales it: 1600 x 1000
// pixels scaled by 2 hold 800 x 500 of the toolkit's, less than the window's 1000 x 750. The
// window opens inside the screen, its status bar on the screen.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/statusbr.h>

#include "GuiKit.h"
#include "Vantrel/App/MainFrame.h"

using namespace GuiTest;

TEST(SmallScreen, TheFirstWindowFitsTheScreen)
{
    ASSERT_EQ(Frame().GetContentScaleFactor(), 2.0) << "run with GDK_SCALE=2 (tests.cmake)";
    const wxRect area = wxDisplay(0u).GetClientArea();
    ASSERT_TRUE(PumpUntil([] { return Frame().IsShownOnScreen(); }));
    const wxImage screen = ScreenShot("small-screen-first-window");
    ASSERT_TRUE(screen.IsOk());
    const wxRect window = Frame().GetScreenRect();
    EXPECT_TRUE(area.Contains(window)) << "window " << window.x << "," << window.y << " " << window.width << "x"
                                       << window.height << ", screen " << area.width << "x" << area.height;
    // In the screen's own pixels, the status bar is on the screen.
    ASSERT_NE(Frame().GetStatusBar(), nullptr);
    const wxRect bar = ScreenRect(Frame().GetStatusBar());
    EXPECT_TRUE(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()).Contains(bar))
        << "status bar at " << bar.x << "," << bar.y << " " << bar.width << "x" << bar.height << " on a screen of "
        << screen.GetWidth() << "x" << screen.GetHeight();
}

// Where the screen holds it, the window keeps its size.
TEST(SmallScreen, FitIntoKeepsWhatFits)
{
    EXPECT_EQ(CMainFrame::FitInto(wxSize(1000, 750), wxRect(0, 0, 1280, 1024)).GetSize(), wxSize(1000, 750));
    EXPECT_EQ(CMainFrame::FitInto(wxSize(1000, 750), wxRect(0, 30, 800, 470)), wxRect(0, 30, 800, 470));
    EXPECT_EQ(CMainFrame::FitInto(wxSize(1000, 750), wxRect(0, 0, 900, 1000)), wxRect(0, 125, 900, 750));
}
