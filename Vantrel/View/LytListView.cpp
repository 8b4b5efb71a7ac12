/*
 * The field pane of a layout window, with the value edited in place. OnUpdate ends any open edit,
 * switches the document's editor to the control a positive hint names, and Rebuild lists that
 * control's rows. StartEdit opens one shared CInPlaceEdit over a value cell. Its taker calls
 * EndEdit, which writes through the document, closes the editor and sends a CLytHint so that every
 * pane lists the file again.
 */
#include "Vantrel/View/LytListView.h"

#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Doc/LytDoc.h"
#include "Vantrel/Rows/LytFieldRows.h"
#include "Vantrel/View/FieldList.h"
#include "Vantrel/View/InPlaceEdit.h"
#include "Vantrel/View/LytHint.h"

wxIMPLEMENT_DYNAMIC_CLASS(CLytListView, CVantrelView);

CLytListView::~CLytListView()
{
    // No edit outlives the view: its text would go to a document that may be gone.
    if (m_edit)
        m_edit->Close();
}

wxWindow* CLytListView::CreatePane(wxWindow* parent)
{
    m_list = new CFieldList(parent);
    // The two columns are given the layout's own headings and widths in place of the ones
    // CFieldList appended.
    const std::pair<const char*, int> columns[] = {{LytFieldColumns::FieldHeading, LytFieldColumns::FieldWidth},
                                                   {LytFieldColumns::ValueHeading, LytFieldColumns::ValueWidth}};
    for (int column = 0; column < 2; ++column)
    {
        wxListItem heading;
        heading.SetText(columns[column].first);
        heading.SetWidth(columns[column].second);
        m_list->SetColumn(column, heading);
    }
    // Bound with this view as the handler, so that the binding goes with the view.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CLytListView::OnActivated, this);
    return m_list;
}

CLytDoc* CLytListView::GetLytDocument() const
{
    // This is null when the view has no document or one of another kind.
    return dynamic_cast<CLytDoc*>(GetDocument());
}

int CLytListView::GetShownControl() const
{
    CLytDoc* document = GetLytDocument();
    return document != nullptr ? document->GetEditor().GetShownControl() : -1;
}

void CLytListView::OnUpdate(wxView*, wxObject* hint)
{
    CLytDoc* document = GetLytDocument();
    if (document == nullptr || m_list == nullptr)
        return;
    // The rows are about to change under an open editor: it ends first (a refused text goes:
    // the message said why).
    if (m_edit && m_edit->IsOpen() && !CEditInProgress::End())
        m_edit->Close();
    const int number = CLytHint::Of(hint);
    CCatchPattern::Run([&] {
        // A hint of 0 or less keeps the shown control. The list is built again either way.
        if (number > 0)
            document->GetEditor().Show(LytEditor::ControlOfHint(number));
    });
    Rebuild();
}

void CLytListView::Rebuild()
{
    std::vector<LytFieldRow> rows;
    // If GetRows throws, rows stays empty and the list is emptied. This runs only after OnUpdate
    // has checked the document.
    CCatchPattern::Run([&] { rows = GetLytDocument()->GetEditor().GetRows(); });
    std::vector<CFieldList::Row> shown;
    for (LytFieldRow& row : rows)
        shown.push_back({std::move(row.Label), std::move(row.Value)});
    // The same control listed again (after an edit) keeps its scrolling and its selected row.
    const int control = GetShownControl();
    // Listing the same control again (for example control 3 after an edit in it) keeps the scroll
    // position and the selected row. A different control starts from the top.
    m_list->SetRows(std::move(shown), control == m_listed);
    m_listed = control;
}

std::vector<std::pair<std::string, std::string>> CLytListView::GetRows() const
{
    std::vector<std::pair<std::string, std::string>> rows;
    // The texts are read through the list, so they come back converted to UTF-8.
    for (int row = 0; m_list != nullptr && row < m_list->GetItemCount(); ++row)
        rows.emplace_back(m_list->GetItemText(row, 0).utf8_string(), m_list->GetItemText(row, 1).utf8_string());
    return rows;
}

void CLytListView::OnActivated(wxListEvent& event)
{
    StartEdit(int(event.GetIndex()));
}

bool CLytListView::StartEdit(int row)
{
    // End is false when an edit open elsewhere refuses its text. This edit then does not open.
    if (m_list == nullptr || row < 0 || row >= m_list->GetRowCount() || !CEditInProgress::End())
        return false;
    // Ending an edit may have built the list again.
    if (row >= m_list->GetRowCount())
        return false;
    const long state = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    // The row becomes the current row, as a click would make it.
    m_list->SetItemState(row, state, state);
    // The row is scrolled into view before its cell is measured.
    m_list->EnsureVisible(row);
    wxRect cell;
    if (!m_list->GetSubItemRect(row, 1, cell))
        return false;
    wxWindow* items = m_list->GetItemWindow();
    // The cell is in the list's coordinates, but the editor is a child of the item window, so it
    // is converted through screen coordinates.
    cell.SetPosition(items->ScreenToClient(m_list->ClientToScreen(cell.GetPosition())));
    if (!m_edit)
        m_edit = new CInPlaceEdit(m_list);
    // The taker holds the row number it was opened on. The destructor closes the editor so that
    // the taker never outlives the view.
    return m_edit->Open(items, cell, m_list->GetItemText(row, 1),
                        [this, row](const std::string& text) { return EndEdit(row, text); });
}

wxTextCtrl* CLytListView::GetEditor() const
{
    return m_edit && m_edit->IsOpen() ? m_edit.get() : nullptr;
}

bool CLytListView::EndEdit(int row, const std::string& text)
{
    CLytDoc* document = GetLytDocument();
    // With no document the text is reported as taken, so the editor closes without writing.
    if (document == nullptr)
        return true;
    LytEditor::Typed result = LytEditor::Typed::Unchanged;
    // If the write throws, Run fails and false keeps the editor open with the text.
    if (!CCatchPattern::Run([&] { result = document->EditShown(row, text); }))
        return false;
    if (result == LytEditor::Typed::Refused)
    {
        CCatchPattern::ShowMessage(document->GetEditor().GetRefusal());
        return false;
    }
    // Closed before the rows are built again.
    if (m_edit)
        m_edit->Close();
    // An unchanged value sends nothing and the list stays as it is.
    if (result == LytEditor::Typed::Written)
    {
        CLytHint update(LytEditor::HintOf(document->GetEditor().GetShownControl()));
        // A null sender reaches every view, including the tree, which updates its names on any
        // sender but itself.
        document->UpdateAllViews(nullptr, &update);
    }
    return true;
}
