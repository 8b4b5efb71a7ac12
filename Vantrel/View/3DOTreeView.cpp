/*
 * The node tree of a 3D-object window. It fills wxTreeCtrl items by walks of
 * ThreeDObjectTreeVisitor within an item allowance, and it tells the other panes which node is
 * selected. Its popups run insert commands through the one ThreeDObjectTreeEditVisitor,
 * m_treeEdit. ContextMenuFor stores the node in m_contextNodeId for OnInsert. An insert updates
 * all views with a null sender, which reaches OnUpdate, and OnUpdate refills the selected item
 * when the hint names it. FindId walks from the selected node for a path of ids and reveals the
 * item at its end. Each file access runs inside CCatchPattern::Run.
 */
#include "Vantrel/View/3DOTreeView.h"

#include <deque>
#include <memory>
#include <vector>

#include <wx/menu.h>
#include <wx/utils.h>

#include "Papy/Model/ThreeDObjectRoot.h"
#include "Vantrel/Dialogs/DialogIds.h"
#include "Vantrel/Dialogs/FindIdDlg.h"
#include "Vantrel/Doc/3DODoc.h"
#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Frame/CommandBinding.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/MenuTables.h"
#include "Vantrel/Text/CodePage1252.h"
#include "Vantrel/Visitors/ThreeDObjectFindIdVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectTreeVisitor.h"

wxIMPLEMENT_DYNAMIC_CLASS(C3DOTreeView, CTreeView);

namespace
{
// The menu that holds the tree's popups.
constexpr int PopupMenuId = 146;
} // namespace

std::string C3DOTreeView::UnreachableText(int id)
{
    return "Node " + std::to_string(id) +
           " cannot be shown: the items on the way to it are more than the tree can hold.";
}

wxWindow* C3DOTreeView::CreatePane(wxWindow* parent)
{
    wxWindow* pane = CTreeView::CreatePane(parent);
    wxTreeCtrl* tree = GetTree();
    // The root stays hidden (wxTR_HIDE_ROOT) and holds the top-level items.
    tree->AddRoot(wxString());
    // Bound with this view as the handler, so that the bindings go with the view when the
    // window outlives it.
    tree->Bind(wxEVT_TREE_SEL_CHANGED, &C3DOTreeView::OnSelChanged, this);
    tree->Bind(wxEVT_RIGHT_DOWN, &C3DOTreeView::OnRightDown, this);
    // Every id from ID_INSERT_FIRST to ID_INSERT_LAST goes to OnInsert, which turns it back into a
    // command.
    BindCommandRange(*this, ID_INSERT_FIRST, ID_INSERT_LAST, [this](wxCommandEvent& event) { OnInsert(event.GetId()); });
    BindCommand(*this, ID_FIND, [this](wxCommandEvent&) { OnFind(); });
    return pane;
}

long C3DOTreeView::GetTreeStyle() const
{
    return wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE;
}

C3DODoc* C3DOTreeView::GetTdoDocument() const
{
    return dynamic_cast<C3DODoc*>(GetDocument());
}

void C3DOTreeView::OnInitialUpdate()
{
    wxBusyCursor wait;
    C3DODoc* document = GetTdoDocument();
    if (GetTree() == nullptr || document == nullptr || document->GetFile().Get() == nullptr)
        return;
    CCatchPattern::Run([&] {
        C3DODoc::File file = document->GetFile();
        Velmo::Util::CountedPointer<Velmo::Papy::ThreeDObjectRoot> root = file->GetRoot();
        if (root.Get() == nullptr)
            return;
        const wxTreeItemId top = GetTree()->GetRootItem();
        // The callback receives an allowance, forgets earlier sibling records, walks from the
        // file's root and returns how many items it added.
        FillWithin(top, MaxInsertedItems, true, [&](std::size_t allowance) {
            ForgetSiblings();
            ThreeDObjectTreeVisitor fill(*this, GetRootItem(), allowance);
            root->Accept(fill);
            NoteFillCut(fill);
            return fill.GetInsertedCount();
        });
    });
}

int C3DOTreeView::GetNodeId(const wxTreeItemId& item) const
{
    // Items with no code, such as the hidden root or a null child, give -1.
    return CodeOf(item).value_or(-1);
}

int C3DOTreeView::GetSelectedId() const
{
    return GetTree() != nullptr ? GetNodeId(GetTree()->GetSelection()) : -1;
}

void C3DOTreeView::OnSelChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    C3DODoc* document = GetTdoDocument();
    if (!item.IsOk() || document == nullptr)
        return;
    // An item with no node (a null child) is told too: the panes show nothing for it.
    m_hint.NodeId = GetNodeId(item);
    m_hint.NameChanged = false;
    m_hint.NewName.clear();
    document->UpdateAllViews(this, &m_hint);
}

