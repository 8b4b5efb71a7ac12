#include "Vantrel/View/NoticeBar.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Vantrel/Text/CodePage1252.h"

namespace
{
// The cross: drawn, clicked, never focused.
class CloseCross : public wxWindow
{
public:
    CloseCross(wxWindow* parent, std::function<void()> onClick)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, parent->FromDIP(wxSize(16, 16))), m_onClick(std::move(onClick))
    {
        SetToolTip("Close");
        SetCursor(wxCursor(wxCURSOR_HAND));
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            const wxSize size = GetClientSize();
            const int margin = size.GetWidth() / 4;
            dc.SetPen(wxPen(GetForegroundColour(), FromDIP(2)));
            dc.DrawLine(margin, margin, size.GetWidth() - margin, size.GetHeight() - margin);
            dc.DrawLine(size.GetWidth() - margin, margin, margin, size.GetHeight() - margin);
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
            // Run after the click: the bar may go with what the function does.
            CallAfter([this] { m_onClick(); });
        });
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    std::function<void()> m_onClick;
};
} // namespace

CNoticeBar::CNoticeBar(wxWindow* parent, std::function<void()> onClose)
    : wxWindow(parent, wxID_ANY), m_onClose(std::move(onClose))
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    m_text = new wxStaticText(this, wxID_ANY, wxString());
    m_text->SetForegroundColour(GetForegroundColour());
    m_close = new CloseCross(this, [this] {
        SetLines({});
        if (m_onClose)
            m_onClose();
    });
    m_close->SetForegroundColour(GetForegroundColour());
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_text, 1, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(6));
    sizer->Add(m_close, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(6));
    SetSizer(sizer);
    Bind(wxEVT_SIZE, &CNoticeBar::OnSize, this);
    // The pane's height bounds the bar's (bound with the bar as the handler, which unbinds it
    // when the bar goes).
    parent->Bind(wxEVT_SIZE, &CNoticeBar::OnSize, this);
    Hide();
}

void CNoticeBar::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // After the size is settled: the lines' height may change the pane's layout.
    CallAfter([this] { Wrap(); });
}

void CNoticeBar::Wrap()
{
    const int width = GetClientSize().GetWidth() - m_close->GetSize().GetWidth() - FromDIP(24);
    const int paneHeight = GetParent()->GetClientSize().GetHeight();
    if (width <= 0 || (width == m_wrapWidth && paneHeight == m_wrapHeight))
        return;
    m_wrapWidth = width;
    m_wrapHeight = paneHeight;
    const int height = m_text->GetBestSize().GetHeight();
    // Each notice wrapped on its own.
    std::vector<wxArrayString> notices;
    std::size_t total = 0;
    for (const wxString& notice : wxSplit(m_shown, '\n', '\0'))
    {
        m_text->SetLabelText(notice);
        m_text->Wrap(width);
        notices.push_back(wxSplit(m_text->GetLabelText(), '\n', '\0'));
        total += notices.back().size();
    }
    // A third of the pane, less the margins, and no more than MaxLines lines.
    const int lineHeight = std::max(1, m_text->GetCharHeight());
    const std::size_t most = std::size_t(std::clamp((paneHeight / 3 - FromDIP(12)) / lineHeight, 1, MaxLines));
    wxArrayString lines;
    if (total <= most)
        for (const wxArrayString& notice : notices)
            WX_APPEND_ARRAY(lines, notice);
    else
    {
        // Cut short: each notice begins a line while there are lines, the first ones take the
        // lines left over, and a notice cut ends in an ellipsis.
        wxClientDC dc(m_text);
        dc.SetFont(m_text->GetFont());
        const wxString mark = wxString::FromUTF8("\u2026");
        std::size_t spare = most - std::min(most, notices.size());
        for (std::size_t i = 0; i < notices.size() && lines.size() < most; ++i)
        {
            const std::size_t take = std::min(notices[i].size(), 1 + spare);
            spare -= take - 1;
            for (std::size_t j = 0; j < take; ++j)
                lines.Add(notices[i][j]);
            if (take < notices[i].size() || (lines.size() == most && i + 1 < notices.size()))
            {
                wxString& last = lines.Last();
                while (!last.empty() && dc.GetTextExtent(last + mark).GetWidth() > width)
                    last.RemoveLast();
                last += mark;
            }
        }
    }
    m_text->SetLabelText(wxJoin(lines, '\n', '\0'));
    if (total > most)
    {
        m_text->SetToolTip(m_shown);
        SetToolTip(m_shown);
    }
    else
    {
        m_text->UnsetToolTip();
        UnsetToolTip();
    }
    if (m_text->GetBestSize().GetHeight() != height)
        GetParent()->Layout();
}

wxString CNoticeBar::GetShownText() const
{
    return IsShown() ? m_text->GetLabelText() : wxString();
}

bool CNoticeBar::SetLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + CodePage1252::Shown(line);
    const wxString shown = wxString::FromUTF8(text);
    const bool changed = shown != m_shown;
    if (changed)
    {
        m_shown = shown;
        m_text->SetLabelText(shown);
        m_wrapWidth = 0;
        m_wrapHeight = 0;
    }
    const bool show = !lines.empty();
    if (show == IsShown() && !changed)
        return false;
    Show(show);
    // The bar's height may change with its lines: the pane lays out again.
    GetParent()->Layout();
    Wrap();
    return true;
}

wxString CNoticeBar::GetText() const
{
    return IsShown() ? m_shown : wxString();
}
