/*
 * Interface for a node that selects among its children by distance. Implementations supply the
 * children, one split distance per child, a reference vertex and a comparison operator code. The
 * inline members turn these into a per-child test and a visitor walk.
 */
#pragma once
// Picks among its children by the viewer's distance from a vertex.
#include "Papy/Model/ComparisonOperator.h"
#include "Papy/Model/ThreeDObject.h"
#include "Papy/Model/ThreeDObjectVisitor.h"
#include "Papy/Model/ThreeDObjectWalk.h"
#include "Papy/Model/Vertex.h"
#include "Util/CountedPointer.h"
#include "Util/Types.h"

namespace Velmo::Papy
{
class ThreeDObjectDistanceSplitter : public virtual ThreeDObject
{
public:
    virtual int GetChildCount() const = 0;
    virtual Util::CountedPointer<ThreeDObject> GetChild(int i) const = 0;
    // Removes the child with its distance.
    virtual void DeleteChild(int i) = 0;
    virtual double GetSplitDistance(int i) const = 0;
    virtual void SetSplitDistance(int i, double distance) = 0;
    virtual Vertex GetVertex() const = 0;
    virtual int GetVertexId() const = 0;
    virtual void SetVertexId(int id) = 0;
    virtual U32 GetComparisonOperator() const = 0;

    // Whether child i applies at the given distance.
    bool IsChildActive(int i, double distance) const
    {
        // The stored code is cast to ComparisonOperator and applied with this child's own split
        // distance as the bound. The child index is passed along as well.
        return EvaluateComparison(ComparisonOperator(GetComparisonOperator()), i, distance, GetSplitDistance(i));
    }

    void Accept(ThreeDObjectVisitor& visitor) override
    {
        // The walk is handed the visitor's distance-splitter callbacks with this class's virtual
        // count and child accessors, so every implementation is walked over whatever children it
        // holds.
        ThreeDObjectWalk::List(
            visitor, *this, &ThreeDObjectVisitor::EnterDistanceSplitter, &ThreeDObjectDistanceSplitter::GetChildCount,
            &ThreeDObjectDistanceSplitter::GetChild, &ThreeDObjectVisitor::BeforeDistanceSplitterChild,
            &ThreeDObjectVisitor::AfterDistanceSplitterChild, &ThreeDObjectVisitor::LeaveDistanceSplitter);
    }
};
} // namespace Velmo::Papy