std::size_t C3DOTreeView::Fill(const wxTreeItemId& item, std::size_t allowance)
{
    // Fill goes MaxLevels deep and FillChildren goes ChildLevels deep; both share FillLevels.
    return FillLevels(item, allowance, ThreeDObjectTreeVisitor::MaxLevels);
}

std::size_t C3DOTreeView::FillChildren(const wxTreeItemId& item, std::size_t allowance)
{
    return FillLevels(item, allowance, ThreeDObjectTreeVisitor::ChildLevels);
}

std::size_t C3DOTreeView::FillLevels(const wxTreeItemId& item, std::size_t allowance, std::size_t levels)
{
    C3DODoc* document = GetTdoDocument();
    const int id = GetNodeId(item);
    // An item with no node is never filled and adds 0.
    if (document == nullptr || document->GetFile().Get() == nullptr || id == -1)
        return 0;
    wxBusyCursor wait;
    std::size_t filled = 0;
    CCatchPattern::Run([&] {
        C3DODoc::File file = document->GetFile();
        Velmo::Papy::TdoFile::Node node = file->GetSubObject(id);
        ForgetSiblings();
        ThreeDObjectTreeVisitor fill(*this, TreeItem(item.GetID()), allowance, levels);
        try
        {
            node->Accept(fill);
        }
        catch (...)
        {
            // The count is kept even when the walk throws, so the caller learns what the broken
            // walk added; NoteFillCut is skipped then.
            filled = fill.GetInsertedCount();
            throw;
        }
        filled = fill.GetInsertedCount();
        NoteFillCut(fill);
    });
    return filled;
}

void C3DOTreeView::NoteFillCut(const ThreeDObjectTreeVisitor& fill)
{
    // Only a walk that spent its allowance marks the fill as cut.
    if (fill.IsBudgetSpent())
        NoteCut();
}

void C3DOTreeView::OnRightDown(wxMouseEvent& event)
{
    // Handled here rather than by the control, which would select the item only in some
    // toolkits and may offer the menu of the item that was selected before.
    ContextMenuAt(event.GetPosition());
}

void C3DOTreeView::ContextMenuAt(const wxPoint& point)
{
    wxTreeCtrl* tree = GetTree();
    if (tree == nullptr)
        return;
    int flags = 0;
    const wxTreeItemId item = tree->HitTest(point, flags);
    // A click away from every item shows no menu.
    if (!item.IsOk() || (flags & wxTREE_HITTEST_NOWHERE) != 0)
        return;
    ContextMenuFor(item, point);
}

void C3DOTreeView::ContextMenuKey(const wxTreeItemId& item)
{
    wxTreeCtrl* tree = GetTree();
    if (tree == nullptr)
        return;
    // Below the item's label, at its left end (at the pane's top left when it is out of view).
    tree->EnsureVisible(item);
    wxRect rect;
    const wxPoint point = tree->GetBoundingRect(item, rect, true) ? wxPoint(rect.GetLeft(), rect.GetBottom())
                                                                  : wxPoint(0, 0);
    ContextMenuFor(item, point);
}

void C3DOTreeView::ContextMenuFor(const wxTreeItemId& item, const wxPoint& point)
{
    wxTreeCtrl* tree = GetTree();
    // An item with no node gets no menu, and the selection stays as it is.
    if (GetNodeId(item) == -1)
        return;
    tree->SetFocus();
    // Selecting first lets the other panes show the node the menu is about.
    if (tree->GetSelection() != item)
        tree->SelectItem(item);
    C3DODoc* document = GetTdoDocument();
    if (document == nullptr || document->GetFile().Get() == nullptr)
        return;
    const int id = GetNodeId(item);
    int index = -1;
    CCatchPattern::Run([&] {
        C3DODoc::File file = document->GetFile();
        Velmo::Papy::TdoFile::Node node = file->GetSubObject(id);
        // In Query mode the visitor only names the popup that fits the node; if it leaves -1, no
        // menu is shown.
        m_treeEdit.SetMode(ThreeDObjectTreeEditVisitor::Query);
        m_treeEdit.SetPopupIndex(-1);
        node->Accept(m_treeEdit);
        index = m_treeEdit.GetPopupIndex();
    });
    if (index < 0)
        return;
    std::unique_ptr<wxMenu> popup(CMenuTables::CreatePopupMenu(PopupMenuId, std::size_t(index)));
    if (popup == nullptr)
        return;
    // Kept for OnInsert, which runs from the menu command sent below.
    m_contextNodeId = id;
    const int chosen = PopupMenuAt(*popup, point);
    if (chosen == wxID_NONE)
        return;
    // The chosen item reaches this view as its menu command.
    wxCommandEvent command(wxEVT_MENU, chosen);
    command.SetEventObject(tree);
    ProcessEvent(command);
}

