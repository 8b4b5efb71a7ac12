#pragma once
// The left pane of a layout window: one item per control, in file order, named after the
// control. Selecting an item shows its control in the field pane (hint: control index + 1).
// Edit Copy (57634), Paste (57637) and Delete (145) work on the selected control: copy puts it in
// the program's clipboard, paste inserts the clipboard's control after it (and selects the new
// one), delete removes it (and selects the one that took its place, else the new last one).
// Each is enabled only while it can run. The items open nothing; the tree base (CTreeView) keeps
// the keys that would open many. A right click on an item selects it and opens the Edit menu's
// three commands there, as do the Menu key and Shift+F10 for the selected item.
#include "Vantrel/View/TreeView.h"

class CLytDoc;

class CLytTreeView : public CTreeView
{
public:
    wxWindow* CreatePane(wxWindow* parent) override;
    void OnInitialUpdate() override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

    // The control of the selected item; -1 when none is selected.
    int GetSelectedControl() const;
    // Selects the item of a control (which shows it in the field pane); -1 clears the selection.
    void SelectControl(int control);

    void Copy();
    void Paste();
    void Delete();

protected:
    long GetTreeStyle() const override;
    // The controls' items have no children.
    std::size_t Fill(const wxTreeItemId& item, std::size_t allowance) override;
    void ContextMenuKey(const wxTreeItemId& item) override;

private:
    CLytDoc* GetLytDocument() const;
    // The items follow the model's: the same order, texts and controls.
    void Sync();
    void OnSelectionChanged(wxTreeEvent& event);
    void OnRightDown(wxMouseEvent& event);
    // The Edit menu's commands in a popup at a point of the tree.
    void EditMenuAt(const wxPoint& point);

    wxDECLARE_DYNAMIC_CLASS(CLytTreeView);
};
