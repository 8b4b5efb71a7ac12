/*
 * Builds the vertex dialog with a caption and X, Y and Z rows, each bound through a validator, and
 * greys out Z when NoZ is set before values are shown.
 */
#include "Vantrel/Dialogs/EditVertexDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "Vantrel/Dialogs/DoubleValidator.h"
#include "Vantrel/Dialogs/TextValidator.h"

CEditVertexDlg::CEditVertexDlg(wxWindow* parent, StoredNumber stored) : CValueDialog(parent, "Edit Vertex")
{
    wxFlexGridSizer* grid = NewGrid(2);
    AddLabel(grid, "Value Name");
    wxTextCtrl* caption = AddCaption(grid, CaptionId, CTextValidator(&Caption));
    AddLabel(grid, "X");
    Exchange(AddText(grid, XId, CDoubleValidator(&X, stored)));
    AddLabel(grid, "Y");
    Exchange(AddText(grid, YId, CDoubleValidator(&Y, stored)));
    AddLabel(grid, "Z");
    // Z's field is kept so TransferDataToWindow can enable or disable it each time values go to
    // the window.
    m_zEdit = AddText(grid, ZId, CDoubleValidator(&Z, stored));
    Exchange(m_zEdit);
    Exchange(caption);
    Finish(grid);
}

bool CEditVertexDlg::TransferDataToWindow()
{
    // A disabled field is shown but not read back: Z stays as it was given.
    m_zEdit->Enable(NoZ == 0);
    // Z is enabled or disabled before the base class fills the fields.
    return CValueDialog::TransferDataToWindow();
}
