#pragma once
// The base of every tree pane (the 3D object's node tree, the track and replay trees, the
// layout's controls): a tree control under a notice bar (CNoticePane), whose items each hold an
// integer code (a node id, a hint code, a control index). The base keeps the rules every tree
// shares, so that no pane can break them:
//
// - Children are made only by the base's filling, when an item is opened (the subclass's Fill):
//   however the item is opened (a click on its expander, a double click, Right, +, the keypad,
//   the pane's own calls).
// - The pane never holds more than MaxPaneItems items, and one opening adds at most
//   MaxInsertedItems. Every filling passes FillWithin: an opening that would pass the pane's bound
//   first closes and empties the branches opened longest ago that are not on the way to the
//   selection or to the item opened (ThreeDObjectTreeTrim; they fill again when opened, and the
//   notice bar says so: ClosedText), then goes on; what it still leaves out is told (CutText).
//   The openings of one action that opens many items (*, the control's ExpandAllChildren and
//   ExpandAll, which freeze the control while they run: see CTreeViewCtrl) close nothing while
//   they run and stop once the pane holds MaxPaneItems items (BulkCutText), so repeating the
//   action adds nothing more. An item whose children a bound left out keeps its expander and
//   fills when it is opened again. A notice of a cut shows only when something was left out.
// - * (the keypad's, or the character) never reaches the control, whose own expand-all has no
//   bound: the base opens the selected item and the items below it (ExpandAll) within the bound.
// - No key acts on a hidden root: while the current item is the hidden top item (nothing
//   selected yet), the keys that open, close or activate an item do nothing.
// - The Menu key and Shift+F10 ask the pane for the selected item's menu (ContextMenuKey).
// - The selection changes only once an edit in progress ended (CEditInProgress): the panes that
//   follow it never change under an open editor.
// - Find goes down a path of codes from an item, giving each item on the way the children it
//   lacks (its children only), opens them and selects the item found (Reveal); a look-up goes
//   down the same way without opening or selecting (Descend). The fillings of one way down share
//   one opening's MaxInsertedItems: past it the item sought is not reached.
//
// The base is the tree as the walks over it see it (ThreeDObjectTree): the 3D object's filling
// visitor and the expand-all walk (ThreeDObjectTreeExpandAll) work on it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/treectrl.h>

#include "Vantrel/Frame/VantrelView.h"
#include "Vantrel/Visitors/ThreeDObjectTree.h"

class CNoticePane;
class wxMenu;
class CTreeViewCtrl;

class CTreeView : public CVantrelView, public ThreeDObjectTree
{
public:
    // The items one opening (or one action opening many items) adds at most.
    static constexpr std::size_t MaxInsertedItems = ThreeDObjectTree::MaxInsertedItems;
    // The items the pane holds at most.
    static constexpr std::size_t MaxPaneItems = 50000;
    // The notice of an opening that stopped at the bound.
    static const char* const CutText;
    // The notice of an action opening many items that stopped at the pane's bound.
    static const char* const BulkCutText;
    // The notice of an opening that closed branches opened earlier to stay within the bound.
    static const char* const ClosedText;

    // Shows a popup menu over a window at a point of its client area and returns the id of the
    // item chosen, or wxID_NONE. The tests put their own in to choose without a mouse.
    typedef std::function<int(wxWindow& window, wxMenu& menu, const wxPoint& point)> PopupPresenter;
    // Replaces the presenter of every tree's popups (an empty one restores the toolkit's popup);
    // returns the previous.
    static PopupPresenter SetPopupPresenter(PopupPresenter presenter);

    wxWindow* CreatePane(wxWindow* parent) override;

    wxTreeCtrl* GetTree() const;
    // The code of an item; none for no item or an item without one.
    std::optional<int> CodeOf(const wxTreeItemId& item) const;
    // What * does: opens the item and the items below it; false when it stopped at the bound.
    bool ExpandAll(const wxTreeItemId& item);
    // What the notice bar shows (empty when it is hidden).
    wxString GetNotice() const;

