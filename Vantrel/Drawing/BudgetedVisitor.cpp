/*
 * Charges a walk's node visits and costs against a FrameBudget, and turns each refusal into the
 * walk's cut notice in its report through Told. Descends, Spend and the track-point helpers all
 * end in a Take on m_budget, which points either at the visitor's own budget or at a shared frame
 * budget. KeepToDeadline arms the walk meter with that budget's deadline and turns the meter's
 * deadline exception into a false answer. Walk then adds Unwind. A copy re-points m_budget at its
 * own budget when the source kept to its own.
 */
#include "Vantrel/Drawing/BudgetedVisitor.h"

#include "Papy/Model/ThreeDObject.h"
#include "Papy/Model/TrackSegmentLookup.h"
#include "Util/WalkMeter.h"
#include "Vantrel/Drawing/DrawingMessages.h"

// A copy left pointing at other.m_own would charge the source's budget and dangle once the source
// is gone, so an own budget is re-pointed at this object's m_own; a shared one stays shared.
BudgetedVisitor::BudgetedVisitor(const BudgetedVisitor& other)
    : Velmo::Papy::ThreeDObjectVisitor(other), m_report(other.m_report), m_cutNotice(other.m_cutNotice),
      m_own(other.m_own), m_budget(other.m_budget == &other.m_own ? &m_own : other.m_budget), m_choices(other.m_choices)
{
}

BudgetedVisitor& BudgetedVisitor::operator=(const BudgetedVisitor& other)
{
    // Self-assignment changes nothing; otherwise the same re-pointing rule as the copy constructor
    // applies.
    if (this == &other)
        return *this;
    Velmo::Papy::ThreeDObjectVisitor::operator=(other);
    m_report = other.m_report;
    m_cutNotice = other.m_cutNotice;
    m_own = other.m_own;
    m_budget = other.m_budget == &other.m_own ? &m_own : other.m_budget;
    m_choices = other.m_choices;
    return *this;
}

// The report keeps the notice once, so a walk refused a thousand times tells it once; fits is
// passed through so callers can return it.
bool BudgetedVisitor::Told(bool fits)
{
    if (!fits)
        m_report.AddNotice(m_cutNotice);
    return fits;
}

bool BudgetedVisitor::Descends(Velmo::Papy::ThreeDObject&)
{
    // Each descent costs one node; once the budget is spent every later Take answers false, so the
    // walk descends no further.
    return Told(m_budget->Take(FrameBudget::Nodes, 1));
}

bool BudgetedVisitor::KeepToDeadline(const std::function<void()>& walk)
{
    // The budget in force when the meter looks: walk may share a frame's first.
    Velmo::Util::WalkMeter::Scope armed([this] { return m_budget->IsPastDeadline(); });
    // The choices of splitters that an earlier walk left entered when it was cut.
    m_choices.Clear();
    try
    {
        walk();
        return true;
    }
    catch (const Velmo::Util::WalkMeter::XDeadline&)
    {
        // The meter spent the budget on its time as it looked.
        m_choices.Clear();
        // Told adds the cut notice, so a walk ended by the clock reports like one ended by any
        // other limit.
        Told(false);
        return false;
    }
}

void BudgetedVisitor::Walk(Velmo::Papy::ThreeDObject& node)
{
    // A cut walk may leave matrices or enables pushed by enters whose leaves never ran; Unwind
    // puts them back before Walk returns.
    if (!KeepToDeadline([&] { node.Accept(*this); }))
        Unwind();
}

bool BudgetedVisitor::Spend(const FrameBudget::Amounts& amounts)
{
    return Told(m_budget->Take(amounts));
}

bool BudgetedVisitor::Spend(FrameBudget::Cost cost, double amount)
{
    return Told(m_budget->Take(cost, amount));
}

std::size_t BudgetedVisitor::SpendItems(std::size_t count, const FrameBudget::Amounts& each,
                                        const std::vector<double>& pixels)
{
    // TakeItems charges items in order until one does not fit: with count 10 and 7 fitting it
    // answers 7, and because 7 differs from 10 the notice is told.
    const std::size_t taken = m_budget->TakeItems(count, each, pixels);
    Told(taken == count);
    return taken;
}

bool BudgetedVisitor::SpendSections(const Velmo::Papy::TrackSegmentLookup& segment)
{
    // The sections the lookup has read are charged as one SectionLookups amount.
    return Spend(FrameBudget::SectionLookups, segment.GetSectionsRead());
}

bool BudgetedVisitor::SpendTrackPoints(const Velmo::Papy::TrackSegmentLookup& segment, int points)
{
    FrameBudget::Amounts amounts{};
    amounts[FrameBudget::TrackPoints] = points;
    // Each point costs GetReadsPerPoint section lookups: 50 points at 2 reads each charge 50
    // TrackPoints and 100 SectionLookups in one Take, so both are charged or neither is.
    amounts[FrameBudget::SectionLookups] = points * segment.GetReadsPerPoint();
    return Spend(amounts);
}

bool BudgetedVisitor::SpendPlanPoints(int points)
{
    return Spend(FrameBudget::TrackPoints, points);
}
