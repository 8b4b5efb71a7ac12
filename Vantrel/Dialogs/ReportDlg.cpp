#include "Vantrel/Dialogs/ReportDlg.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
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
    m_lines = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL);
    m_summary = new wxStaticText(m_lines, wxID_ANY, wxString::FromUTF8(ReportLines::Shorten(text)));
    m_summary->Wrap(std::min(720, area.GetWidth() * 4 / 5));
    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(m_summary);
    m_lines->SetSizer(lines);
    m_lines->SetScrollRate(m_summary->GetCharWidth(), m_summary->GetCharHeight());
    message->Add(m_lines, 1, wxALL, 10);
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
    // The first lines and the details share what the screen leaves of its height once the
    // rest of the box (the buttons, Details' own line, the margins) has its room: the details
    // take up to 320 pixels, and at least half when the lines would leave them less, but never
    // the lines' first four. The lines take what the icon leaves of the width; what they cannot
    // show scrolls, and each scroll bar takes room from the other direction.
    const wxSize lines = m_summary->GetBestSize();
    const int width = m_text->GetMinSize().GetWidth();
    m_text->SetMinSize(wxSize(width, 0));
    m_lines->SetMinSize(wxSize(0, 0));
    const int left = std::max(0, room.GetHeight() - GetSizer()->ComputeFittingClientSize(this).GetHeight() - 20);
    const int across = std::max(0, room.GetWidth() - m_lines->GetContainingSizer()->CalcMin().GetWidth());
    const int vertical = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_lines));
    const int horizontal = std::max(0, wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, m_lines));
    const int needed = lines.GetHeight() + (lines.GetWidth() > across ? horizontal : 0);
    const int least = std::min(needed, 4 * m_summary->GetCharHeight());
    const bool open = m_details->IsExpanded();
    const int details = std::max(0, std::min(320, std::max(left - needed, std::min(left / 2, left - least))));
    const int down = std::max(0, left - (open ? details : 0));
    m_text->SetMinSize(wxSize(width, open ? details : std::clamp(left, 60, 320)));
    const bool tall = needed > down;
    const bool wide = lines.GetWidth() + (tall ? vertical : 0) > across;
    m_lines->SetMinSize(wxSize(std::min(lines.GetWidth() + (tall ? vertical : 0), across),
                               std::min(lines.GetHeight() + (wide ? horizontal : 0), down)));
    m_lines->FitInside();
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
