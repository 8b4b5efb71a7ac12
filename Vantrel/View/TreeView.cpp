#include "Vantrel/View/TreeView.h"

#include <algorithm>

#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/wupdlock.h>

#include "Vantrel/Frame/EditInProgress.h"
#include "Vantrel/Text/CodePage1252.h"
#include "Vantrel/View/NoticeBar.h"
#include "Vantrel/View/NoticePane.h"
#include "Vantrel/View/TreeViewCtrl.h"
#include "Vantrel/Visitors/ThreeDObjectTreeExpandAll.h"
#include "Vantrel/Visitors/ThreeDObjectTreeTrim.h"

wxIMPLEMENT_ABSTRACT_CLASS(CTreeView, CVantrelView);

namespace
{
class CodeData : public wxTreeItemData
{
public:
    CodeData(int code, std::uint64_t used) : Code(code), Used(used) {}
    int Code;
    // When the item was last opened or made (the pane's count of uses).
    std::uint64_t Used;
};

static_assert(CTreeView::MaxInsertedItems == 50000, "CutText names the bound");
static_assert(CTreeView::MaxPaneItems == 50000, "BulkCutText names the bound");

// The keys that open, close or activate the current item.
bool ActsOnItem(int key)
{
    switch (key)
    {
    case '*': case '+': case '-': case '=':
    case WXK_MULTIPLY: case WXK_ADD: case WXK_SUBTRACT:
    case WXK_NUMPAD_MULTIPLY: case WXK_NUMPAD_ADD: case WXK_NUMPAD_SUBTRACT:
    case WXK_LEFT: case WXK_NUMPAD_LEFT: case WXK_RIGHT: case WXK_NUMPAD_RIGHT:
    case WXK_RETURN: case WXK_NUMPAD_ENTER: case WXK_SPACE: case WXK_NUMPAD_SPACE:
    case WXK_F2: case WXK_DELETE: case WXK_NUMPAD_DELETE:
        return true;
    default:
        return false;
    }
}

wxTreeItemId ItemOf(TreeItem item)
{
    return wxTreeItemId(item.GetHandle());
}

TreeItem Item(const wxTreeItemId& item)
{
    return TreeItem(item.GetID());
}
} // namespace

const char* const CTreeView::CutText =
    "Opening an item stopped at 50,000 new items: an item left without its children fills when it is opened.";
const char* const CTreeView::BulkCutText =
    "Opening all items stopped at 50,000 items in the pane: an item left without its children fills when it is opened.";
const char* const CTreeView::ClosedText =
    "Items opened earlier were closed to keep the pane within 50,000 items: they fill again when opened.";

wxWindow* CTreeView::CreatePane(wxWindow* parent)
{
    m_pane = new CNoticePane(parent);
    m_tree = new CTreeViewCtrl(m_pane, GetTreeStyle(), MaxInsertedItems, MaxPaneItems);
    // The pane's layout (when its notice bar shows or hides) would otherwise ask the control
    // for its best size, which measures every item it holds.
    m_tree->SetMinSize(m_tree->FromDIP(wxSize(16, 16)));
    m_pane->SetControl(m_tree);
    // The bar may outlive the view: it asks for the view by a weak reference.
    wxWeakRef<CTreeView> self(this);
    m_pane->GetBar()->SetOnClose([self] {
        if (self)
        {
            self->m_cut.clear();
            self->m_closed.clear();
        }
    });
    // Bound with this view as the handler, so that the bindings go with the view when the
    // window outlives it; bound handlers come before the control's own handling of the keys.
    m_tree->Bind(wxEVT_TREE_ITEM_EXPANDING, &CTreeView::OnExpanding, this);
    // What another pane shows follows the selection: an edit open there ends first, and the
    // selection stays when it was refused.
    m_tree->Bind(wxEVT_TREE_SEL_CHANGING, [](wxTreeEvent& event) {
        if (!CEditInProgress::End())
            event.Veto();
    });
    m_tree->Bind(wxEVT_KEY_DOWN, &CTreeView::OnTreeKey, this);
    m_tree->Bind(wxEVT_CHAR, &CTreeView::OnTreeKey, this);
    return m_pane;
}

wxTreeCtrl* CTreeView::GetTree() const
{
    return m_tree;
}

std::optional<int> CTreeView::CodeOf(const wxTreeItemId& item) const
{
    if (m_tree == nullptr || !item.IsOk())
        return std::nullopt;
    const auto* data = dynamic_cast<const CodeData*>(m_tree->GetItemData(item));
    return data != nullptr ? std::optional<int>(data->Code) : std::nullopt;
}

