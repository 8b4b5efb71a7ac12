#include "Vantrel/View/TreeViewCtrl.h"

#include <algorithm>

CTreeViewCtrl::CTreeViewCtrl(wxWindow* parent, long style, std::size_t budget, std::size_t paneBound)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style), m_budget(budget),
      m_paneBound(paneBound), m_left(budget)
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

bool CTreeViewCtrl::InBulk() const
{
    return IsFrozen();
}

void CTreeViewCtrl::DoFreeze()
{
    // Called when the first freeze begins an action: it may add what brings the pane to its
    // bound (counting the items once an action).
    const std::size_t held = GetCount();
    m_left = std::min(m_budget, held < m_paneBound ? m_paneBound - held : 0);
    wxTreeCtrl::DoFreeze();
}

void CTreeViewCtrl::DoThaw()
{
    m_left = m_budget;
    wxTreeCtrl::DoThaw();
}