    // The tree as the walks see it; an item's id is its code (-1 for an item without one).
    TreeItem GetRootItem() const override;
    TreeItem InsertItem(TreeItem parent, const std::string& text, int id) override;
    TreeItem InsertItemBefore(TreeItem parent, TreeItem before, const std::string& text, int id) override;
    void DeleteItem(TreeItem item) override;
    int GetItemId(TreeItem item) const override;
    TreeItem GetParentItem(TreeItem item) const override;
    TreeItem GetFirstChildItem(TreeItem item) const override;
    TreeItem GetNextSiblingItem(TreeItem item) const override;
    bool ItemHasChildren(TreeItem item) const override;
    bool ItemOpens(TreeItem item) const override;
    void SetItemOpens(TreeItem item, bool opens) override;

protected:
    // The control's style.
    virtual long GetTreeStyle() const = 0;
    // Makes what opening the item shows (its children, or more levels below it), inserting at
    // most allowance items; returns the number inserted. What the model throws is the
    // subclass's to show.
    virtual std::size_t Fill(const wxTreeItemId& item, std::size_t allowance) = 0;
    // Gives an item that lacks some its children, and only those, for a Find going down through
    // it, inserting at most allowance items; returns the number inserted. The default is Fill.
    virtual std::size_t FillChildren(const wxTreeItemId& item, std::size_t allowance);
    // The Menu key or Shift+F10 with an item selected: the pane's menu for it (none by default).
    virtual void ContextMenuKey(const wxTreeItemId& item);
    // Shows a popup at a point of the tree (through the presenter); the id chosen, or wxID_NONE.
    int PopupMenuAt(wxMenu& menu, const wxPoint& point);

    // A new item with a code and a UTF-8 text, last among the parent's children (the top item
    // for an invalid parent); opens shows its expander before it has children.
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const std::string& text, int code, bool opens = false);
    // Sets the code of an item.
    void SetCode(const wxTreeItemId& item, int code);
    // The child of an item that has a code; invalid when none has.
    wxTreeItemId FindChild(const wxTreeItemId& parent, int code) const;
    // Goes down from an item along the codes of the items below it, giving each item on the way
    // that lacks the next one its children (FillChildren), and opening it when asked; the item of
    // the last code, invalid when an item on the way has no child of the code.
    wxTreeItemId Descend(const wxTreeItemId& from, const std::vector<int>& codes, bool open);
    // Descends, opening the items on the way, selects the item found and scrolls it into view,
    // and gives it its children (in the same budget); invalid (and the selection kept) when
    // there is none.
    wxTreeItemId Reveal(const wxTreeItemId& from, const std::vector<int>& codes);

    // A filling of an item: inserts at most the allowance given, returns the number inserted,
    // calls NoteCut when it left something out.
    typedef std::function<std::size_t(std::size_t allowance)> Filling;
    // Runs a filling of an item within the pane's bound, adding at most wanted items: when the
    // bound stops it, the branches opened longest ago make room (all but what lies below the
    // item when whole: the filling makes more than the item's children) and it runs again.
    // Returns the items inserted; says in the notice bar what was closed and what left out.
    std::size_t FillWithin(const wxTreeItemId& item, std::size_t wanted, bool whole, const Filling& fill);

    // The line the notice bar shows while the pane leaves out part of its document (empty for
    // none); the cut of an opening is said below it.
    void SetStandingNotice(const std::string& text);
    // An opening stopped at the bound: the notice bar says so (once the filling under way is
    // over), and the other openings of the action make nothing more.
    void NoteCut();
    // Before each walk: items may have gone since the last.
    void ForgetSiblings();

private:
    void OnExpanding(wxTreeEvent& event);
    void OnTreeKey(wxKeyEvent& event);
    // Whether an item is the top item the control does not show.
    bool IsHiddenRoot(const wxTreeItemId& item) const;
    void ShowNotices();
    void ShowCut();
    // Opens an item without filling it (its children are there).
    void OpenFilled(const wxTreeItemId& item);
    // The item and the items above it are in use now.
    void Touch(const wxTreeItemId& item);
    std::uint64_t LastUse(const wxTreeItemId& item) const;
    // What the pane may still take.
    std::size_t Room() const;
    // Empties the branches opened longest ago, but the ones on the way to the selection and to
    // the item (and below it when whole), until wanted items went; the items removed.
    std::size_t MakeRoom(const wxTreeItemId& item, bool whole, std::size_t wanted);

    CNoticePane* m_pane = nullptr;
    CTreeViewCtrl* m_tree = nullptr;
    // Opening an item fills it (Find opens items it has filled itself).
    bool m_fillOnExpand = true;
    std::string m_standing;
    // The cut said below the standing line (empty for none).
    std::string m_cut;
    // Said when an opening closed branches (empty for not).
    std::string m_closed;
    // The fillings under way (FillWithin), and whether they left something out.
    int m_filling = 0;
    bool m_leftOut = false;
    // Counts the uses of items (LastUse).
    std::uint64_t m_clock = 0;
    // What the last way down left of its budget (for the item Reveal found).
    std::size_t m_budgetLeft = 0;
    // The last next sibling given, its parent and its position there (see GetNextSiblingItem);
    // forgotten before each walk.
    mutable wxTreeItemId m_lastSibling;
    mutable wxTreeItemId m_lastParent;
    mutable wxTreeItemIdValue m_lastCookie = nullptr;

    wxDECLARE_ABSTRACT_CLASS(CTreeView);
};
