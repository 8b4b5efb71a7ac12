#include "Vantrel/View/HintTreeView.h"

#include <algorithm>

#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/View/TrkUpdateHint.h"

wxIMPLEMENT_ABSTRACT_CLASS(CHintTreeView, CTreeView);

namespace
{
// Levels of the deepest tree (root, driver, lap table, lap): a code whose parents go on names
// nothing.
constexpr std::size_t MaxDepth = 8;
} // namespace

wxWindow* CHintTreeView::CreatePane(wxWindow* parent)
{
    wxWindow* pane = CTreeView::CreatePane(parent);
    GetTree()->Bind(wxEVT_TREE_SEL_CHANGED, &CHintTreeView::OnSelectionChanged, this);
    return pane;
}

long CHintTreeView::GetTreeStyle() const
{
    return wxTR_HAS_BUTTONS | wxTR_SINGLE | wxBORDER_NONE;
}

void CHintTreeView::OnInitialUpdate()
{
    wxBusyCursor wait;
    TrkTreeItem root{"root", 0, false, {}};
    std::string notice;
    CCatchPattern::Run([&] {
        root = Root();
        notice = Notice();
    });
    wxTreeCtrl* tree = GetTree();
    {
        wxWindowUpdateLocker frozen(tree);
        tree->DeleteAllItems();
        const wxTreeItemId top = AppendItem(wxTreeItemId(), root.Text, root.Hint, root.Opens);
        if (root.Opens)
            tree->Expand(top);
    }
    SetStandingNotice(notice);
    // The control makes its first item current without telling anyone; selected anew, it
    // sends its code, so that the other panes show what the tree shows selected.
    tree->Unselect();
    tree->SelectItem(tree->GetRootItem());
}

void CHintTreeView::OnUpdate(wxView*, wxObject*)
{
}

std::size_t CHintTreeView::Fill(const wxTreeItemId& item, std::size_t allowance)
{
    wxTreeCtrl* tree = GetTree();
    if (tree->GetChildrenCount(item, false) > 0)
        return 0;
    wxBusyCursor wait;
    std::vector<TrkTreeItem> children;
    CCatchPattern::Run([&] { AddChildren(GetItemCode(item), children); });
    if (children.empty())
    {
        tree->SetItemHasChildren(item, false);
        return 0;
    }
    // A level is made whole or not at all: one the bound leaves no room for keeps its
    // expander and is made when it is opened again.
    if (children.size() > allowance)
    {
        NoteCut();
        return 0;
    }
    wxWindowUpdateLocker frozen(tree);
    for (const TrkTreeItem& child : children)
        AppendItem(item, child.Text, child.Hint, child.Opens);
    return children.size();
}

std::size_t CHintTreeView::FillChildren(const wxTreeItemId& item, std::size_t allowance)
{
    return Fill(item, allowance);
}

int CHintTreeView::GetItemCode(const wxTreeItemId& item) const
{
    return CodeOf(item).value_or(0);
}

wxTreeItemId CHintTreeView::FindItem(int code)
{
    wxTreeCtrl* tree = GetTree();
    const wxTreeItemId root = tree != nullptr ? tree->GetRootItem() : wxTreeItemId();
    if (code == 0 || !root.IsOk())
        return wxTreeItemId();
    // The codes from the item's up to the top item's.
    std::vector<int> codes{code};
    while (codes.back() != GetItemCode(root))
    {
        const int parent = ParentCode(codes.back());
        if (parent == 0 || codes.size() > MaxDepth)
            return wxTreeItemId();
        codes.push_back(parent);
    }
    codes.pop_back();
    std::reverse(codes.begin(), codes.end());
    return Descend(root, codes, false);
}

void CHintTreeView::OnSelectionChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk() || GetDocument() == nullptr)
        return;
    CTrkUpdateHint hint(GetItemCode(item));
    CCatchPattern::Run([&] { GetDocument()->UpdateAllViews(this, &hint); });
}
