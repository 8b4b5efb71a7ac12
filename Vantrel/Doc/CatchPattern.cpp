/*
 * Centralises catching and reporting errors. Run executes an operation, turns any exception into
 * text through DescribeCurrentException, and shows that text only after the handler has exited.
 * ShowMessage sends text to the installed sink if there is one; otherwise a long text goes to the
 * report box when one is set, and anything else to a plain message box. The sink and the report
 * box are function-local statics, built on first use and shared by every caller; SetSink and
 * SetReportBox replace them.
 */
#include "Vantrel/Doc/CatchPattern.h"

#include <exception>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include "Util/Exception.h"
#include "Vantrel/Text/CodePage1252.h"
#include "Vantrel/Text/ReportLines.h"

namespace
{
CCatchPattern::Sink& CurrentSink()
{
    static CCatchPattern::Sink sink;
    return sink;
}

CCatchPattern::ReportBox& CurrentReportBox()
{
    static CCatchPattern::ReportBox box;
    return box;
}
} // namespace

std::string CCatchPattern::DescribeCurrentException()
{
    try
    {
        // Rethrows the exception currently being handled so the catch clauses can sort it by type.
        // Called with no active exception, throw; ends the program through std::terminate.
        throw;
    }
    catch (const Velmo::Util::Exception& exception)
    {
        // The library's clause comes first, so its GetText is used whenever both clauses could
        // match.
        return exception.GetText();
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return UnknownExceptionText;
    }
}

bool CCatchPattern::Run(const std::function<void()>& operation)
{
    std::string message;
    try
    {
        operation();
        return true;
    }
    catch (...)
    {
        // Only the text leaves the handler; the message is shown below, once the exception object
        // is gone.
        message = DescribeCurrentException();
    }
    // Shown outside the handler: the exception is gone before a dialog runs its own loop.
    ShowMessage(message);
    return false;
}

void CCatchPattern::ShowMessage(const std::string& text)
{
    wxASSERT_MSG(wxIsMainThread(), "messages are shown on the GUI thread");
    // A std::function tests true only when it holds a target, so an empty sink falls through to
    // the boxes.
    if (CurrentSink())
    {
        CurrentSink()(text);
        return;
    }
    const wxString caption = wxTheApp != nullptr ? wxTheApp->GetAppDisplayName() : wxString("Vantrel");
    const std::string shown = CodePage1252::Shown(text);
    // The report box is used only when one is set and ReportLines::IsLong judges the shown text
    // long; the caption is passed to it as UTF-8.
    if (CurrentReportBox() && ReportLines::IsLong(shown))
        CurrentReportBox()(caption.utf8_string(), shown);
    else
        wxMessageBox(wxString::FromUTF8(shown), caption, wxOK);
}

bool CCatchPattern::AskYesNo(const std::string& text)
{
    wxASSERT_MSG(wxIsMainThread(), "questions are asked on the GUI thread");
    const wxString caption = wxTheApp != nullptr ? wxTheApp->GetAppDisplayName() : wxString("Vantrel");
    // Only Yes returns true; No, or closing the box any other way, counts as no.
    return wxMessageBox(wxString::FromUTF8(CodePage1252::Shown(text)), caption, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) == wxYES;
}

void CCatchPattern::SetReportBox(ReportBox box)
{
    CurrentReportBox() = std::move(box);
}

CCatchPattern::Sink CCatchPattern::SetSink(Sink sink)
{
    // The old sink is moved out before the new one moves in, so the caller gets it back and can
    // restore it later.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}
