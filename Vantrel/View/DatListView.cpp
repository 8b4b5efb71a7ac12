/*
 * Builds the DAT pane: a shared DatEntryList shown by a CDatEntryListCtrl, with heading clicks,
 * row activation, Refresh and Open Track bound to the view. Each update lists the document's file
 * anew into the same list object, then reloads the control and refits its columns. Activation and
 * Refresh ask the document to follow changes on disk. Rows are opened by the entry's relative
 * name.
 */
#include "Vantrel/View/DatListView.h"

#include <wx/event.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Doc/DatDoc.h"
#include "Vantrel/Frame/CommandBinding.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/View/DatEntryListCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDatListView, CVantrelView);

wxWindow* CDatListView::CreatePane(wxWindow* parent)
{
    // The control shares this object; updates assign into it rather than replacing the pointer, so
    // the control sees the new rows.
    m_list = std::make_shared<DatEntryList>(CDatDoc::File());
    m_control = new CDatEntryListCtrl(parent, m_list);
    // Bound with the view as the handler: the binding goes with the view.
    m_control->Bind(wxEVT_LIST_COL_CLICK, &CDatListView::OnColumnClick, this);
    m_control->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CDatListView::OnItemActivated, this);
    // Refresh (F5, a key of the window whatever has the focus) lists a DAT changed on disk anew.
    BindCommand(*this, ID_REFRESH, [this](wxCommandEvent&) { Follow(); });
    // Open Track is enabled only when the document is a CDatDoc whose factory is set.
    BindCommand(*this, ID_OPEN_TRACK, [this](wxCommandEvent&) { OpenTrack(); }, [this](wxUpdateUIEvent& event) {
        auto* document = dynamic_cast<CDatDoc*>(GetDocument());
        event.Enable(document != nullptr && document->GetFactory().Get() != nullptr);
    });
    return m_control;
}

void CDatListView::OnInitialUpdate()
{
    OnUpdate(nullptr, nullptr);
}

void CDatListView::OnUpdate(wxView*, wxObject*)
{
    auto* document = dynamic_cast<CDatDoc*>(GetDocument());
    if (document == nullptr || m_control == nullptr)
        return;
    wxBusyCursor wait;
    // A failing relist is reported by CCatchPattern::Run and leaves the list as it was; the
    // control is reloaded either way.
    CCatchPattern::Run([&] { *m_list = m_list->ListAnew(document->GetFile()); });
    m_control->Reload();
    m_control->FitColumns();
}

void CDatListView::OnActivateView(bool activate, wxView*, wxView*)
{
    // Deactivation does nothing.
    if (activate)
        Follow();
}

void CDatListView::Follow()
{
    if (auto* document = dynamic_cast<CDatDoc*>(GetDocument()))
        document->Follow();
}

void CDatListView::OnColumnClick(wxListEvent& event)
{
    ClickColumn(event.GetColumn());
}

void CDatListView::OnItemActivated(wxListEvent& event)
{
    OpenRow(event.GetIndex());
}

void CDatListView::ClickColumn(int column)
{
    // Column numbers outside the table are ignored.
    if (column < 0 || column >= DatEntryList::ColumnCount)
        return;
    CCatchPattern::Run([&] { m_list->ClickColumn(column); });
    // Only the order changes, not the texts, so the widths are not refitted.
    m_control->Reload();
}

wxDocument* CDatListView::OpenRow(long row)
{
    auto* document = dynamic_cast<CDatDoc*>(GetDocument());
    // Returns null without a CDatDoc, a row in range or a listed DAT.
    if (document == nullptr || row < 0 || row >= m_list->GetRowCount() || !m_list->GetDat())
        return nullptr;
    // By its name: the DAT may have changed since it was listed.
    std::string relative;
    // A name that cannot be formed is reported by Run, and nothing is opened.
    if (!CCatchPattern::Run([&] { relative = DatEntryRelativeName(*m_list->GetDat(), m_list->GetEntry(int(row))); }))
        return nullptr;
    return document->OpenEntry(relative);
}

wxDocument* CDatListView::OpenTrack()
{
    auto* document = dynamic_cast<CDatDoc*>(GetDocument());
    return document != nullptr ? document->OpenTrack() : nullptr;
}
