#pragma once
// The main window as the program first shows it, once the window manager has placed it: whole
// inside the screen's work area with the manager's frame, its status bar on the screen.
#include <string>

#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/statusbr.h>

#include "GuiKit.h"
#include "Vantrel/App/MainFrame.h"

inline void ExpectFirstWindowOnScreen(const std::string& shot)
{
    using namespace GuiTest;
    const wxRect area = wxDisplay(0u).GetClientArea();
    ASSERT_TRUE(WaitPlaced(&Frame()));
    const wxImage screen = ScreenShot(shot);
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