void CTreeView::OnExpanding(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk() || !m_fillOnExpand)
        return;
    const std::size_t inserted =
        FillWithin(item, m_tree->GetAllowance(), true, [&](std::size_t allowance) { return Fill(item, allowance); });
    m_tree->Spend(inserted);
    // An item with nothing to show does not open; one the bound left empty keeps its expander.
    if (m_tree->GetChildrenCount(item, false) == 0)
        event.Veto();
}

std::size_t CTreeView::FillChildren(const wxTreeItemId& item, std::size_t allowance)
{
    return Fill(item, allowance);
}

std::size_t CTreeView::FillWithin(const wxTreeItemId& item, std::size_t wanted, bool whole, const Filling& fill)
{
    if (m_tree == nullptr)
        return 0;
    Touch(item);
    // The openings of an action that opens many items have their share of the pane's room
    // (CTreeViewCtrl): they close nothing.
    const bool bulk = m_tree->InBulk();
    const bool outerLeftOut = m_leftOut;
    ++m_filling;
    std::size_t inserted = 0;
    bool leftOut = false;
    bool closed = false;
    // The room asked for when the pane's bound stops the filling: more than the pane had, at least
    // a sixteenth of the bound, doubled each time it stops again, no more than the filling wants.
    std::size_t asked = MaxPaneItems / 16;
    try
    {
        for (;;)
        {
            const std::size_t left = wanted - inserted;
            const std::size_t allowance = bulk ? left : std::min(left, Room());
            m_leftOut = false;
            inserted += fill(allowance);
            leftOut = m_leftOut;
            // Done, or stopped by its own budget rather than by the pane's.
            if (!leftOut || bulk || allowance == left || inserted >= wanted)
                break;
            const std::size_t room = Room();
            asked = std::min(wanted - inserted, std::max(asked, 2 * room + 1));
            if (asked <= room || MakeRoom(item, whole, asked - room) == 0)
                break;
            closed = true;
            asked *= 2;
        }
    }
    catch (...)
    {
        --m_filling;
        m_leftOut = outerLeftOut;
        throw;
    }
    --m_filling;
    m_leftOut = outerLeftOut || leftOut;
    if (closed)
    {
        m_closed = ClosedText;
        ShowNotices();
    }
    if (leftOut && m_filling == 0)
        ShowCut();
    return inserted;
}

void CTreeView::Touch(const wxTreeItemId& item)
{
    ++m_clock;
    for (wxTreeItemId at = item; at.IsOk(); at = m_tree->GetItemParent(at))
        if (auto* data = dynamic_cast<CodeData*>(m_tree->GetItemData(at)))
            data->Used = m_clock;
}

std::uint64_t CTreeView::LastUse(const wxTreeItemId& item) const
{
    const auto* data = dynamic_cast<const CodeData*>(m_tree->GetItemData(item));
    return data != nullptr ? data->Used : 0;
}

std::size_t CTreeView::Room() const
{
    const std::size_t held = m_tree->GetCount();
    return held < MaxPaneItems ? MaxPaneItems - held : 0;
}

std::size_t CTreeView::MakeRoom(const wxTreeItemId& item, bool whole, std::size_t wanted)
{
    wxWindowUpdateLocker frozen(m_tree);
    ForgetSiblings();
    ThreeDObjectTreeTrim trim(
        *this, [this](TreeItem branch) { return LastUse(ItemOf(branch)); },
        [this](TreeItem branch) {
            const wxTreeItemId emptied = ItemOf(branch);
            ForgetSiblings();
            m_tree->Collapse(emptied);
            m_tree->DeleteChildren(emptied);
            m_tree->SetItemHasChildren(emptied, true);
        });
    trim.Keep(Item(m_tree->GetSelection()));
    trim.Keep(Item(item), whole);
    const std::size_t removed = trim.Run(wanted);
    ForgetSiblings();
    return removed;
}

void CTreeView::ContextMenuKey(const wxTreeItemId&)
{
}

namespace
{
CTreeView::PopupPresenter& Presenter()
{
    static CTreeView::PopupPresenter presenter;
    return presenter;
}
} // namespace

CTreeView::PopupPresenter CTreeView::SetPopupPresenter(PopupPresenter presenter)
{
    PopupPresenter previous = std::move(Presenter());
    Presenter() = std::move(presenter);
    return previous;
}

int CTreeView::PopupMenuAt(wxMenu& menu, const wxPoint& point)
{
    return Presenter() ? Presenter()(*m_tree, menu, point) : m_tree->GetPopupMenuSelectionFromUser(menu, point);
}

bool CTreeView::IsHiddenRoot(const wxTreeItemId& item) const
{
    return item.IsOk() && item == m_tree->GetRootItem() && m_tree->HasFlag(wxTR_HIDE_ROOT);
}

