#pragma once
// The message box of a report of many lines (the 3D pane's problems, Check's list): the first
// lines and how many more (ReportLines::Shorten), the whole text behind Details in a read-only
// text that the user may scroll, select and copy, and OK. The box fits the screen it is shown
// on, with Details open or closed, and OK is always on it: the first lines take what the
// screen's work area leaves of its height (after the title bar, the buttons and the borders)
// and scroll past it, as the details do. Enter and Escape close it.
#include <string>

#include <wx/dialog.h>

class wxCollapsiblePane;
class wxCollapsiblePaneEvent;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;

class CReportDlg : public wxDialog
{
public:
    // The text is UTF-8, as the user reads it.
    CReportDlg(wxWindow* parent, const wxString& caption, const std::string& text);

    // Shows the report modally over the application's main window.
    static void Show(const wxString& caption, const std::string& text);

    wxStaticText* GetSummary() const { return m_summary; }
    wxCollapsiblePane* GetDetails() const { return m_details; }
    wxTextCtrl* GetText() const { return m_text; }

    bool Layout() override;

private:
    void OnDetails(wxCollapsiblePaneEvent& event);
    void FitScreen();

    // The first lines, in a window that scrolls them where the screen is too low for them all.
    wxScrolledWindow* m_lines = nullptr;
    wxStaticText* m_summary = nullptr;
    wxCollapsiblePane* m_details = nullptr;
    wxTextCtrl* m_text = nullptr;
};
