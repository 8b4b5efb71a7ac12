#include "Vantrel/View/TreeViewCtrl.h"

#include <algorithm>

CTreeViewCtrl::CTreeViewCtrl(wxWindow* parent, long style, std::size_t budget)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style), m_budget(budget), m_left(budget)
{
}

std::size_t CTreeViewCtrl::GetAllowance() const
{
    return IsFrozen() ? m_left : m_budget;
}

void CTreeViewCtrl::Spend(std::size_t items)
{
    if (IsFrozen())
        m_left -= std::min(items, m_left);
}

void CTreeViewCtrl::SpendAll()
{
    m_left = 0;
}

void CTreeViewCtrl::DoFreeze()
{
    // Called when the first freeze begins an action.
    m_left = m_budget;
    wxTreeCtrl::DoFreeze();
}

void CTreeViewCtrl::DoThaw()
{
    m_left = m_budget;
    wxTreeCtrl::DoThaw();
}
