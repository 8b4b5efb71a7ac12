#pragma once
// The tree control of every tree pane (CTreeView). It keeps the budget of items that the
// openings of one action may add: a single opening gets the whole budget, and all the openings
// made while the control is frozen (the pane's expand-all, the toolkit's ExpandAllChildren and
// ExpandAll, which freeze it while they open every item below) share what the pane may still
// hold: the budget, and no more than brings the control to the pane's bound. The pane's filling
// asks for what is left and spends what it inserted, so that however an action opens many
// items, it adds at most the budget's worth, and repeating it does not grow the pane past its
// bound. A single opening's share of the pane's bound is the pane's to keep (CTreeView::FillWithin).
#include <cstddef>

#include <wx/treectrl.h>

class CTreeViewCtrl : public wxTreeCtrl
{
public:
    CTreeViewCtrl(wxWindow* parent, long style, std::size_t budget, std::size_t paneBound);

    // What the opening now under way may still insert.
    std::size_t GetAllowance() const;
    // The opening inserted that many items.
    void Spend(std::size_t items);
    // The opening stopped at the bound: the frozen action's other openings make nothing.
    void SpendAll();
    // Whether an action opening many items is under way (its openings share the pane's bound).
    bool InBulk() const;

protected:
    void DoFreeze() override;
    void DoThaw() override;

private:
    std::size_t m_budget;
    std::size_t m_paneBound;
    // What the frozen action may still insert.
    std::size_t m_left;
};
