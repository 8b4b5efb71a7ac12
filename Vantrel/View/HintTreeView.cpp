#include "Vantrel/View/HintTreeView.h"

#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/View/NoticeBar.h"
#include "Vantrel/View/NoticePane.h"
#include "Vantrel/View/TrkUpdateHint.h"

wxIMPLEMENT_ABSTRACT_CLASS(CHintTreeView, CVantrelView);

namespace
{
class CodeData : public wxTreeItemData
{
public:
    explicit CodeData(int code) : Code(code) {}
    int Code;
};

// Levels of the deepest tree (root, segment, part): a code whose parents go on names nothing.
constexpr int MaxDepth = 8;
} // namespace

wxWindow* CHintTreeView::CreatePane(wxWindow* parent)
{
    m_pane = new CNoticePane(parent);
    m_tree = new wxTreeCtrl(m_pane, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_SINGLE | wxBORDER_NONE);
    m_pane->SetControl(m_tree);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CHintTreeView::OnSelectionChanged, this);
    m_tree->Bind(wxEVT_TREE_ITEM_EXPANDING, &CHintTreeView::OnExpanding, this);
    return m_pane;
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
    {
        wxWindowUpdateLocker frozen(m_tree);
        m_tree->DeleteAllItems();
        m_items.clear();
        const wxTreeItemId top = Append(wxTreeItemId(), root);
        if (root.Opens)
            m_tree->Expand(top);
    }
    m_pane->GetBar()->SetLines(notice.empty() ? std::vector<std::string>() : std::vector<std::string>{notice});
    // The control makes its first item current without telling anyone; selected anew, it
    // sends its code, so that the other panes show what the tree shows selected.
    m_tree->Unselect();
    m_tree->SelectItem(m_tree->GetRootItem());
}

void CHintTreeView::OnUpdate(wxView*, wxObject*)
{
}

wxTreeItemId CHintTreeView::Append(const wxTreeItemId& parent, const TrkTreeItem& item)
{
    const wxString text = wxString::FromUTF8(item.Text);
    const wxTreeItemId id = parent.IsOk() ? m_tree->AppendItem(parent, text, -1, -1, new CodeData(item.Hint))
                                          : m_tree->AddRoot(text, -1, -1, new CodeData(item.Hint));
    if (item.Opens)
        m_tree->SetItemHasChildren(id, true);
    if (item.Hint != 0)
        m_items.emplace(item.Hint, id);
    return id;
}

bool CHintTreeView::Fill(const wxTreeItemId& item)
{
    if (m_tree->GetChildrenCount(item, false) > 0)
        return true;
    wxBusyCursor wait;
    std::vector<TrkTreeItem> children;
    CCatchPattern::Run([&] { AddChildren(GetItemCode(item), children); });
    if (children.empty())
    {
        m_tree->SetItemHasChildren(item, false);
        return false;
    }
    wxWindowUpdateLocker frozen(m_tree);
    for (const TrkTreeItem& child : children)
        Append(item, child);
    return true;
}

void CHintTreeView::OnExpanding(wxTreeEvent& event)
{
    if (!event.GetItem().IsOk() || !Fill(event.GetItem()))
        event.Veto();
}

int CHintTreeView::GetItemCode(const wxTreeItemId& item) const
{
    const auto* data = item.IsOk() ? static_cast<CodeData*>(m_tree->GetItemData(item)) : nullptr;
    return data != nullptr ? data->Code : 0;
}

wxTreeItemId CHintTreeView::FindItem(int code)
{
    // The codes from the item's up to the first one the tree holds.
    std::vector<int> codes{code};
    while (code != 0 && m_items.find(codes.back()) == m_items.end())
    {
        const int parent = ParentCode(codes.back());
        if (parent == 0 || codes.size() > MaxDepth)
            return wxTreeItemId();
        codes.push_back(parent);
    }
    if (code == 0)
        return wxTreeItemId();
    // Down from there, each level made when it was not: a level that lacks the code has no item
    // of it.
    wxTreeItemId item = m_items.find(codes.back())->second;
    for (std::size_t i = codes.size() - 1; i > 0; --i)
    {
        Fill(item);
        const auto found = m_items.find(codes[i - 1]);
        if (found == m_items.end())
            return wxTreeItemId();
        item = found->second;
    }
    return item;
}

wxString CHintTreeView::GetNotice() const
{
    return m_pane != nullptr ? m_pane->GetBar()->GetText() : wxString();
}

void CHintTreeView::OnSelectionChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk() || GetDocument() == nullptr)
        return;
    CTrkUpdateHint hint(GetItemCode(item));
    CCatchPattern::Run([&] { GetDocument()->UpdateAllViews(this, &hint); });
}
