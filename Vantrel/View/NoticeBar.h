#pragma once
// The bar of notices above an OpenGL pane, or a tree pane (CNoticePane): the pane's own lines
// about how it drew or what it left out, one a line, and a cross that closes the bar. It never
// takes the focus and no key reaches it: the menus, the accelerators and the pane's keys go on as
// if it were not there. Hidden while it has no lines; the pane's window lays out again when it
// shows or hides. Lines wider than the bar wrap, within a bound: the bar shows at most MaxLines
// lines and takes at most a third of the pane's height (one line at least), so that the control
// below keeps most of the pane at any size. Cut short, each notice begins a line while there are
// lines, a notice cut ends in an ellipsis, and the whole text shows on hover.
#include <functional>
#include <string>
#include <vector>

#include <wx/window.h>

class wxStaticText;

class CNoticeBar : public wxWindow
{
public:
    // onClose runs when the user clicks the cross (the bar has hidden itself then).
    CNoticeBar(wxWindow* parent, std::function<void()> onClose);

    // Shows the lines, or hides the bar for none; true when the bar changed.
    bool SetLines(const std::vector<std::string>& lines);
    void SetOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }
    // The lines shown, one a line.
    wxString GetText() const;
    // The cross.
    wxWindow* GetCloseButton() const { return m_close; }
    // The lines the bar shows at most.
    static constexpr int MaxLines = 3;
    // The text as shown, wrapped and cut to the bar's bound.
    wxString GetShownText() const;

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    // Wraps the lines to the bar's width and cuts them to its bound (once per size of the bar
    // and of the pane), laying the pane out again when their height changed.
    void Wrap();
    void OnSize(wxSizeEvent& event);

    wxStaticText* m_text = nullptr;
    int m_wrapWidth = 0;
    int m_wrapHeight = 0;
    wxWindow* m_close = nullptr;
    wxString m_shown;
    std::function<void()> m_onClose;
};
