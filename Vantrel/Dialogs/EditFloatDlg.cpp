/*
 * Builds the float dialog: a caption row and a value row, each bound to its member through a
 * validator that Exchange registers.
 */
#include "Vantrel/Dialogs/EditFloatDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "Vantrel/Dialogs/DoubleValidator.h"
#include "Vantrel/Dialogs/TextValidator.h"

CEditFloatDlg::CEditFloatDlg(wxWindow* parent, StoredNumber stored) : CValueDialog(parent, "Edit Float")
{
    wxFlexGridSizer* grid = NewGrid(2);
    AddLabel(grid, "Value Name");
    Exchange(AddCaption(grid, CaptionId, CTextValidator(&Caption)));
    AddLabel(grid, "Value Data");
    // The stored kind limits which numbers the value field accepts.
    Exchange(AddText(grid, ValueId, CDoubleValidator(&Value, stored)));
    Finish(grid);
}
