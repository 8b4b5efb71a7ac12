#include "Vantrel/Dialogs/ReportDlg.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Vantrel/Dialogs/ScreenFit.h"
#include "Vantrel/Text/ReportLines.h"

CReportDlg::CReportDlg(wxWindow* parent, const wxString& caption, const std::string& text)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
#if defined(__WXGTK__)
    // Shown at once, at its size, not laid out at one pixel while the window manager's
    // decorations are awaited (as the main window, CMainFrame).
    m_deferShow = false;
#endif
    const wxRect area = ScreenFit::WorkArea(parent);
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* message = new wxBoxSizer(wxHORIZONTAL);
    message->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
                 0, wxALL, 10);
    auto* summary = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(ReportLines::Shorten(text)));
    summary->Wrap(std::min(720, area.GetWidth() * 4 / 5));
    message->Add(summary, 1, wxALL, 10);
    top->Add(message, 0, wxEXPAND);

    m_details = new wxCollapsiblePane(this, wxID_ANY, "&Details", wxDefaultPosition, wxDefaultSize,
                                      wxCP_DEFAULT_STYLE | wxCP_NO_TLW_RESIZE);
    wxWindow* pane = m_details->GetPane();
    m_text = new wxTextCtrl(pane, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    m_text->SetMinSize(wxSize(std::min(720, area.GetWidth() * 4 / 5), 320));
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    paneSizer->Add(m_text, 1, wxEXPAND);
    pane->SetSizer(paneSizer);
    top->Add(m_details, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    top->Add(CreateSeparatedButtonSizer(wxOK), 0, wxEXPAND | wxALL, 10);
    SetSizer(top);
    SetEscapeId(wxID_OK);
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->SetFocus();
    m_details->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, &CReportDlg::OnDetails, this);
    FitScreen();
}

void CReportDlg::Show(const wxString& caption, const std::string& text)
{
    CReportDlg dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, caption, text);
    dialog.ShowModal();
}

void CReportDlg::OnDetails(wxCollapsiblePaneEvent&)
{
    FitScreen();
}

void CReportDlg::FitScreen()
{
    // What the screen's work area leaves inside the window manager's frame.
    const wxSize room = ScreenFit::Room(*this);
    // The text takes what the screen leaves of its height, up to 320 pixels.
    const int width = m_text->GetMinSize().GetWidth();
    m_text->SetMinSize(wxSize(width, 0));
    const int left = room.GetHeight() - GetSizer()->ComputeFittingClientSize(this).GetHeight() - 20;
    m_text->SetMinSize(wxSize(width, std::clamp(left, 60, 320)));
    m_details->GetPane()->Layout();
    Layout();
    const wxSize best = GetSizer()->ComputeFittingClientSize(this);
    const wxSize inside(std::min(best.GetWidth(), room.GetWidth()), std::min(best.GetHeight(), room.GetHeight()));
    // The least size the user may give it is set once, before the box is shown: a window
    // manager applies a new one at once, over a new size asked for meanwhile.
    const bool shown = IsShown();
    if (!shown)
        SetMinSize(wxDefaultSize);
    // Whole on the screen with its frame, over the parent where it fits; size and place asked
    // for together.
    ScreenFit::Fit(*this, inside);
    if (!shown)
        SetMinSize(wxSize(std::min(GetSize().GetWidth(), 320), std::min(GetSize().GetHeight(), 200)));
    Layout();
}

bool CReportDlg::Layout()
{
    // Never laid out smaller than its least size: a window manager grows the box to the size
    // asked for in its own time, and meanwhile the opened details would be squeezed to nothing
    // (what does not fit yet is cut off until then).
    wxSizer* sizer = GetSizer();
    if (sizer == nullptr)
        return wxDialog::Layout();
    const wxSize client = GetClientSize();
    const wxSize least = sizer->GetMinSize();
    sizer->SetDimension(wxPoint(0, 0),
                        wxSize(std::max(client.GetWidth(), least.GetWidth()), std::max(client.GetHeight(), least.GetHeight())));
    return true;
}
