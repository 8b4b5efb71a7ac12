#include "Vantrel/View/InPlaceEdit.h"

#include <wx/mdi.h>
#include <wx/weakref.h>

CInPlaceEdit::CInPlaceEdit(wxWindow* home)
    : wxTextCtrl(home, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER), m_home(home)
{
    Hide();
    // Before the frame's own Tab, which would take the focus elsewhere.
    Bind(wxEVT_CHAR_HOOK, &CInPlaceEdit::OnCharHook, this);
    Bind(wxEVT_KILL_FOCUS, &CInPlaceEdit::OnKillFocus, this);
}

CInPlaceEdit::~CInPlaceEdit()
{
    if (m_open)
        CEditInProgress::Closed(*this);
}

bool CInPlaceEdit::Open(wxWindow* over, const wxRect& rect, const wxString& text, Taker taker)
{
    if (!CEditInProgress::End())
        return false;
    if (GetParent() != over)
        Reparent(over);
    m_taker = std::move(taker);
    ChangeValue(text);
    // A text field is no lower than its font needs: centred on the row when the row is lower.
    const int height = std::max(rect.GetHeight(), GetBestSize().GetHeight());
    SetSize(rect.GetX(), std::max(0, rect.GetY() - (height - rect.GetHeight()) / 2), rect.GetWidth(), height);
    m_open = true;
    CEditInProgress::Opened(*this);
    Show();
    SetFocus();
    SelectAll();
    return true;
}

bool CInPlaceEdit::Commit()
{
    if (!m_open)
        return true;
    wxWeakRef<CInPlaceEdit> self(this);
    // A copy: the taker may close the editor.
    const Taker taker = m_taker;
    const bool taken = !taker || taker(GetValue().utf8_string());
    if (!self)
        return true;
    if (taken)
        Close();
    else if (m_open)
        Regain();
    return taken || !m_open;
}

void CInPlaceEdit::Close()
{
    if (!m_open)
        return;
    m_open = false;
    m_taker = nullptr;
    CEditInProgress::Closed(*this);
    // The focus goes back to the list before the field hides.
    if (FindFocus() == this)
        GetParent()->SetFocus();
    Hide();
    Reparent(m_home);
}

void CInPlaceEdit::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if (!m_open || (modifiers != wxMOD_NONE && modifiers != wxMOD_SHIFT))
    {
        event.Skip();
        return;
    }
    if (key == WXK_ESCAPE)
        Close();
    else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
        CEditInProgress::End();
    else if (key != WXK_TAB)
        event.Skip();
    // Tab goes on (to the frame, which focuses the next pane) only once the text is taken.
    else if (CEditInProgress::End())
        event.Skip();
}

void CInPlaceEdit::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // Not while it closes, nor for the message of its refusal.
    if (m_open && !CEditInProgress::IsEnding())
        CallAfter(&CInPlaceEdit::EndOnFocusLost);
}

void CInPlaceEdit::EndOnFocusLost()
{
    // The focus in another window of the program: the edit ends there. Back here, or gone to
    // another program (or a menu), the editor waits: the next command ends it.
    wxWindow* focus = FindFocus();
    if (!m_open || CEditInProgress::IsEnding() || focus == nullptr || focus == this)
        return;
    CEditInProgress::End();
}

void CInPlaceEdit::Regain()
{
    for (wxWindow* window = GetParent(); window != nullptr; window = window->GetParent())
        if (auto* frame = dynamic_cast<wxMDIChildFrame*>(window))
        {
            wxMDIParentFrame* parent = frame->GetMDIParent();
            if (parent != nullptr && parent->GetActiveChild() != frame)
                frame->Activate();
            break;
        }
    SetFocus();
    // Once more after the event that asked for the end: a control clicked takes the focus after
    // its own handling (a tree refusing to change its selection), and the focus it took would end
    // the edit a second time.
    CallAfter([this] {
        if (m_open && FindFocus() != this)
            SetFocus();
    });
}
