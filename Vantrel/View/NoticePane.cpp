/*
 * Stacks the notice bar over one control in a vertical sizer, passing the pane's focus to the
 * control.
 */
#include "Vantrel/View/NoticePane.h"

#include <wx/sizer.h>

#include "Vantrel/View/NoticeBar.h"

CNoticePane::CNoticePane(wxWindow* parent) : wxWindow(parent, wxID_ANY)
{
    m_bar = new CNoticeBar(this, {});
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_bar, 0, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        // Until SetControl runs, the focus event goes on as usual.
        if (m_control != nullptr)
            m_control->SetFocus();
        else
            event.Skip();
    });
}

void CNoticePane::SetControl(wxWindow* control)
{
    m_control = control;
    GetSizer()->Add(control, 1, wxEXPAND);
    Layout();
}
