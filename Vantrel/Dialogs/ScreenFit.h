#pragma once
// Every top-level window on the screen whole, the window manager's frame (title bar and borders)
// included: the main window and every box are sized and placed inside the work area of their
// screen before they are shown, not left to the manager to push into it afterwards.
//
// The frame's size is the manager's answer, which the toolkit holds once a window of the
// program has been framed; before any has (the first window), a title bar of at most
// FrameMargins::Estimate is allowed for, and a window that would not fit with it is shown
// maximised instead: the manager then fits it, frame and all, into the work area.
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

struct FrameMargins
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    // The manager's own answer, not the estimate.
    bool Known = false;

    wxSize Size() const { return wxSize(Left + Right, Top + Bottom); }
    // Room for a frame not known yet: a tall title bar and thin borders.
    static FrameMargins Estimate() { return FrameMargins{8, 48, 8, 8, false}; }
};

namespace ScreenFit
{
// Where a window whose inside is of the given size goes, its frame included: no larger than the
// area, centred over `over` (over the area when `over` is empty) and moved inside the area. The
// rectangle is the frame's outside.
wxRect Place(const wxSize& inside, const FrameMargins& frame, const wxRect& area, const wxRect& over = wxRect());

// Whether the window would be made smaller than its inside to fit the area with the frame.
bool MustShrink(const wxSize& inside, const FrameMargins& frame, const wxRect& area);

// The work area of the window's screen (the first screen's when it is on none yet).
wxRect WorkArea(const wxWindow* window);

// The frame the manager puts around the window: the toolkit's answer for it, else for a window
// of the program already framed, else the estimate.
FrameMargins Margins(const wxTopLevelWindow& window);

// The largest inside of the window that fits its screen's work area with the frame.
wxSize Room(const wxTopLevelWindow& window);

// Sizes and places the window (not shown yet, or shown and grown) so that it fits, frame
// included, over its parent where it can be (a window without a parent that fits is sized only:
// the manager places it); `inside` is the size it asks for inside the frame (its present one
// when empty). Before any frame is known, a window that would not fit is maximised.
void Fit(wxTopLevelWindow& window, const wxSize& inside = wxDefaultSize);

// From now on every modal dialog, the toolkit's own among them, passes Fit before it is shown
// (the message boxes that the toolkit makes only when they are shown are sized by it).
void FitEveryDialog();
} // namespace ScreenFit
