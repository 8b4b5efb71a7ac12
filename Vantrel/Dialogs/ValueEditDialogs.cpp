/*
 * Implements the field editor's dialog interface with wxWidgets. Each Edit method builds the
 * matching dialog over m_parent, copies the caller's values into its members and hands it to Run.
 * Run sets the caption, shows the dialog modally and, only on OK, copies the members back through
 * a lambda. On Cancel it returns false and leaves the caller's variables untouched. Questions and
 * messages use wxMessageBox under the application's display name, with the text first passed
 * through CodePage1252::Shown and then decoded as UTF-8.
 */
#include "Vantrel/Dialogs/ValueEditDialogs.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "Papy/Model/Colour.h"
#include "Vantrel/Dialogs/DialogIds.h"
#include "Vantrel/Dialogs/EditBoolDlg.h"
#include "Vantrel/Dialogs/EditColourDlg.h"
#include "Vantrel/Dialogs/EditFloatDlg.h"
#include "Vantrel/Dialogs/EditIntDlg.h"
#include "Vantrel/Dialogs/EditStringDlg.h"
#include "Vantrel/Dialogs/EditVertexDlg.h"
#include "Vantrel/Text/CodePage1252.h"

namespace
{
wxString Title()
{
    // Falls back to a fixed name when no wxApp exists, so messages still get a title.
    return wxTheApp != nullptr ? wxTheApp->GetAppDisplayName() : wxString("Vantrel");
}

// Runs a value dialog, filled beforehand, under the caption; on OK take reads its fields back.
template <class Dialog, class Take>
bool Run(Dialog& dialog, const std::string& caption, Take take)
{
    // The caption is set for every dialog kind after its values are in place, just before it is
    // shown.
    dialog.Caption = caption;
    if (dialog.DoModal() != DialogId::Ok)
        return false;
    // take runs only after an OK close, by which point the dialog's validators have written its
    // members.
    take(dialog);
    return true;
}

// A dialog of one field, Value.
template <class Dialog, class Value>
bool RunValue(Dialog& dialog, const std::string& caption, Value& value)
{
    // The caller's value is copied in before the dialog is shown, so the field opens with it; the
    // lambda writes back through the same reference.
    dialog.Value = value;
    return Run(dialog, caption, [&](const Dialog& done) { value = done.Value; });
}
} // namespace

bool CValueEditDialogs::EditFloat(const std::string& caption, double& value, StoredNumber stored)
{
    CEditFloatDlg dialog(m_parent, stored);
    return RunValue(dialog, caption, value);
}

bool CValueEditDialogs::EditInt(const std::string& caption, std::int64_t& value, std::int64_t minimum,
                                std::int64_t maximum)
{
    CEditIntDlg dialog(m_parent, minimum, maximum);
    return RunValue(dialog, caption, value);
}

bool CValueEditDialogs::EditString(const std::string& caption, std::string& value, int maxLength)
{
    CEditStringDlg dialog(m_parent);
    // MaxLength must be set before RunValue so it is in place when the dialog fills its field.
    dialog.MaxLength = maxLength;
    return RunValue(dialog, caption, value);
}

bool CValueEditDialogs::EditBool(const std::string& caption, bool& value)
{
    CEditBoolDlg dialog(m_parent);
    return RunValue(dialog, caption, value);
}

bool CValueEditDialogs::EditColour(const std::string& caption, Velmo::Papy::Colour& value)
{
    CEditColourDlg dialog(m_parent);
    // The colour is split into four channel members and rebuilt from them only on OK, so a
    // cancelled dialog leaves value as it was.
    dialog.Red = value.GetRed();
    dialog.Green = value.GetGreen();
    dialog.Blue = value.GetBlue();
    dialog.Alpha = value.GetAlpha();
    return Run(dialog, caption, [&](const CEditColourDlg& done) {
        value = Velmo::Papy::Colour(done.Red, done.Green, done.Blue, done.Alpha);
    });
}

bool CValueEditDialogs::EditVertex(const std::string& caption, double& x, double& y, double& z, bool noZ,
                                   StoredNumber stored)
{
    CEditVertexDlg dialog(m_parent, stored);
    dialog.X = x;
    dialog.Y = y;
    dialog.Z = z;
    dialog.NoZ = noZ ? 1 : 0;
    // All three coordinates are written back on OK, whatever noZ was.
    return Run(dialog, caption, [&](const CEditVertexDlg& done) {
        x = done.X;
        y = done.Y;
        z = done.Z;
    });
}

bool CValueEditDialogs::AskOkCancel(const std::string& text)
{
    // Only OK counts as agreement; Cancel or closing the box returns false.
    return wxMessageBox(wxString::FromUTF8(CodePage1252::Shown(text)), Title(), wxOK | wxCANCEL | wxICON_QUESTION,
                        m_parent) == wxOK;
}

void CValueEditDialogs::ShowMessage(const std::string& text)
{
    // A plain OK box with no icon; its result is not needed.
    wxMessageBox(wxString::FromUTF8(CodePage1252::Shown(text)), Title(), wxOK, m_parent);
}