void CTreeView::OnTreeKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The control would open, close or activate its hidden top item (which it may not).
    const wxTreeItemId current = m_tree->GetFocusedItem();
    if ((!current.IsOk() || IsHiddenRoot(current)) && ActsOnItem(key))
        return;
    if (event.GetEventType() == wxEVT_KEY_DOWN &&
        (key == WXK_MENU || key == WXK_WINDOWS_MENU || (key == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT)))
    {
        const wxTreeItemId selected = m_tree->GetSelection();
        if (selected.IsOk() && !IsHiddenRoot(selected))
            ContextMenuKey(selected);
        return;
    }
    // The control's own * would open every item below without a bound; handled here, the
    // control does nothing more with the key (the keypad's * as it goes down, the character *
    // as it is typed).
    if (key != '*' && key != WXK_MULTIPLY && key != WXK_NUMPAD_MULTIPLY)
    {
        event.Skip();
        return;
    }
    ExpandAll(m_tree->GetSelection());
}

bool CTreeView::ExpandAll(const wxTreeItemId& item)
{
    if (m_tree == nullptr || !item.IsOk())
        return true;
    wxBusyCursor wait;
    // One action: its openings share the bound, and the control is laid out once at the end.
    wxWindowUpdateLocker frozen(m_tree);
    const std::size_t allowance = m_tree->GetAllowance();
    ThreeDObjectTreeExpandAll expand(
        *this,
        [this](TreeItem open, std::size_t) {
            const wxTreeItemId opened = ItemOf(open);
            if (m_tree->IsExpanded(opened) || IsHiddenRoot(opened))
                return std::size_t(0);
            const std::size_t before = m_tree->GetAllowance();
            m_tree->Expand(opened);
            return before - m_tree->GetAllowance();
        },
        allowance);
    const bool whole = expand.Run(Item(item));
    if (!whole)
        NoteCut();
    return whole;
}

wxTreeItemId CTreeView::AppendItem(const wxTreeItemId& parent, const std::string& text, int code, bool opens)
{
    const wxString label = wxString::FromUTF8(text);
    const wxTreeItemId id = parent.IsOk() ? m_tree->AppendItem(parent, label, -1, -1, new CodeData(code, m_clock))
                                          : m_tree->AddRoot(label, -1, -1, new CodeData(code, m_clock));
    if (opens)
        m_tree->SetItemHasChildren(id, true);
    return id;
}

void CTreeView::SetCode(const wxTreeItemId& item, int code)
{
    if (auto* data = dynamic_cast<CodeData*>(m_tree->GetItemData(item)))
        data->Code = code;
    else
        m_tree->SetItemData(item, new CodeData(code, m_clock));
}

wxTreeItemId CTreeView::FindChild(const wxTreeItemId& parent, int code) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_tree->GetNextChild(parent, cookie))
        if (CodeOf(child) == code)
            return child;
    return wxTreeItemId();
}

void CTreeView::OpenFilled(const wxTreeItemId& item)
{
    m_fillOnExpand = false;
    m_tree->Expand(item);
    m_fillOnExpand = true;
}

wxTreeItemId CTreeView::Descend(const wxTreeItemId& from, const std::vector<int>& codes, bool open)
{
    if (m_tree == nullptr || !from.IsOk())
        return wxTreeItemId();
    wxBusyCursor wait;
    // Down the path, each item given the children it lacks (its children only: the way down
    // costs the children of the items on it, not what lies below them), all within one budget.
    std::size_t budget = MaxInsertedItems;
    wxTreeItemId current = from;
    for (int code : codes)
    {
        wxTreeItemId next = FindChild(current, code);
        if (!next.IsOk())
        {
            budget -= FillWithin(current, budget, false,
                                 [&](std::size_t allowance) { return FillChildren(current, allowance); });
            next = FindChild(current, code);
        }
        if (!next.IsOk())
            return wxTreeItemId();
        if (open && !IsHiddenRoot(current))
            OpenFilled(current);
        current = next;
    }
    m_budgetLeft = budget;
    return current;
}

wxTreeItemId CTreeView::Reveal(const wxTreeItemId& from, const std::vector<int>& codes)
{
    const wxTreeItemId current = Descend(from, codes, true);
    if (!current.IsOk())
        return current;
    m_tree->SelectItem(current);
    // The item found shows its children, one level ahead as an opened item does.
    if (m_tree->GetChildrenCount(current, false) == 0)
        FillWithin(current, m_budgetLeft, false,
                   [&](std::size_t allowance) { return FillChildren(current, allowance); });
    m_tree->EnsureVisible(current);
#ifdef wxHAS_GENERIC_TREECTRL
    // The generic control scrolls an item into view up and down only: a deep item's label is
    // brought into view across as well.
    wxRect rect;
    int unitX = 0, unitY = 0, startX = 0, startY = 0;
    m_tree->GetScrollPixelsPerUnit(&unitX, &unitY);
    m_tree->GetViewStart(&startX, &startY);
    const int width = m_tree->GetClientSize().GetWidth();
    if (unitX > 0 && m_tree->GetBoundingRect(current, rect, true) && (rect.GetLeft() < 0 || rect.GetRight() > width))
        m_tree->Scroll(std::max(0, startX + (rect.GetLeft() - width / 4) / unitX), -1);
#endif
    return current;
}

