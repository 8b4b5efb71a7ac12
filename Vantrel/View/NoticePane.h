#pragma once
// A pane window that holds a notice bar (CNoticeBar) above one control: the pane of a tree or
// list that says in its bar what it leaves out. The focus given to the pane goes to the control.
#include <wx/window.h>

class CNoticeBar;

class CNoticePane : public wxWindow
{
public:
    explicit CNoticePane(wxWindow* parent);

    // The control, made as a child of this pane, fills what the bar leaves.
    void SetControl(wxWindow* control);
    CNoticeBar* GetBar() const { return m_bar; }

private:
    CNoticeBar* m_bar = nullptr;
    wxWindow* m_control = nullptr;
};
