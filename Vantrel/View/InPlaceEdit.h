#pragma once
// The in-place editor of a list's value: a text field over the value's cell, opened holding the
// value, all of it selected. Return takes the text (the owner's taker writes it, or refuses it
// with the field's message: the editor then stays open, focused, holding the text); Escape alone
// cancels. Every other way out ends the edit as Return does, before it acts: Tab and Shift+Tab
// here, a window command or a window's closing in the application's event filter, the focus
// going to another window of the program once it is there (a click elsewhere, another tab), a
// change of what the list shows (CEditInProgress). Made once per list and kept hidden between
// edits in a window that never scrolls (a hidden child of a scrolled window is moved with it,
// which the toolkit refuses); while open it is a child of the window that draws the items, so
// that it is drawn over them. The owner closes it before the list goes.
#include <functional>
#include <string>

#include <wx/textctrl.h>

#include "Vantrel/Frame/EditInProgress.h"

class CInPlaceEdit : public wxTextCtrl, private CEditInProgress::Editor
{
public:
    // Takes the text typed (UTF-8): true when the field took it, false when it refused it (the
    // taker has said why).
    typedef std::function<bool(const std::string& text)> Taker;

    // Kept in home between edits.
    explicit CInPlaceEdit(wxWindow* home);
    ~CInPlaceEdit() override;

    // Opens over a rectangle of a window holding text; false when an edit open elsewhere was
    // refused (this one stays closed).
    bool Open(wxWindow* over, const wxRect& rect, const wxString& text, Taker taker);
    bool IsOpen() const { return m_open; }
    // What Return does.
    bool Commit() override;
    // Closes without taking the text (Escape; the owner once the text is taken, or when it goes).
    void Close();

private:
    void OnCharHook(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void EndOnFocusLost();
    // The focus back in the editor, its window in front.
    void Regain();

    wxWindow* m_home;
    Taker m_taker;
    bool m_open = false;
};
