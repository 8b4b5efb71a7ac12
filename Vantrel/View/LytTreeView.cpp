/*
 * Keeps a flat tree of a layout's controls under a hidden root, each item's code being its control
 * number. Sync makes the items match the document editor's list, rebuilding when the count differs
 * and otherwise renaming in place. Selecting an item sends a CLytHint to the other panes. Copy,
 * Paste and Delete act through the document on the selected control, enabled by LytEditor's Can
 * checks. A right click or the menu key shows the window's Edit menu as a popup.
 */
#include "Vantrel/View/LytTreeView.h"

#include <memory>
#include <vector>

#include <wx/menu.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Doc/LytDoc.h"
#include "Vantrel/Frame/CommandBinding.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/Frame/EditInProgress.h"
#include "Vantrel/Frame/MenuTables.h"
#include "Vantrel/View/LytHint.h"
#include "Vantrel/Text/CodePage1252.h"

wxIMPLEMENT_DYNAMIC_CLASS(CLytTreeView, CTreeView);

namespace
{
// These are the top-level items in order; the list is empty when there is no root yet.
std::vector<wxTreeItemId> Children(const wxTreeCtrl& tree)
{
    std::vector<wxTreeItemId> items;
    const wxTreeItemId root = tree.GetRootItem();
    if (!root.IsOk())
        return items;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(root, cookie); item.IsOk(); item = tree.GetNextChild(root, cookie))
        items.push_back(item);
    return items;
}

// Layout names are in code page 1252 and become UTF-8 for the control.
wxString NameText(const std::string& name)
{
    return wxString::FromUTF8(CodePage1252::ToUtf8(name));
}
} // namespace

wxWindow* CLytTreeView::CreatePane(wxWindow* parent)
{
    wxWindow* pane = CTreeView::CreatePane(parent);
    // The hidden root, which Sync appends the controls under.
    GetTree()->AddRoot(wxString());
    GetTree()->Bind(wxEVT_TREE_SEL_CHANGED, &CLytTreeView::OnSelectionChanged, this);
    // This turns a LytEditor check into an update handler. The command is enabled only with a
    // document and when the check passes for the selected control (-1 when none is selected).
    auto canRun = [this](bool (LytEditor::*can)(int) const) {
        return [this, can](wxUpdateUIEvent& event) {
            CLytDoc* document = GetLytDocument();
            event.Enable(document != nullptr && (document->GetEditor().*can)(GetSelectedControl()));
        };
    };
    BindCommand(*this, ID_EDIT_COPY, [this](wxCommandEvent&) { Copy(); }, canRun(&LytEditor::CanCopy));
    BindCommand(*this, ID_EDIT_PASTE, [this](wxCommandEvent&) { Paste(); }, canRun(&LytEditor::CanPaste));
    BindCommand(*this, ID_EDIT_DELETE, [this](wxCommandEvent&) { Delete(); }, canRun(&LytEditor::CanDelete));
    // Right-down rather than the context menu event, so the item is selected before the menu
    // opens.
    GetTree()->Bind(wxEVT_RIGHT_DOWN, &CLytTreeView::OnRightDown, this);
    return pane;
}

long CLytTreeView::GetTreeStyle() const
{
    return wxTR_HIDE_ROOT | wxTR_SINGLE | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT;
}

std::size_t CLytTreeView::Fill(const wxTreeItemId&, std::size_t)
{
    // Sync makes every item, so opening an item never adds children.
    return 0;
}

CLytDoc* CLytTreeView::GetLytDocument() const
{
    return dynamic_cast<CLytDoc*>(GetDocument());
}

void CLytTreeView::OnInitialUpdate()
{
    if (GetTree() == nullptr || GetLytDocument() == nullptr)
        return;
    wxBusyCursor wait;
    Sync();
}

void CLytTreeView::OnUpdate(wxView* sender, wxObject*)
{
    // An edit may have renamed a control.
    if (sender != this && GetTree() != nullptr && GetLytDocument() != nullptr)
        Sync();
}

void CLytTreeView::Sync()
{
    wxTreeCtrl& tree = *GetTree();
    const std::vector<LytEditor::Item>& items = GetLytDocument()->GetEditor().GetItems();
    std::vector<wxTreeItemId> shown = Children(tree);
    // A different count, as after a delete (5 items to 4) or a paste, rebuilds every item.
    if (shown.size() != items.size())
    {
        tree.DeleteChildren(tree.GetRootItem());
        for (const LytEditor::Item& item : items)
            AppendItem(tree.GetRootItem(), CodePage1252::ToUtf8(item.Text), item.Control);
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const wxString text = NameText(items[i].Text);
        // With equal counts each item is updated in place, and its text is set only when it
        // differs.
        if (tree.GetItemText(shown[i]) != text)
            tree.SetItemText(shown[i], text);
        // The code is set again even when the text matches.
        SetCode(shown[i], items[i].Control);
    }
}