void C3DOTreeView::OnInsert(int commandId)
{
    C3DODoc* document = GetTdoDocument();
    if (document == nullptr || document->GetFile().Get() == nullptr || m_contextNodeId == -1)
        return;
    // The menu ids stand for the commands 34000 and up.
    const int command = commandId - ID_INSERT_FIRST + ThreeDObjectTreeEditVisitor::InsertHandle;
    bool changed = false;
    CCatchPattern::Run([&] {
        C3DODoc::File file = document->GetFile();
        Velmo::Papy::TdoFile::Node node = file->GetSubObject(m_contextNodeId);
        m_treeEdit.SetMode(ThreeDObjectTreeEditVisitor::Apply);
        m_treeEdit.SetChanged(false);
        // The file is set only for this walk and is cleared on both paths, so m_treeEdit never
        // keeps it afterwards.
        m_treeEdit.SetFile(file);
        m_treeEdit.SetCommand(command);
        try
        {
            node->Accept(m_treeEdit);
        }
        catch (...)
        {
            m_treeEdit.SetFile(nullptr);
            throw;
        }
        m_treeEdit.SetFile(nullptr);
        changed = m_treeEdit.IsChanged();
    });
    if (!changed)
        return;
    // The null sender makes every pane take this as an edit; the tree refills the node only if it
    // is still the selected item.
    document->Modify(true);
    m_hint.NodeId = m_contextNodeId;
    m_hint.NameChanged = false;
    m_hint.NewName.clear();
    document->UpdateAllViews(nullptr, &m_hint);
}

void C3DOTreeView::OnUpdate(wxView*, wxObject* hint)
{
    const auto* tdoHint = dynamic_cast<const C3DOHint*>(hint);
    C3DODoc* document = GetTdoDocument();
    wxTreeCtrl* tree = GetTree();
    if (tdoHint == nullptr || tree == nullptr || document == nullptr || document->GetFile().Get() == nullptr)
        return;
    // The hint is about the selected node (the one listed, or the one that got a child); a
    // hint about any other node would refill the selected item with that node's children.
    const wxTreeItemId selected = tree->GetSelection();
    // Only a hint about the selected item is used here.
    if (!selected.IsOk() || GetNodeId(selected) != tdoHint->NodeId)
        return;
    CCatchPattern::Run([&] {
        C3DODoc::File file = document->GetFile();
        Velmo::Papy::TdoFile::Node node = file->GetSubObject(tdoHint->NodeId);
        if (tdoHint->NameChanged)
            tree->SetItemText(selected, wxString::FromUTF8(CodePage1252::ToUtf8(tdoHint->NewName)));
        // The walk keeps the items of the children that are still there, with what is open
        // below them.
        FillWithin(selected, MaxInsertedItems, true, [&](std::size_t allowance) {
            ForgetSiblings();
            ThreeDObjectTreeVisitor fill(*this, TreeItem(selected.GetID()), allowance);
            node->Accept(fill);
            NoteFillCut(fill);
            return fill.GetInsertedCount();
        });
    });
    // Redrawn without erasing the background first.
    tree->Refresh(false);
}

void C3DOTreeView::OnFind()
{
    CFindIdDlg dialog(GetTree());
    // The dialog opens with id 0.
    dialog.Id = 0;
    if (dialog.DoModal() != DialogId::Ok)
        return;
    FindId(dialog.Id);
}

void C3DOTreeView::FindId(int id)
{
    C3DODoc* document = GetTdoDocument();
    wxTreeCtrl* tree = GetTree();
    if (tree == nullptr || document == nullptr || document->GetFile().Get() == nullptr)
        return;
    wxBusyCursor wait;
    std::deque<int> path;
    wxTreeItemId current;
    CCatchPattern::Run([&] {
        C3DODoc::File file = document->GetFile();
        // Nothing selected: the search starts at the root.
        current = tree->GetSelection();
        if (!current.IsOk() || GetNodeId(current) == -1)
        {
            wxTreeItemIdValue cookie;
            // The search then starts at the first top-level item; an empty tree ends it.
            current = tree->GetFirstChild(tree->GetRootItem(), cookie);
            if (!current.IsOk())
                return;
        }
        Velmo::Papy::TdoFile::Node start = file->GetSubObject(GetNodeId(current));
        ThreeDObjectFindIdVisitor find(id);
        start->Accept(find);
        path = find.GetPath();
    });
    // The path begins with the start node, so fewer than two ids leaves nothing below it to
    // reveal.
    if (path.size() < 2)
        return;
    // The ids below the start are opened one level at a time; an invalid item means the tree could
    // not hold them.
    const wxTreeItemId found = Reveal(current, std::vector<int>(path.begin() + 1, path.end()));
    if (!found.IsOk())
        CCatchPattern::ShowMessage(UnreachableText(id));
}
