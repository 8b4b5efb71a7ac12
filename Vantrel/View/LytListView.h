#pragma once
// The right pane of a layout window: the fields of the control the tree selected, "Field"
// (100 pixels) and "Value" (500 pixels), the value edited in place: a double click on a row,
// Return or F2 opens the editor over its value (CInPlaceEdit). An edit is written to the file as
// the field's kind reads it (a name cut at 255 bytes, a number read as its leading decimal
// digits: "12abc" is 12, "abc" is 0; the index, the type and unknown values are shown only); the
// list is then built again from the file, so that it shows what the file stored. A name with a
// character that the file's code page lacks, or a number its field cannot hold, is refused with
// a message, and the editor stays open with the text. After the last control is deleted the list
// is empty.
#include <string>
#include <utility>
#include <vector>

#include <wx/weakref.h>

#include "Vantrel/Frame/VantrelView.h"
#include "Vantrel/View/InPlaceEdit.h"

class CFieldList;
class CLytDoc;
class wxListEvent;

class CLytListView : public CVantrelView
{
public:
    ~CLytListView() override;
    wxWindow* CreatePane(wxWindow* parent) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

    CFieldList* GetList() const { return m_list; }
    // The control shown; -1 for none.
    int GetShownControl() const;
    // The Field and Value texts of the rows shown.
    std::vector<std::pair<std::string, std::string>> GetRows() const;

    // Opens the editor on a row's value, the row selected (what a double click, Return and F2
    // do); false when there is no such row, or an edit open elsewhere was refused.
    bool StartEdit(int row);
    // The open editor; null when none is open.
    wxTextCtrl* GetEditor() const;
    // Ends an edit of a row's value with text, as Return in its editor does: the file written
    // and the panes told (true), or the text refused with a message (false).
    bool EndEdit(int row, const std::string& text);

private:
    CLytDoc* GetLytDocument() const;
    void Rebuild();
    void OnActivated(wxListEvent& event);

    CFieldList* m_list = nullptr;
    // Made at the first edit; it goes with the list.
    wxWeakRef<CInPlaceEdit> m_edit;
    // The control whose rows the list shows.
    int m_listed = -1;

    wxDECLARE_DYNAMIC_CLASS(CLytListView);
};
