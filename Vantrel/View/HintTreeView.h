#pragma once
// The tree pane of the track and replay documents: the items a subclass makes (TrkTreeItem rows,
// apart from the control), one level at a time. At the initial update, under the wait cursor,
// "root" and its children are made and "root" is selected; the children of any other item are
// made when it is first opened (or when FindItem needs them), so the control holds what the user
// opened and no more. What the tree leaves out is said in the notice bar above it. Selecting an
// item sends its code to the document's other panes (CTrkUpdateHint).
// What the model throws while the items of a level are made is shown once; the items made
// before stay.
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/treectrl.h>

#include "Vantrel/Frame/VantrelView.h"
#include "Vantrel/Rows/TrkTreeItem.h"

class CNoticePane;

class CHintTreeView : public CVantrelView
{
public:
    wxWindow* CreatePane(wxWindow* parent) override;
    void OnInitialUpdate() override;
    // The tree changes with nothing the other panes send.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;

    wxTreeCtrl* GetTree() const { return m_tree; }
    // The code of an item (0 for none).
    int GetItemCode(const wxTreeItemId& item) const;
    // The item of a code, its level and the levels above made when they were not; invalid when
    // the tree has none. Looked up, not searched.
    wxTreeItemId FindItem(int code);
    // What the notice bar shows (empty when it is hidden).
    wxString GetNotice() const;

protected:
    // The top item of the document's model.
    virtual TrkTreeItem Root() = 0;
    // Appends the children of the item of a code; what the model throws propagates.
    virtual void AddChildren(int code, std::vector<TrkTreeItem>& items) = 0;
    // The code of the item above the item of a code; 0 for the top item and codes of no item.
    virtual int ParentCode(int code) const = 0;
    // What the tree leaves out of the model; empty for nothing.
    virtual std::string Notice() { return std::string(); }

private:
    wxTreeItemId Append(const wxTreeItemId& parent, const TrkTreeItem& item);
    // Makes the children of an item that has none yet; false when it has none to make.
    bool Fill(const wxTreeItemId& item);
    void OnExpanding(wxTreeEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);

    CNoticePane* m_pane = nullptr;
    wxTreeCtrl* m_tree = nullptr;
    // The item of every code the tree holds.
    std::unordered_map<int, wxTreeItemId> m_items;

    wxDECLARE_ABSTRACT_CLASS(CHintTreeView);
};
