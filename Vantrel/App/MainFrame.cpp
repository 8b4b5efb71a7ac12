#include "Vantrel/App/MainFrame.h"

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "Vantrel/App/TemplateTable.h"
#include "Vantrel/Dialogs/ScreenFit.h"
#include "Vantrel/Frame/CommandBinding.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/Frame/MenuTables.h"
#include "Vantrel/Frame/WindowIcons.h"

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, "Vantrel", wxDefaultPosition, wxSize(1000, 750)),
      m_manager(manager), m_memoryReturn(*manager)
{
#if defined(__WXGTK__)
    // Shown at once, at its size. Under a window manager the toolkit would otherwise realise the
    // window first and show it only once the manager has told the size of its decorations: the
    // window is laid out in between at the 1 x 1 pixels of a widget not yet given its size, every
    // pane at a negative size (criticals of the toolkit's layout on every start and in each
    // first document window). The manager's frame is then not known yet; ScreenFit allows for it
    // (or has the window maximised where it would not fit) so that the whole window, title bar
    // included, is inside the screen's work area.
    m_deferShow = false;
#endif
    // No smaller than its panes can be laid out in: below this the tab strip, the panes' scroll
    // bars and the lists would be given negative sizes (criticals of the toolkit's on each paint,
    // lists with no page to scroll by).
    SetMinClientSize(wxSize(MinClientWidth, MinClientHeight));
    ScreenFit::Fit(*this);
    SetMenuBar(CMenuTables::CreateMenuBar(CTemplateTable::MainFrameId, m_mruMenus));
    SetIcon(GetWindowIcon(CTemplateTable::MainFrameId));
    for (wxMenu* menu : m_mruMenus)
    {
        manager->FileHistoryUseMenu(menu);
        manager->FileHistoryAddFilesToMenu(menu);
    }
    SetAcceleratorTable(CMenuTables::CreateAccelerators(CTemplateTable::MainFrameId));
    wxStatusBar* status = CreateStatusBar(4, wxSTB_DEFAULT_STYLE, ID_VIEW_STATUS_BAR);
    const int widths[] = {-1, 50, 50, 50};
    status->SetStatusWidths(4, widths);
    SetStatusText("Ready", 0);

    Bind(wxEVT_MENU, &CMainFrame::OnNothing, this, ID_FILE_PRINT);
    BindCommand(*this, ID_VIEW_STATUS_BAR, [this](wxCommandEvent& event) { OnStatusBar(event); },
                [this](wxUpdateUIEvent& event) { OnUpdateStatusBar(event); });
    BindCommand(*this, ID_WINDOW_CASCADE, [this](wxCommandEvent& event) { OnCascade(event); });
    BindCommand(*this, ID_WINDOW_TILE, [this](wxCommandEvent& event) { OnTile(event); });
    // Exit and the recent files are the framework's commands of this window.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, ID_APP_EXIT);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, wxID_FILE1, wxID_FILE9);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);

    const auto anyWindow = [this](wxUpdateUIEvent& event) { event.Enable(GetActiveChild() != nullptr); };
    BindCommand(*this, ID_WINDOW_NEXT, [this](wxCommandEvent&) { ActivateNeighbour(true); }, anyWindow);
    BindCommand(*this, ID_WINDOW_PREVIOUS, [this](wxCommandEvent&) { ActivateNeighbour(false); }, anyWindow);
    BindCommand(
        *this, ID_WINDOW_CLOSE,
        [this](wxCommandEvent&) {
            if (wxMDIChildFrame* child = GetActiveChild())
                child->Close();
        },
        anyWindow);
    BindCommandRange(
        *this, ID_WINDOW_LIST_FIRST, ID_WINDOW_LIST_LAST,
        [this](wxCommandEvent& event) { ActivateChild(std::size_t(event.GetId() - ID_WINDOW_LIST_FIRST)); },
        [this](wxUpdateUIEvent& event) { event.Check(std::size_t(event.GetId() - ID_WINDOW_LIST_FIRST) == ActiveIndex()); });
}

CMainFrame::~CMainFrame()
{
    for (wxMenu* menu : m_mruMenus)
        m_manager->FileHistoryRemoveMenu(menu);
}

void CMainFrame::OnInternalIdle()
{
    // The toolkit would bring the page inserted last to the front here and attach the menus of
    // the page in front then, attached or not: a failed check whenever a page is inserted while
    // another's menus are shown and the new page is not the one in front by then (a window
    // being made while a message's loop runs, a window refused after its frame was made).
#if defined(__WXGTK__)
    m_justInserted = false;
#endif
    wxDocMDIParentFrame::OnInternalIdle();
}

