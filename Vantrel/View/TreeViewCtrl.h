#pragma once
// The tree control of every tree pane (CTreeView). It keeps the budget of items that the
// openings of one action may add: a single opening gets the whole budget, and all the openings
// made while the control is frozen (the pane's expand-all, the toolkit's ExpandAllChildren and
// ExpandAll, which freeze it while they open every item below) share one. The pane's filling
// asks for what is left and spends what it inserted, so that however an action opens many
// items, it adds at most the budget's worth.
#include <cstddef>

#include <wx/treectrl.h>

class CTreeViewCtrl : public wxTreeCtrl
{
public:
    CTreeViewCtrl(wxWindow* parent, long style, std::size_t budget);

    // What the opening now under way may still insert.
    std::size_t GetAllowance() const;
    // The opening inserted that many items.
    void Spend(std::size_t items);
    // The opening stopped at the bound: the frozen action's other openings make nothing.
    void SpendAll();

protected:
    void DoFreeze() override;
    void DoThaw() override;

private:
    std::size_t m_budget;
    // What the frozen action may still insert.
    std::size_t m_left;
};
