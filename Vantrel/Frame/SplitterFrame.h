#pragma once
// A document window of N panes side by side (one row), each pane a view of the document; the
// 3D-object, track, replay and layout windows are subclasses that list their panes (see
// DocChildFrame.h for how a document plugs one in). The panes' widths are logical units (as at
// scale 1, FromDIP) of a window of the usual size (UsualWidth; the last pane takes what the
// others leave of it). They are fitted to the window (PaneWidths::Fit: on a smaller or scaled
// screen each pane keeps its share) when it is made, at the size it is made with, and again at
// each of its sizes until the user moves a sash (a new window inside the main one is sized more
// than once: first at the size it was made with, then at its page's); no pane is ever laid out
// narrower than MinPaneWidth. Everything else (menus, the route of commands, activation,
// closing) is the frame's.
#include <functional>
#include <vector>

#include <wx/splitter.h>

#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/Frame/VantrelView.h"

class CSplitterFrame : public CDocChildFrame
{
public:
    struct Pane
    {
        std::function<CVantrelView*()> Make;  // a new view of the pane
        int Width = 0;                        // logical units at the usual size (the last pane's: unused)

        // A pane of a view class (wxDECLARE_DYNAMIC_CLASS) or of a view made by a function.
        Pane(wxClassInfo* viewClass, int width);
        Pane(std::function<CVantrelView*()> make, int width);
        template <class ViewT>
        static Pane Of(int width)
        {
            return Pane([] { return static_cast<CVantrelView*>(new ViewT); }, width);
        }
    };

    explicit CSplitterFrame(std::vector<Pane> panes);

    // The least width of a pane, in logical units: a tree's two scrollbars fit in it (the
    // toolkit lays a horizontal scrollbar out at a negative size, with a critical, in a tree
    // pane narrower than about 62).
    static constexpr int MinPaneWidth = 64;
    // The panes' width together (the window's less its sashes) in a document window when the main
    // window has its usual size (1000 logical units wide), in logical units.
    static constexpr int UsualWidth = 984;

    std::size_t GetPaneCount() const { return m_panes.size(); }
    // The splitter windows: the i-th holds pane i on its left and the rest on its right.
    const std::vector<wxSplitterWindow*>& GetSplitters() const { return m_splitters; }
    // Whether the widths have been fitted to a size of the window (after its first size event).
    bool HasWidths() const { return m_widthsSet; }
    // The panes' widths for a window whose client is that wide, in the toolkit's pixels.
    std::vector<int> WidthsFor(int clientWidth) const;

protected:
    bool CreatePanes(wxClassInfo* viewClass) override;

private:
    void OnSize(wxSizeEvent& event);
    // Puts the sashes where the widths for the client's width go.
    void PlaceSashes(const wxSize& client);

    std::vector<Pane> m_panes;
    std::vector<wxSplitterWindow*> m_splitters;
    bool m_widthsSet = false;
    bool m_sashMoved = false;

    wxDECLARE_ABSTRACT_CLASS(CSplitterFrame);
};
