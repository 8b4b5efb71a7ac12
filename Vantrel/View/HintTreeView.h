#pragma once
// The tree pane of the track and replay documents: the items a subclass makes (TrkTreeItem rows,
// apart from the control), one level at a time. At the initial update, under the wait cursor,
// "root" and its children are made and "root" is selected; the children of any other item are
// made when it is opened (or when FindItem goes down through it). What the tree holds is what
// was opened, each opening within the tree base's bound (CTreeView): * opens the levels below
// an item until the bound, and the notice bar says where it stopped. What the tree leaves out of
// the model (TrkTreeRows::Notice) is said in the notice bar too. Selecting an item sends its
// code to the document's other panes (CTrkUpdateHint).
// What the model throws while the items of a level are made is shown once; the items made
// before stay.
#include <string>
#include <vector>

#include "Vantrel/Rows/TrkTreeItem.h"
#include "Vantrel/View/TreeView.h"

class CHintTreeView : public CTreeView
{
public:
    wxWindow* CreatePane(wxWindow* parent) override;
    void OnInitialUpdate() override;
    // The tree changes with nothing the other panes send.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;

    // The code of an item (0 for none).
    int GetItemCode(const wxTreeItemId& item) const;
    // The item of a code, its level and the levels above made when they were not; invalid when
    // the tree has none.
    wxTreeItemId FindItem(int code);

protected:
    // The top item of the document's model.
    virtual TrkTreeItem Root() = 0;
    // Appends the children of the item of a code; what the model throws propagates.
    virtual void AddChildren(int code, std::vector<TrkTreeItem>& items) = 0;
    // The code of the item above the item of a code; 0 for the top item and codes of no item.
    virtual int ParentCode(int code) const = 0;
    // What the tree leaves out of the model; empty for nothing.
    virtual std::string Notice() { return std::string(); }

    long GetTreeStyle() const override;
    // Makes the children of an item that has none yet.
    std::size_t Fill(const wxTreeItemId& item, std::size_t allowance) override;
    std::size_t FillChildren(const wxTreeItemId& item, std::size_t allowance) override;

private:
    void OnSelectionChanged(wxTreeEvent& event);

    wxDECLARE_ABSTRACT_CLASS(CHintTreeView);
};