bool CMainFrame::TryAfter(wxEvent& event)
{
    if (wxDocMDIParentFrame::TryAfter(event))
        return true;
    return DisableUnanswered(event);
}

void CMainFrame::OnNothing(wxCommandEvent&)
{
}

void CMainFrame::OnStatusBar(wxCommandEvent&)
{
    if (GetStatusBar() != nullptr)
    {
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        PositionStatusBar();
        SendSizeEvent();
    }
}

void CMainFrame::OnUpdateStatusBar(wxUpdateUIEvent& event)
{
    event.Check(GetStatusBar() != nullptr && GetStatusBar()->IsShown());
}

void CMainFrame::OnCascade(wxCommandEvent&)
{
    Cascade();
}

void CMainFrame::OnTile(wxCommandEvent&)
{
    Tile();
}

std::vector<wxMDIChildFrame*> CMainFrame::GetDocumentWindows() const
{
    std::vector<wxMDIChildFrame*> children;
    if (GetClientWindow() != nullptr)
        for (wxWindow* window : GetClientWindow()->GetChildren())
            if (auto* child = dynamic_cast<wxMDIChildFrame*>(window); child != nullptr && !child->IsBeingDeleted())
                children.push_back(child);
    return children;
}

std::size_t CMainFrame::ActiveIndex() const
{
    const std::vector<wxMDIChildFrame*> children = GetDocumentWindows();
    return std::size_t(std::find(children.begin(), children.end(), GetActiveChild()) - children.begin());
}

void CMainFrame::ActivateChild(std::size_t index)
{
    const std::vector<wxMDIChildFrame*> children = GetDocumentWindows();
    if (index >= children.size())
        return;
    children[index]->Activate();
    if (auto* frame = dynamic_cast<CDocChildFrame*>(children[index]))
        frame->FocusPane(frame->GetActivePaneIndex());
    UpdateWindowLists();
}

void CMainFrame::ActivateNeighbour(bool next)
{
    const std::size_t count = GetDocumentWindows().size();
    if (count == 0)
        return;
    const std::size_t active = std::min(ActiveIndex(), count - 1);
    ActivateChild(next ? (active + 1) % count : (active + count - 1) % count);
}

void CMainFrame::UpdateWindowLists()
{
    const std::vector<wxMDIChildFrame*> children = GetDocumentWindows();
    std::vector<wxString> titles;
    for (const wxMDIChildFrame* child : children)
        titles.push_back(child->GetTitle());
    const std::size_t active = ActiveIndex();
    for (wxMDIChildFrame* child : children)
        if (wxMenuBar* bar = child->GetMenuBar())
            CMenuTables::SetWindowList(*bar, titles, active);
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    m_memoryReturn.OnIdle(event);
    UpdateWindowLists();
    // Keys reach the accelerators (Ctrl+N, which no menu of this window carries, and the window
    // keys) through the window that has the focus: when nothing of the active main window has it
    // (no document window, or the one that had it closed), the tabs or the active pane take it.
    // (A widget of the toolkit's own, a list's editor, may hold it unseen otherwise.)
    const std::size_t windows = GetDocumentWindows().size();
    m_focusLost = m_focusLost || windows < m_windows;
    m_windows = windows;
    wxWindow* focus = wxWindow::FindFocus();
    bool dying = false;
    for (wxWindow* window = focus; window != nullptr; window = window->GetParent())
        dying = dying || window->IsBeingDeleted();
    if (focus != nullptr && !dying)
        m_focusLost = false;
    else if (IsActive() && focus == nullptr)
    {
        auto* frame = dynamic_cast<CDocChildFrame*>(GetActiveChild());
        if (frame != nullptr && m_focusLost)
            frame->FocusPane(frame->GetActivePaneIndex());
        else if (GetActiveChild() == nullptr && GetClientWindow() != nullptr)
            GetClientWindow()->SetFocus();
        m_focusLost = false;
    }
    wxStatusBar* status = GetStatusBar();
    if (status == nullptr)
        return;
    const struct
    {
        wxKeyCode key;
        const char* text;
    } locks[] = {{WXK_CAPITAL, "CAP"}, {WXK_NUMLOCK, "NUM"}, {WXK_SCROLL, "SCRL"}};
    for (int i = 0; i < 3; ++i)
    {
        const wxString text = wxGetKeyState(locks[i].key) ? locks[i].text : "";
        if (status->GetStatusText(i + 1) != text)
            status->SetStatusText(text, i + 1);
    }
}
