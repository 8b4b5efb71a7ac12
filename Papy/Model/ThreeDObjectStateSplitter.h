/*
 * Interface for a node that chooses among its children by a state value. Implementations give the
 * variable, an operator code and one threshold per child. The inline members compare a value
 * against a child's threshold and run the visitor walk.
 */
#pragma once
// Picks among its children by the value of a state variable.
#include "Papy/Model/ComparisonOperator.h"
#include "Papy/Model/ThreeDObject.h"
#include "Papy/Model/ThreeDObjectVisitor.h"
#include "Papy/Model/ThreeDObjectWalk.h"
#include "Util/CountedPointer.h"
#include "Util/Types.h"

namespace Velmo::Papy
{
class ThreeDObjectStateSplitter : public virtual ThreeDObject
{
public:
    virtual U32 GetVariable() const = 0;
    virtual U32 GetComparisonOperator() const = 0;
    virtual int GetChildCount() const = 0;
    virtual Util::CountedPointer<ThreeDObject> GetChild(int i) const = 0;
    // The threshold of child i, held as an unsigned integer.
    virtual U32 GetValue(int i) const = 0;

    // Whether child i applies at the given state value.
    bool IsChildActive(int i, double value) const
    {
        // The threshold is widened to double so the same EvaluateComparison as the distance test
        // applies; a threshold of 3 is compared as 3.0.
        return EvaluateComparison(ComparisonOperator(GetComparisonOperator()), i, value, double(GetValue(i)));
    }

    void Accept(ThreeDObjectVisitor& visitor) override
    {
        // This is the same walk as the distance splitter's, using the state-splitter callbacks and
        // this class's accessors.
        ThreeDObjectWalk::List(visitor, *this, &ThreeDObjectVisitor::EnterStateSplitter,
                               &ThreeDObjectStateSplitter::GetChildCount, &ThreeDObjectStateSplitter::GetChild,
                               &ThreeDObjectVisitor::BeforeStateSplitterChild,
                               &ThreeDObjectVisitor::AfterStateSplitterChild, &ThreeDObjectVisitor::LeaveStateSplitter);
    }
};
} // namespace Velmo::Papy
