#pragma once
// The node tree of a 3D-object window (first pane). Items are filled a few levels at a time by
// the tree-filling visitor: the first levels at the initial update, two more below an item
// when it is expanded, so every item with children can be opened. Each item's data is its
// node's id.
//
// - Selecting an item tells the other panes which node to show (the hint has this pane as its
//   sender, so this pane does not receive it).
// - A right click selects the item under the mouse first, then shows the popup of menu 146 for
//   its kind (the root, a handle, an object list, a transformation; other kinds show none);
//   right-clicking where there is no item does nothing. The Menu key and Shift+F10 show the
//   selected item's popup below its label.
// - The insert commands make a child of the right-clicked node, set the modified flag and tell
//   every pane (this one too), which refills the selected item.
// - Find (F3) asks for an id and selects the first node of that id below the selected node (the
//   root's when nothing is selected), expanding each item on the way and giving it the children
//   it lacks; only the node found is selected. The fillings on the way share one opening's
//   bound: a node past it is not selected, and a message says it cannot be shown. An id that
//   is absent, or not below the selected node, changes nothing and shows no message.
// - A hint without this pane as sender (an insert, an edit) refills the selected item and, when
//   a handle was renamed, shows the new name. The items of children that are still there are
//   kept, so the branches the user opened below the item stay open.
// - * (the keypad's, or the character) opens the selected item and everything below it within
//   the tree base's bound (CTreeView); one expansion of an item adds at most
//   ThreeDObjectTreeVisitor's bound. An item whose children the bound left out keeps its
//   expander, and the notice bar above the tree says that the filling stopped (CutText).
//
// What fails (a node id that the file does not hold, a kind that the game cannot make) is shown
// in a message box, and the tree stays as it was.
#include <functional>
#include <string>

#include "Vantrel/Doc/3DOHint.h"
#include "Vantrel/View/TreeView.h"
#include "Vantrel/Visitors/ThreeDObjectTreeEditVisitor.h"

class C3DODoc;
class ThreeDObjectTreeVisitor;
class wxMenu;

class C3DOTreeView : public CTreeView
{
public:
    // The message of a Find whose node has no item the tree can hold.
    static std::string UnreachableText(int id);

    wxWindow* CreatePane(wxWindow* parent) override;
    void OnInitialUpdate() override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;

    // The node id of an item; -1 for no item (or the invisible top item).
    int GetNodeId(const wxTreeItemId& item) const;
    // The node id of the selected item, -1 when nothing is selected.
    int GetSelectedId() const;

    // What a right click at a point of the tree window (client coordinates) does.
    void ContextMenuAt(const wxPoint& point);
    // The popup of an item, shown at a point of the tree window.
    void ContextMenuFor(const wxTreeItemId& item, const wxPoint& point);
    // What Find does once the id is known: select the node of that id below the selected node.
    void FindId(int id);

protected:
    long GetTreeStyle() const override;
    // Two levels below the item, within the allowance.
    std::size_t Fill(const wxTreeItemId& item, std::size_t allowance) override;
    std::size_t FillChildren(const wxTreeItemId& item, std::size_t allowance) override;
    void ContextMenuKey(const wxTreeItemId& item) override;

private:
    C3DODoc* GetTdoDocument() const;
    void OnSelChanged(wxTreeEvent& event);
    // Walks the item's node into the tree from the item, inserting at most allowance items down
    // to levels (ThreeDObjectTreeVisitor); the items inserted.
    std::size_t FillLevels(const wxTreeItemId& item, std::size_t allowance, std::size_t levels);
    // A filling that stopped at its bound is told in the notice bar.
    void NoteFillCut(const ThreeDObjectTreeVisitor& fill);
    void OnRightDown(wxMouseEvent& event);
    void OnInsert(int commandId);
    void OnFind();

    // The hint this pane sends.
    C3DOHint m_hint;
    // The node whose item was last right-clicked.
    int m_contextNodeId = -1;
    ThreeDObjectTreeEditVisitor m_treeEdit;

    wxDECLARE_DYNAMIC_CLASS(C3DOTreeView);
};
