#include "Vantrel/Frame/EditInProgress.h"

#include <wx/frame.h>

CEditInProgress::Editor* CEditInProgress::s_open = nullptr;
bool CEditInProgress::s_ending = false;

void CEditInProgress::Opened(Editor& editor)
{
    s_open = &editor;
}

void CEditInProgress::Closed(Editor& editor)
{
    if (s_open == &editor)
        s_open = nullptr;
}

bool CEditInProgress::End()
{
    if (s_open == nullptr)
        return true;
    // A refusal's message runs a modal loop: whatever asks again meanwhile (a command, the
    // focus that left the editor for the message) waits for its answer.
    if (s_ending)
        return false;
    struct Ending
    {
        Ending() { s_ending = true; }
        ~Ending() { s_ending = false; }
    } ending;
    return s_open->Commit();
}

bool CEditInProgress::EndsBefore(wxEvent& event)
{
    if (s_open == nullptr)
        return false;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MENU)
        return !End();
    if (type != wxEVT_CLOSE_WINDOW || wxDynamicCast(event.GetEventObject(), wxFrame) == nullptr)
        return false;
    auto& close = static_cast<wxCloseEvent&>(event);
    // A close that cannot be refused goes on: the editor is closed with its window.
    if (End() || !close.CanVeto())
        return false;
    close.Veto();
    return true;
}
