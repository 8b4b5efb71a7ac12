// The main window on a screen just larger than its usual size of 1000 x 750, 1024 x 768 (this
// file's ctest entry, tests/Vantrel/GuiKit/tests.cmake): the window alone would fit, not with
// the window manager's title bar. The window and its frame open inside the screen.
#include <gtest/gtest.h>

#include "FirstWindowOnScreen.h"

TEST(SnugScreen, TheFirstWindowFitsWithItsFrame)
{
    ExpectFirstWindowOnScreen("snug-screen-first-window");
}
