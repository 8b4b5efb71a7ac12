#pragma once
// The main window: the document windows inside it, menu 128 while none is open, a status bar of
// four fields (text, caps lock, num lock, scroll lock) and the accelerators that are always
// active (Ctrl+N, Ctrl+O, Ctrl+P, Ctrl+S, and the window keys of the document windows, table 128:
// whatever has the focus, a key no pane answers reaches them). It answers the window commands:
// the next and previous window (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown, Ctrl+PageUp, in the
// order of the tabs, round), closing the active one (Ctrl+F4, which asks as File Close does) and
// the numbered list of the windows that its idle turns keep in each window's Window menu, the
// active one checked. A window brought to the front gets the focus in its active pane, and so
// does the active window when a window closed and nothing has the focus. It is the last stop of
// every menu's events (the document windows' menus are shown in it): a menu item whose update-UI
// no handler answered on the way is disabled. Once documents have closed, its idle turns give
// their memory back (CMemoryReturn). It opens at its size of 1000 x 750 where the screen holds
// that with the window manager's frame, else fills the screen's work area, frame included,
// whatever the screen's scale (ScreenFit).
#include <vector>

#include <wx/docmdi.h>

#include "Vantrel/App/MemoryReturn.h"

class CMainFrame : public wxDocMDIParentFrame
{
public:
    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    // The toolkit's own idle turn of the main window, without its bringing of the page inserted
    // last to the front: the document windows bring themselves to the front once made
    // (CDocChildFrame), and the menus of the window in front are attached only when they are
    // not attached yet.
    void OnInternalIdle() override;

    // The document windows in the order of their tabs.
    std::vector<wxMDIChildFrame*> GetDocumentWindows() const;
    // The least size of the inside of the window, in the toolkit's pixels.
    static constexpr int MinClientWidth = 480;
    static constexpr int MinClientHeight = 300;
    // Brings the index-th of GetDocumentWindows() to the front, its active pane focused.
    void ActivateChild(std::size_t index);

protected:
    bool TryAfter(wxEvent& event) override;

private:
    void OnNothing(wxCommandEvent& event);
    void OnStatusBar(wxCommandEvent& event);
    void OnUpdateStatusBar(wxUpdateUIEvent& event);
    void OnCascade(wxCommandEvent& event);
    void OnTile(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    // The index of the active window among GetDocumentWindows(); their count when none is.
    std::size_t ActiveIndex() const;
    void ActivateNeighbour(bool next);
    void UpdateWindowLists();

    wxDocManager* m_manager;
    std::vector<wxMenu*> m_mruMenus;
    CMemoryReturn m_memoryReturn;
    // The document windows at the last idle turn, and whether one closed with the focus since.
    std::size_t m_windows = 0;
    bool m_focusLost = false;
};
