#include "Vantrel/Frame/SplitterFrame.h"

#include <algorithm>

#include "Vantrel/Rows/PaneWidths.h"

wxIMPLEMENT_ABSTRACT_CLASS(CSplitterFrame, CDocChildFrame);

CSplitterFrame::Pane::Pane(wxClassInfo* viewClass, int width)
    : Make([viewClass]() -> CVantrelView* {
          wxObject* object = viewClass != nullptr ? viewClass->CreateObject() : nullptr;
          auto* view = dynamic_cast<CVantrelView*>(object);
          if (view == nullptr)
              delete object;
          return view;
      }),
      Width(width)
{
}

CSplitterFrame::Pane::Pane(std::function<CVantrelView*()> make, int width) : Make(std::move(make)), Width(width)
{
}

CSplitterFrame::CSplitterFrame(std::vector<Pane> panes) : m_panes(std::move(panes))
{
}

bool CSplitterFrame::CreatePanes(wxClassInfo*)
{
    if (m_panes.empty())
        return false;
    // The splitters are made at the window's size as it is now, and the panes' widths fitted to
    // it: nothing is laid out at the toolkit's default size of a new window, narrower than the
    // panes' widths.
    const wxSize client = GetClientSize();
    // Pane i sits on the left of splitter i; the last pane on the right of the last splitter.
    wxWindow* parent = this;
    std::vector<wxWindow*> windows;
    for (std::size_t i = 0; i < m_panes.size(); ++i)
    {
        if (i + 1 < m_panes.size())
        {
            auto* splitter = new wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition,
                                                  i == 0 ? client : wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
            splitter->SetMinimumPaneSize(FromDIP(MinPaneWidth));
            m_splitters.push_back(splitter);
            parent = splitter;
        }
        if (!AddPane(m_panes[i].Make ? m_panes[i].Make() : nullptr, parent))
            return false;
        windows.push_back(GetViews().back()->GetPane());
    }
    const std::vector<int> widths = WidthsFor(client.GetWidth());
    for (std::size_t i = 0; i < m_splitters.size(); ++i)
    {
        wxWindow* right = i + 1 < m_splitters.size() ? static_cast<wxWindow*>(m_splitters[i + 1]) : windows.back();
        m_splitters[i]->SplitVertically(windows[i], right, widths[i] + m_splitters[i]->GetBorderSize());
    }
    Bind(wxEVT_SIZE, &CSplitterFrame::OnSize, this);
    // Only a user's drag sends this (the splitters send "changed" for their own moves too): from
    // then on the sashes are the user's.
    for (wxSplitterWindow* splitter : m_splitters)
        splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& event) {
            event.Skip();
            m_sashMoved = true;
        });
    return true;
}

std::vector<int> CSplitterFrame::WidthsFor(int clientWidth) const
{
    // The last pane asks for what the others leave of the usual width.
    std::vector<int> asked;
    int others = 0;
    for (std::size_t i = 0; i + 1 < m_panes.size(); ++i)
    {
        asked.push_back(FromDIP(m_panes[i].Width));
        others += m_panes[i].Width;
    }
    asked.push_back(FromDIP(std::max(UsualWidth - others, MinPaneWidth)));
    // Each splitter takes its sash and its borders.
    int available = clientWidth;
    for (const wxSplitterWindow* splitter : m_splitters)
        available -= splitter->GetSashSize() + 2 * splitter->GetBorderSize();
    return PaneWidths::Fit(asked, available, FromDIP(MinPaneWidth));
}

void CSplitterFrame::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_sashMoved || m_splitters.empty())
        return;
    const wxSize client = GetClientSize();
    if (client.GetWidth() <= 0 || client.GetHeight() <= 0)
        return;
    m_widthsSet = true;
    PlaceSashes(client);
}

void CSplitterFrame::PlaceSashes(const wxSize& client)
{
    // Left to right: setting a sash sizes the splitter on its right, whose sash comes next.
    m_splitters.front()->SetSize(client);
    const std::vector<int> widths = WidthsFor(client.GetWidth());
    for (std::size_t i = 0; i < m_splitters.size(); ++i)
        m_splitters[i]->SetSashPosition(widths[i] + m_splitters[i]->GetBorderSize());
}
