/*
 * Shows a subclass's rows for a code in a CFieldList that takes UTF-8 text. OnUpdate asks the
 * subclass whether the code changes the list, gathers its rows under CCatchPattern, then hands
 * them to the list from the top row.
 */
#include "Vantrel/View/HintListView.h"

#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/View/FieldList.h"
#include "Vantrel/View/TrkUpdateHint.h"

wxIMPLEMENT_ABSTRACT_CLASS(CHintListView, CVantrelView);

wxWindow* CHintListView::CreatePane(wxWindow* parent)
{
    m_list = new CFieldList(parent, CFieldList::Texts::Utf8);
    return m_list;
}

void CHintListView::OnUpdate(wxView*, wxObject* hint)
{
    const int code = CTrkUpdateHint::CodeOf(hint);
    std::vector<TrkRow> rows;
    bool changes = false;
    CCatchPattern::Run([&] {
        changes = Changes(code);
        if (changes)
            AddRows(code, rows);
    });
    // If Changes returned false or threw, the list stays as it was. If AddRows throws partway, the
    // rows gathered so far are shown.
    if (!changes)
        return;
    std::vector<CFieldList::Row> shown;
    shown.reserve(rows.size());
    for (TrkRow& row : rows)
        shown.push_back({std::move(row.Field), std::move(row.Value)});
    m_list->SetRows(std::move(shown));
}

std::vector<TrkRow> CHintListView::GetRows() const
{
    std::vector<TrkRow> rows;
    // The rows are read back from the list, label and value per row.
    for (int i = 0; i < m_list->GetRowCount(); ++i)
        rows.push_back({m_list->GetLabel(i), m_list->GetValue(i)});
    return rows;
}
