/*
 * Builds the integer dialog: a caption row and a value row, each bound to its member through a
 * validator that Exchange registers.
 */
#include "Vantrel/Dialogs/EditIntDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "Vantrel/Dialogs/IntValidator.h"
#include "Vantrel/Dialogs/TextValidator.h"

CEditIntDlg::CEditIntDlg(wxWindow* parent, std::int64_t minimum, std::int64_t maximum)
    : CValueDialog(parent, "Edit Integer")
{
    wxFlexGridSizer* grid = NewGrid(2);
    AddLabel(grid, "Value Name");
    Exchange(AddCaption(grid, CaptionId, CTextValidator(&Caption)));
    AddLabel(grid, "Value Data");
    // The 64-bit Value picks CIntValidator's wide form, so bounds beyond int's range are kept as
    // given.
    Exchange(AddText(grid, ValueId, CIntValidator(&Value, minimum, maximum)));
    Finish(grid);
}
