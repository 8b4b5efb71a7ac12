/*
 * Makes the hexadecimal dump window the view's pane and passes the dump's movement commands and
 * Refresh on to it. CreatePane builds the canvas over the document seen as a CSubDoc and binds the
 * commands on the view. Each update lays the canvas out again, and the initial update also moves
 * it to the start. The destructor cuts the canvas loose from the document while the canvas is
 * still the pane.
 */
#include "Vantrel/View/BinView.h"

#include "Vantrel/Doc/SubDoc.h"
#include "Vantrel/Frame/CommandBinding.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/View/BinCanvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBinView, CVantrelView);

CBinView::~CBinView()
{
    // The window goes with the frame, perhaps after the document: it must not read it again.
    if (m_canvas != nullptr && GetPane() == m_canvas)
        m_canvas->ForgetDocument();
}

wxWindow* CBinView::CreatePane(wxWindow* parent)
{
    m_canvas = new CBinCanvas(parent, dynamic_cast<CSubDoc*>(GetDocument()));
    // All four movement commands share one handler, which tells them apart by their ids.
    for (int command : {ID_HEX_END, ID_HEX_HOME, ID_HEX_PAGE_DOWN, ID_HEX_PAGE_UP})
        BindCommand(*this, command, [this](wxCommandEvent& event) { OnCommand(event); });
    // Refresh does nothing when the document is not a CSubDoc.
    BindCommand(*this, ID_REFRESH, [this](wxCommandEvent&) {
        if (auto* document = dynamic_cast<CSubDoc*>(GetDocument()))
            document->ReadAnew();
    });
    return m_canvas;
}

void CBinView::OnInitialUpdate()
{
    // No null check here, unlike OnUpdate: this relies on CreatePane having set m_canvas before
    // the initial update.
    m_canvas->UpdateLayout();
    m_canvas->Home();
}

void CBinView::OnUpdate(wxView*, wxObject*)
{
    if (m_canvas != nullptr)
        m_canvas->UpdateLayout();
}

void CBinView::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ID_HEX_HOME:
        m_canvas->Home();
        break;
    case ID_HEX_END:
        m_canvas->End();
        break;
    case ID_HEX_PAGE_UP:
        m_canvas->PageUp();
        break;
    case ID_HEX_PAGE_DOWN:
        m_canvas->PageDown();
        break;
    }
}
