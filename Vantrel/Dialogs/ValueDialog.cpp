/*
 * Builds and runs the small modal value dialogs on top of wxDialog. A subclass adds labels and
 * fields with the Add helpers, registers each field with Exchange, then calls Finish to add the
 * buttons and fit the dialog. wxWidgets then drives the three overrides: TransferDataToWindow
 * fills the registered fields and focuses the first changeable one, while Validate and
 * TransferDataFromWindow walk the same m_exchange list in order and stop at the first refusal.
 * DoModal reduces every way of closing to OK or Cancel.
 */
#include "Vantrel/Dialogs/ValueDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/validate.h>

#include "Vantrel/Dialogs/DialogIds.h"

CValueDialog::CValueDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
}

int CValueDialog::DoModal()
{
    // Any code ShowModal returns other than OK is reported as Cancel, so callers only ever see
    // these two ids.
    return ShowModal() == DialogId::Ok ? DialogId::Ok : DialogId::Cancel;
}

bool CValueDialog::Validate()
{
    // Only registered controls are checked, in Exchange order, and a control without a validator
    // is skipped. The first refusal returns false at once: the dialog stays open and later fields
    // are not checked.
    for (wxWindow* control : m_exchange)
        if (wxValidator* validator = control->GetValidator(); validator != nullptr && !validator->Validate(this))
            return false;
    return true;
}

bool CValueDialog::TransferDataToWindow()
{
    // Stops at the first validator that cannot fill its control; the focus is then left where it
    // was.
    for (wxWindow* control : m_exchange)
        if (wxValidator* validator = control->GetValidator(); validator != nullptr && !validator->TransferToWindow())
            return false;
    // Runs after the fields hold their values, so SelectAll selects the text just filled in.
    FocusFirstField();
    return true;
}

void CValueDialog::FocusFirstField()
{
    // In the order the keyboard visits the controls; the caption is read only.
    for (wxWindow* control : GetChildren())
    {
        // The read-only caption fails IsEditable and is passed over, as is a disabled text field.
        if (auto* text = dynamic_cast<wxTextCtrl*>(control); text != nullptr && text->IsEditable() && text->IsEnabled())
        {
            text->SetFocus();
            text->SelectAll();
            return;
        }
        // A checkbox found before any usable text field takes the focus, with nothing to select;
        // if no child matches, the focus is not moved.
        if (auto* check = dynamic_cast<wxCheckBox*>(control))
        {
            check->SetFocus();
            return;
        }
    }
}

bool CValueDialog::TransferDataFromWindow()
{
    // Runs only after Validate accepted every field. A failing validator stops the loop, but
    // fields before it have already written their members.
    for (wxWindow* control : m_exchange)
        if (wxValidator* validator = control->GetValidator(); validator != nullptr && !validator->TransferFromWindow())
            return false;
    return true;
}

wxStaticText* CValueDialog::AddLabel(wxSizer* sizer, const wxString& text)
{
    auto* label = new wxStaticText(this, wxID_STATIC, text);
    sizer->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    return label;
}

wxTextCtrl* CValueDialog::AddText(wxSizer* sizer, int id, const wxValidator& validator, long style)
{
    // The field is 160 pixels wide at the default height; proportion 1 with wxEXPAND lets it fill
    // its sizer cell.
    auto* text = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxSize(160, -1), style, validator);
    sizer->Add(text, 1, wxEXPAND | wxALL, 4);
    return text;
}

wxTextCtrl* CValueDialog::AddCaption(wxSizer* sizer, int id, const wxValidator& validator)
{
    return AddText(sizer, id, validator, wxTE_READONLY);
}

wxFlexGridSizer* CValueDialog::NewGrid(int columns)
{
    // Zero rows means the grid takes as many rows as its children need. Column 0 (the labels)
    // keeps its width while every later column grows, so with two columns only the field column
    // stretches.
    auto* grid = new wxFlexGridSizer(columns, 0, 0);
    for (int c = 1; c < columns; ++c)
        grid->AddGrowableCol(c);
    return grid;
}

void CValueDialog::Finish(wxSizer* contents, bool withCancel, const wxString& okLabel)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, DialogId::Ok, okLabel);
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    if (withCancel)
        buttons->Add(new wxButton(this, DialogId::Cancel, "Cancel"), 0, wxALL, 4);
    // Making OK the affirmative id routes it through Validate and TransferDataFromWindow. Escape
    // goes to Cancel, or to the lone OK button when there is no Cancel.
    SetAffirmativeId(DialogId::Ok);
    SetEscapeId(withCancel ? DialogId::Cancel : DialogId::Ok);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(contents, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    // The dialog is fitted to its contents first, so CentreOnParent centres its final size.
    SetSizerAndFit(top);
    CentreOnParent();
}
