/*
 * Shows a DatEntryList as a virtual report list: the control holds only the row count, and asks
 * for each visible cell's text through OnGetItemText, which converts it from code page 1252 to
 * UTF-8. The columns come from the list's column table. Reload resets the count after the rows
 * change, and FitColumns widens columns to their longest text.
 */
#include "Vantrel/View/DatEntryListCtrl.h"

#include <algorithm>

#include "Vantrel/Rows/DatEntryList.h"
#include "Vantrel/Text/CodePage1252.h"

CDatEntryListCtrl::CDatEntryListCtrl(wxWindow* parent, std::shared_ptr<const DatEntryList> list)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
      m_list(list ? std::move(list)
                  : std::make_shared<const DatEntryList>(Velmo::Util::CountedPointer<Velmo::Papy::DatFile>()))
{
    for (int column = 0; column < DatEntryList::ColumnCount; ++column)
        AppendColumn(DatEntryList::Columns[column].Heading, wxLIST_FORMAT_LEFT,
                     FromDIP(DatEntryList::Columns[column].Width));
    Reload();
    FitColumns();
}

void CDatEntryListCtrl::FitColumns()
{
    // The text's extent and room for the cell's margins and the heading's sort arrow.
    const int margin = GetTextExtent("WW").GetWidth() + FromDIP(12);
    for (int column = 0; column < DatEntryList::ColumnCount; ++column)
    {
        const wxString widest = wxString::FromUTF8(CodePage1252::ToUtf8(m_list->GetWidestText(column)));
        const int least = FromDIP(DatEntryList::Columns[column].Width);
        // Never narrower than the table width: if the widest text measures 150 and the margin 40,
        // a column of least width 120 becomes 190.
        SetColumnWidth(column, std::max(least, GetTextExtent(widest).GetWidth() + margin));
    }
    // The headings are drawn anew with the rows, not at the next idle time.
    for (wxWindow* child : GetChildren())
        child->Refresh();
}

void CDatEntryListCtrl::Reload()
{
    SetItemCount(m_list->GetRowCount());
    // With no rows, the range would end at -1, so nothing is refreshed.
    if (m_list->GetRowCount() > 0)
        RefreshItems(0, m_list->GetRowCount() - 1);
}

wxString CDatEntryListCtrl::OnGetItemText(long item, long column) const
{
    // Indexes outside the rows or columns give an empty cell instead of reaching the list.
    if (item < 0 || item >= m_list->GetRowCount() || column < 0 || column >= DatEntryList::ColumnCount)
        return wxString();
    return wxString::FromUTF8(CodePage1252::ToUtf8(m_list->GetText(int(item), int(column))));
}
