#include "Vantrel/Dialogs/ScreenFit.h"

#include <algorithm>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

namespace
{
#if defined(__WXGTK__)
// The frame that the toolkit counts in a top-level window's size: the manager's answer once it
// has framed a window of the same kind, nothing before.
class ToolkitFrame : public wxTopLevelWindow
{
public:
    static FrameMargins Of(const wxTopLevelWindow& window)
    {
        const auto& decor = window.*(&ToolkitFrame::m_decorSize);
        FrameMargins frame{decor.left, decor.top, decor.right, decor.bottom, false};
        frame.Known = frame.Left + frame.Top + frame.Right + frame.Bottom > 0;
        return frame;
    }
};
#else
class ToolkitFrame
{
public:
    static FrameMargins Of(const wxTopLevelWindow&) { return FrameMargins{0, 0, 0, 0, true}; }
};
#endif

// Consulted before any dialog of the program is shown.
class FitDialogs : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        // The boxes the program lays out; the toolkit's own (file chooser, message box) are
        // sized by the toolkit.
        if (dialog != nullptr && dialog->GetHandle() != nullptr && dialog->GetSizer() != nullptr)
            ScreenFit::Fit(*dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

namespace ScreenFit
{
wxRect Place(const wxSize& inside, const FrameMargins& frame, const wxRect& area, const wxRect& over)
{
    const wxSize wanted = inside + frame.Size();
    if (area.IsEmpty())
        return wxRect(over.IsEmpty() ? wxDefaultPosition : over.GetPosition(), wanted);
    const wxSize size(std::min(wanted.GetWidth(), area.GetWidth()), std::min(wanted.GetHeight(), area.GetHeight()));
    const wxRect centre = over.IsEmpty() ? area : over;
    const int x = centre.GetLeft() + (centre.GetWidth() - size.GetWidth()) / 2;
    const int y = centre.GetTop() + (centre.GetHeight() - size.GetHeight()) / 2;
    return wxRect(std::clamp(x, area.GetLeft(), area.GetRight() + 1 - size.GetWidth()),
                  std::clamp(y, area.GetTop(), area.GetBottom() + 1 - size.GetHeight()), size.GetWidth(),
                  size.GetHeight());
}

bool MustShrink(const wxSize& inside, const FrameMargins& frame, const wxRect& area)
{
    const wxSize wanted = inside + frame.Size();
    return !area.IsEmpty() && (wanted.GetWidth() > area.GetWidth() || wanted.GetHeight() > area.GetHeight());
}

wxRect WorkArea(const wxWindow* window)
{
    // The toolkit's sizes are of its own pixels, which a scaled screen makes larger: the work
    // area is in the same pixels.
    const int index = window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    return wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
}

FrameMargins Margins(const wxTopLevelWindow& window)
{
    FrameMargins frame = ToolkitFrame::Of(window);
    // The same manager frames the program's windows alike: the largest frame known of those
    // on the screen.
    for (const wxWindow* each : wxTopLevelWindows)
    {
        const auto* top = dynamic_cast<const wxTopLevelWindow*>(each);
        if (frame.Known || top == nullptr || top == &window || !top->IsShown())
            continue;
        const FrameMargins other = ToolkitFrame::Of(*top);
        if (other.Known && other.Top + other.Bottom >= frame.Top + frame.Bottom)
            frame = other;
    }
    if (!frame.Known)
        return FrameMargins::Estimate();
    // The toolkit has the manager's frame in its own pixels, each the screen's scale of the
    // screen's, the fraction dropped: on a screen scaled by 2 a side of one pixel reads as none.
    // Each side counts one more there, so that the frame never reaches past the area.
    if (window.GetContentScaleFactor() > 1)
        frame = FrameMargins{frame.Left + 1, frame.Top + 1, frame.Right + 1, frame.Bottom + 1, true};
    return frame;
}

wxSize Room(const wxTopLevelWindow& window)
{
    const wxWindow* parent = window.GetParent();
    const wxRect area = WorkArea(parent != nullptr ? parent : &window);
    return area.GetSize() - Margins(window).Size();
}

void Fit(wxTopLevelWindow& window, const wxSize& asked)
{
    if (window.GetHandle() == nullptr)
        return;
    // The toolkit's sizes of the window count the frame it knows of (none before any window of
    // the kind was framed).
    const wxSize counted = ToolkitFrame::Of(window).Size();
    const wxSize inside = asked != wxDefaultSize ? asked : window.GetSize() - counted;
    const wxWindow* parent = window.GetParent();
    const wxRect area = WorkArea(parent != nullptr ? parent : &window);
    const FrameMargins frame = Margins(window);
    const wxRect over =
        parent != nullptr && parent->IsShownOnScreen() ? parent->GetScreenRect() : wxRect();
    const wxRect outer = Place(inside, frame, area, over);
    const wxSize size = outer.GetSize() - frame.Size() + counted;
    // A box goes over its parent; a window of its own that fits is left where the manager's
    // placement puts it (its policy: beside the others, under the pointer), inside the area.
    if (parent != nullptr || window.IsShown() || MustShrink(inside, frame, area))
        window.SetSize(outer.GetX(), outer.GetY(), size.GetWidth(), size.GetHeight(), wxSIZE_ALLOW_MINUS_ONE);
    else
        window.SetSize(size);
    // A frame not known yet might be taller than the estimate: a window that fills the area is
    // left to the manager, which fits a maximised window with its frame.
    if (!frame.Known && !window.IsShown() && window.HasFlag(wxRESIZE_BORDER) && MustShrink(inside, frame, area))
        window.Maximize(true);
}

void FitEveryDialog()
{
    static FitDialogs hook;
    static bool registered = false;
    if (!registered)
        hook.Register();
    registered = true;
}
} // namespace ScreenFit