int CLytTreeView::GetSelectedControl() const
{
    if (GetTree() == nullptr)
        return -1;
    // The result is -1 when nothing is selected or the selection has no code.
    return CodeOf(GetTree()->GetSelection()).value_or(-1);
}

void CLytTreeView::SelectControl(int control)
{
    wxTreeCtrl* tree = GetTree();
    if (tree == nullptr)
        return;
    for (const wxTreeItemId& item : Children(*tree))
        if (CodeOf(item) == control)
        {
            tree->SelectItem(item);
            tree->EnsureVisible(item);
            return;
        }
    // When no item has the control (such as -1 after the last delete), nothing stays selected.
    tree->UnselectAll();
}

void CLytTreeView::OnSelectionChanged(wxTreeEvent& event)
{
    // An item without a code sends nothing.
    const std::optional<int> control = CodeOf(event.GetItem());
    CLytDoc* document = GetLytDocument();
    if (!control || document == nullptr)
        return;
    CLytHint hint(LytEditor::HintOf(*control));
    // This view is the sender, so its own OnUpdate does not rebuild the tree.
    CCatchPattern::Run([&] { document->UpdateAllViews(this, &hint); });
}

void CLytTreeView::Copy()
{
    CLytDoc* document = GetLytDocument();
    const int selected = GetSelectedControl();
    if (document != nullptr)
        CCatchPattern::Run([&] { document->CopyControl(selected); });
}

void CLytTreeView::Paste()
{
    CLytDoc* document = GetLytDocument();
    const int selected = GetSelectedControl();
    if (document == nullptr)
        return;
    int pasted = -1;
    // If the paste throws, pasted stays -1. The tree is still synced and the selection stays put.
    CCatchPattern::Run([&] { pasted = document->PasteControl(selected); });
    Sync();
    if (pasted != -1)
        SelectControl(pasted);
}

void CLytTreeView::Delete()
{
    CLytDoc* document = GetLytDocument();
    const int selected = GetSelectedControl();
    if (document == nullptr)
        return;
    int next = -1;
    // If the delete throws, the tree and the other panes are left as they are.
    if (!CCatchPattern::Run([&] { next = document->DeleteControl(selected); }))
        return;
    // The tree follows the model: the item goes, the others are renumbered; the next control is
    // selected and shown, or nothing when none is left.
    Sync();
    SelectControl(next);
    // With next at -1, the hint tells the field pane that no control is left to show.
    CLytHint hint(LytEditor::HintOf(next));
    CCatchPattern::Run([&] { document->UpdateAllViews(this, &hint); });
}

void CLytTreeView::OnRightDown(wxMouseEvent& event)
{
    wxTreeCtrl* tree = GetTree();
    int flags = 0;
    const wxTreeItemId item = tree->HitTest(event.GetPosition(), flags);
    // A click on empty space neither selects nor opens a menu.
    if (!item.IsOk() || (flags & wxTREE_HITTEST_NOWHERE) != 0)
        return;
    tree->SetFocus();
    tree->SelectItem(item);
    // A refused edit keeps the selection where it was.
    if (tree->GetSelection() == item)
        EditMenuAt(event.GetPosition());
}

void CLytTreeView::ContextMenuKey(const wxTreeItemId& item)
{
    wxTreeCtrl* tree = GetTree();
    // Below the item's label (at the pane's top left when it is out of view).
    tree->EnsureVisible(item);
    wxRect rect;
    // The menu opens under the item's label, measured on the text alone.
    EditMenuAt(tree->GetBoundingRect(item, rect, true) ? rect.GetBottomLeft() : wxPoint(0, 0));
}

void CLytTreeView::EditMenuAt(const wxPoint& point)
{
    // The window's Edit menu, as a popup.
    const int id = GetChildFrame() != nullptr ? GetChildFrame()->GetTemplateId() : 0;
    const std::vector<CMenuTables::Menu>& menus = CMenuTables::GetMenus(id);
    std::size_t edit = 0;
    // If no menu is titled "&Edit", edit ends equal to the menu count.
    while (edit < menus.size() && std::string(menus[edit].Title) != "&Edit")
        ++edit;
    std::unique_ptr<wxMenu> popup(CMenuTables::CreatePopupMenu(id, edit));
    // An edit open in the field pane ends first, as before a command of the Edit menu.
    if (popup == nullptr || !CEditInProgress::End())
        return;
    // The update pass runs the canRun handlers, so the popup's items are enabled as the menu bar's
    // are.
    popup->UpdateUI(this);
    const int chosen = PopupMenuAt(*popup, point);
    // A dismissed menu returns wxID_NONE and does nothing.
    if (chosen == wxID_NONE)
        return;
    // The choice is sent to this view as a menu command, so the handlers bound in CreatePane run
    // it.
    wxCommandEvent command(wxEVT_MENU, chosen);
    command.SetEventObject(GetTree());
    ProcessEvent(command);
}