void CTreeView::SetStandingNotice(const std::string& text)
{
    m_standing = text;
    ShowNotices();
}

void CTreeView::NoteCut()
{
    if (m_filling > 0)
        m_leftOut = true;
    else
        ShowCut();
}

void CTreeView::ShowCut()
{
    const bool bulk = m_tree != nullptr && m_tree->InBulk();
    if (m_tree != nullptr)
        m_tree->SpendAll();
    m_cut = bulk ? BulkCutText : CutText;
    ShowNotices();
}

void CTreeView::ShowNotices()
{
    if (m_pane == nullptr)
        return;
    std::vector<std::string> lines;
    if (!m_standing.empty())
        lines.push_back(m_standing);
    if (!m_cut.empty())
        lines.push_back(m_cut);
    if (!m_closed.empty())
        lines.push_back(m_closed);
    m_pane->GetBar()->SetLines(lines);
}

wxString CTreeView::GetNotice() const
{
    return m_pane != nullptr ? m_pane->GetBar()->GetText() : wxString();
}

void CTreeView::ForgetSiblings()
{
    m_lastSibling = wxTreeItemId();
    m_lastParent = wxTreeItemId();
    m_lastCookie = nullptr;
}

TreeItem CTreeView::GetRootItem() const
{
    return Item(m_tree->GetRootItem());
}

TreeItem CTreeView::InsertItem(TreeItem parent, const std::string& text, int id)
{
    return Item(m_tree->AppendItem(ItemOf(parent), wxString::FromUTF8(CodePage1252::ToUtf8(text)), -1, -1,
                                   new CodeData(id, m_clock)));
}

TreeItem CTreeView::InsertItemBefore(TreeItem parent, TreeItem before, const std::string& text, int id)
{
    ForgetSiblings();
    const wxTreeItemId previous = m_tree->GetPrevSibling(ItemOf(before));
    const wxString label = wxString::FromUTF8(CodePage1252::ToUtf8(text));
    if (previous.IsOk())
        return Item(m_tree->InsertItem(ItemOf(parent), previous, label, -1, -1, new CodeData(id, m_clock)));
    return Item(m_tree->PrependItem(ItemOf(parent), label, -1, -1, new CodeData(id, m_clock)));
}

void CTreeView::DeleteItem(TreeItem item)
{
    ForgetSiblings();
    m_tree->Delete(ItemOf(item));
}

int CTreeView::GetItemId(TreeItem item) const
{
    return CodeOf(ItemOf(item)).value_or(-1);
}

TreeItem CTreeView::GetParentItem(TreeItem item) const
{
    return Item(m_tree->GetItemParent(ItemOf(item)));
}

TreeItem CTreeView::GetFirstChildItem(TreeItem item) const
{
    wxTreeItemIdValue cookie;
    return Item(m_tree->GetFirstChild(ItemOf(item), cookie));
}

TreeItem CTreeView::GetNextSiblingItem(TreeItem item) const
{
    // The walk asks for the siblings of one parent in order: the position of the last answer
    // makes the next one a step instead of a search among the parent's children.
    const wxTreeItemId current = ItemOf(item);
    if (!(current == m_lastSibling) || !m_lastParent.IsOk())
    {
        m_lastParent = m_tree->GetItemParent(current);
        if (!m_lastParent.IsOk())
            return TreeItem();
        wxTreeItemId child = m_tree->GetFirstChild(m_lastParent, m_lastCookie);
        while (child.IsOk() && !(child == current))
            child = m_tree->GetNextChild(m_lastParent, m_lastCookie);
        if (!child.IsOk())
            return TreeItem();
    }
    m_lastSibling = m_tree->GetNextChild(m_lastParent, m_lastCookie);
    if (!m_lastSibling.IsOk())
        m_lastParent = wxTreeItemId();
    return Item(m_lastSibling);
}

bool CTreeView::ItemHasChildren(TreeItem item) const
{
    return m_tree->GetChildrenCount(ItemOf(item), false) > 0;
}

bool CTreeView::ItemOpens(TreeItem item) const
{
    return m_tree->ItemHasChildren(ItemOf(item));
}

void CTreeView::SetItemOpens(TreeItem item, bool opens)
{
    m_tree->SetItemHasChildren(ItemOf(item), opens);
}
