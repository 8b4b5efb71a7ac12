/*
 * A virtual report list of label and value rows. SetRows replaces m_rows, resets the item count,
 * refits the first column and can restore the old scroll position and selection. The control then
 * asks OnGetItemText for only the cells it draws, so each row's text is converted when shown. A
 * key handler on the item window turns Return, F2, Menu and Shift+F10 into the list events a click
 * would send, aimed at the row GetCurrentRow picks.
 */
#include "Vantrel/View/FieldList.h"

#include <algorithm>

#include "Vantrel/Text/CodePage1252.h"

CFieldList::CFieldList(wxWindow* parent, Texts texts)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER),
      m_texts(texts)
{
    AppendColumn("Field", wxLIST_FORMAT_LEFT, 100);
    AppendColumn("Value", wxLIST_FORMAT_LEFT, 500);
    // Key events do not travel up to parents, so the handler goes on the child that has the focus
    // while rows are used, not on the list itself.
    GetItemWindow()->Bind(wxEVT_KEY_DOWN, &CFieldList::OnItemKey, this);
}

wxWindow* CFieldList::GetItemWindow() const
{
    // The child that is m_mainWin is found by comparing addresses. When no child matches, the list
    // itself is returned.
    for (wxWindow* child : GetChildren())
        if (static_cast<const void*>(child) == static_cast<const void*>(m_mainWin))
            return child;
    return const_cast<CFieldList*>(this);
}

int CFieldList::GetCurrentRow() const
{
    const long focused = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    // The focused row wins, else the first selected one. For example, with nothing focused and row
    // 3 selected, the result is 3. Any index outside 0..count-1 becomes -1.
    const long row = focused >= 0 ? focused : GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row >= 0 && row < GetItemCount() ? int(row) : -1;
}

void CFieldList::OnItemKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    const bool menu = ((key == WXK_MENU || key == WXK_WINDOWS_MENU) && modifiers == wxMOD_NONE) ||
                      (key == WXK_F10 && modifiers == wxMOD_SHIFT);
    const bool activate = (key == WXK_F2 || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && modifiers == wxMOD_NONE;
    const int row = GetCurrentRow();
    // Other keys, or a key with no current row, go on to the default handling (arrows, typing).
    if ((!menu && !activate) || row < 0)
    {
        event.Skip();
        return;
    }
    // The list's own handler processes the event, so code bound to the list (such as an activation
    // handler) runs as it does for the mouse.
    wxListEvent action(menu ? wxEVT_LIST_ITEM_RIGHT_CLICK : wxEVT_LIST_ITEM_ACTIVATED, GetId());
    action.SetEventObject(this);
    action.m_itemIndex = row;
    wxRect rect;
    // The point is the row's bottom left corner, so a handler that places a popup at the event's
    // point puts it under the row.
    if (GetItemRect(row, rect))
        action.m_pointDrag = rect.GetBottomLeft();
    GetEventHandler()->ProcessEvent(action);
}

void CFieldList::SetRows(std::vector<Row> rows, bool keepPosition)
{
    // Both are read before the rows change, because DeleteAllItems and SetItemCount lose them.
    // Without keepPosition the list starts at row 0 with no selection.
    const long top = keepPosition && GetItemCount() > 0 ? GetTopItem() : 0;
    const long current = keepPosition ? GetCurrentRow() : -1;
    m_rows = std::move(rows);
    if (GetItemCount() > 0)
        DeleteAllItems();
    const long count = long(m_rows.size());
    // A virtual list holds only a count. The texts come from OnGetItemText out of m_rows.
    SetItemCount(count);
    // Column 0 is refitted from the new labels, never narrower than 100.
    FitColumn(*this, 0, 100, m_rows.size(), [this](std::size_t row) { return OnGetItemText(long(row), 0); });
    if (top > 0 && count > 0)
    {
        // The page that ended below the old top first, then the top itself: it comes to stand
        // at the top again.
        EnsureVisible(std::min(count - 1, top + std::max(GetCountPerPage(), 1) - 1));
        EnsureVisible(std::min(count - 1, top));
    }
    // The selection comes back only if the old index still exists. A list that shrank from 10 rows
    // to 5 loses current row 7.
    if (current >= 0 && current < count)
        SetItemState(current, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    Refresh(false);
}

void CFieldList::Clear()
{
    SetRows({});
}

std::string CFieldList::GetLabel(int row) const
{
    return row >= 0 && std::size_t(row) < m_rows.size() ? m_rows[std::size_t(row)].Label : std::string();
}

std::string CFieldList::GetValue(int row) const
{
    return row >= 0 && std::size_t(row) < m_rows.size() ? m_rows[std::size_t(row)].Value : std::string();
}

wxString CFieldList::OnGetItemText(long item, long column) const
{
    // An index outside m_rows gives an empty cell instead of reading out of bounds.
    if (item < 0 || std::size_t(item) >= m_rows.size())
        return wxString();
    const Row& row = m_rows[std::size_t(item)];
    // Column 0 shows the label; any other column shows the value.
    const std::string& text = column == 0 ? row.Label : row.Value;
    // Rows in code page 1252 are converted to UTF-8 only here, one cell at a time.
    return wxString::FromUTF8(m_texts == Texts::Utf8 ? text : CodePage1252::ToUtf8(text));
}

void CFieldList::FitColumn(wxListCtrl& list, int column, int least, std::size_t count,
                           const std::function<wxString(std::size_t)>& text)
{
    // Only the first 1000 rows are measured, so a list of 5000 rows costs the same as one of 1000.
    constexpr std::size_t MeasuredRows = 1000;
    int widest = least;
    for (std::size_t row = 0; row < std::min(count, MeasuredRows); ++row)
        widest = std::max(widest, list.GetTextExtent(text(row)).GetWidth() + list.FromDIP(16));
    // The width is set only when it changes.
    if (list.GetColumnWidth(column) != widest)
        list.SetColumnWidth(column, widest);
}
