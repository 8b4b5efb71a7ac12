/*
 * Checks that every point drawn under a plane-order or cull node lies on the side of that node's
 * plane its child position requires. Each plane node pushes a record before its child is walked
 * and pops it after, so m_planes always matches the current nesting: the node's id, the plane, the
 * plane as EyeSpacePlane gives it at push time, and the required side. Transformations keep the GL
 * modelview in step with the walk, vertex fixers store eye positions that later vertices with the
 * same id use instead of their own, and external objects are walked in place. Each polygon vertex,
 * line end and sprite corner is tested against the stack innermost first, with the cost charged to
 * the vertex budget, and failures are gathered for GetSummary.
 */
#include "Vantrel/Drawing/ThreeDObjectClipTestVisitor.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "Papy/Bitmap/SrbFile.h"
#include "Papy/Factory/FileFactory.h"
#include "Papy/Factory/MakeFacets.h"
#include "Papy/Model/TdoFile.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/ThreeDObjectExtObject.h"
#include "Papy/Model/ThreeDObjectExtObjectList.h"
#include "Papy/Model/ThreeDObjectHandle.h"
#include "Papy/Model/ThreeDObjectLine.h"
#include "Papy/Model/ThreeDObjectObjectLocatorList.h"
#include "Papy/Model/ThreeDObjectPlaneCullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3CullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder4CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPolygon.h"
#include "Papy/Model/ThreeDObjectScaledBitmap.h"
#include "Papy/Model/ThreeDObjectTransformation.h"
#include "Papy/Model/ThreeDObjectVertexFixer.h"
#include "Util/OpenGL/XOpenGL.h"
#include "Vantrel/Drawing/DrawingMessages.h"
#include "Vantrel/Drawing/ExternalObjectWalk.h"
#include "Vantrel/Drawing/EyeSpacePlane.h"
#include "Vantrel/Drawing/FileErrors.h"
#include "Vantrel/Drawing/NodeTransforms.h"
#include "Vantrel/Drawing/ThreeDObjectGetBoundsVisitor.h"

using namespace Velmo;
using namespace Velmo::Papy;
using OpenGL::CheckError;

namespace
{
// The side each child of a plane-order kind must lie on.
constexpr int Negative = -1;
// Side 0 requires the point to be within Tolerance of the plane on either side; the cull nodes and
// the middle, front and back children use it.
constexpr int OnPlane = 0;
constexpr int Positive = 1;

// A null factory or a missing facet gives a null pointer instead of failing, so the visitor can
// still be built; VisitExtObject and VisitScaledBitmap check their facet before using it.
template <class FacetT>
Util::CountedPointer<FacetT> FacetOf(const Util::CountedPointer<FileFactory>& factory)
{
    if (!factory || !factory->HasFacet<FacetT>())
        return nullptr;
    return factory->GetFacet<FacetT>();
}
} // namespace

// Both facets are looked up once here; without MakeTdo, external objects are skipped, and without
// MakeSrb, each scaled bitmap adds a message and is skipped.
ThreeDObjectClipTestVisitor::ThreeDObjectClipTestVisitor(Util::CountedPointer<FileFactory> factory)
    : BudgetedVisitor(DrawingMessages::ClipTestedInPart()), m_factory(factory), m_makeSrb(FacetOf<MakeSrb>(factory)),
      m_makeTdo(FacetOf<MakeTdo>(factory))
{
}

// Clears only the per-walk state (fixed vertices, plane stack, external nesting, matrices) and
// starts a new frame in both file caches; m_failures, m_failureSet and m_failedVertices are left
// untouched.
void ThreeDObjectClipTestVisitor::Reset()
{
    m_fixed.Clear();
    m_planes.clear();
    m_externalDepth = 0;
    m_externals.Clear();
    m_matrices.Unwind();
    m_objects.NewFrame();
    m_sprites.NewFrame();
}

void ThreeDObjectClipTestVisitor::Unwind()
{
    Reset();
}

// x is the signed plane distance. Side -1 passes up to +Tolerance, side +1 passes down to
// -Tolerance, and side 0 needs both; so with side -1 a point at half of Tolerance passes, while
// one at twice Tolerance fails.
bool ThreeDObjectClipTestVisitor::Passes(int side, double x)
{
    if (side < 0)
        return x <= Tolerance;
    if (side > 0)
        return x >= -Tolerance;
    return x >= -Tolerance && x <= Tolerance;
}

// Returns an empty string when nothing failed. The count covers every failing test, so a vertex
// shared by three failing polygons counts three times, while the names list distinct (vertex node,
// plane node) pairs. At most SummaryLimit pairs are named: with 5 pairs and a limit of 3, three
// are listed followed by ", and 2 more".
std::string ThreeDObjectClipTestVisitor::GetSummary() const
{
    if (m_failures.empty())
        return {};
    std::string text = "Clip test: " + std::to_string(m_failedVertices) +
                       (m_failedVertices == 1 ? " vertex lies" : " vertices lie") +
                       " on the wrong side of their planes (tolerance 0.01): ";
    const std::size_t named = std::min(m_failures.size(), SummaryLimit);
    for (std::size_t i = 0; i < named; ++i)
    {
        if (i > 0)
            text += ", ";
        text += "node " + std::to_string(m_failures[i].VertexNodeId) + " against plane node " +
                std::to_string(m_failures[i].PlaneNodeId);
    }
    if (m_failures.size() > named)
        text += ", and " + std::to_string(m_failures.size() - named) + " more";
    return text;
}

// ---------------------------------------------------------------------------------------------
// Plane records

void ThreeDObjectClipTestVisitor::PushPlane(ThreeDObject& node, const Plane& plane, int side)
{
    // The plane is converted once per push rather than once per vertex; the node's id is what a
    // failure later names.
    m_planes.push_back({node.GetId(), plane, EyeSpacePlane(plane), side});
}

// The guard means an extra pop on an empty stack does nothing.
void ThreeDObjectClipTestVisitor::PopPlane()
{
    if (!m_planes.empty())
        m_planes.pop_back();
}

// Enter and Leave bracket the whole subtree; the Before/After pairs below bracket each child
// separately, so the required side changes per child: far children take -1, near children +1, and
// middle, front and back children 0. Returning true lets the walk go on into the children.
bool ThreeDObjectClipTestVisitor::EnterPlaneCullFront(ThreeDObjectPlaneCullFront& node)
{
    PushPlane(node, node.GetPlane(), OnPlane);
    return true;
}

void ThreeDObjectClipTestVisitor::LeavePlaneCullFront(ThreeDObjectPlaneCullFront&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder2FarChild(ThreeDObjectPlaneOrder2& node)
{
    PushPlane(node, node.GetPlane(), Negative);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder2FarChild(ThreeDObjectPlaneOrder2&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder2NearChild(ThreeDObjectPlaneOrder2& node)
{
    PushPlane(node, node.GetPlane(), Positive);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder2NearChild(ThreeDObjectPlaneOrder2&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder2CullFrontBackBackChild(ThreeDObjectPlaneOrder2CullFrontBack& node)
{
    PushPlane(node, node.GetPlane(), OnPlane);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder2CullFrontBackBackChild(ThreeDObjectPlaneOrder2CullFrontBack&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder2CullFrontBackFrontChild(ThreeDObjectPlaneOrder2CullFrontBack& node)
{
    PushPlane(node, node.GetPlane(), OnPlane);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder2CullFrontBackFrontChild(ThreeDObjectPlaneOrder2CullFrontBack&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder3FarChild(ThreeDObjectPlaneOrder3& node)
{
    PushPlane(node, node.GetPlane(), Negative);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder3FarChild(ThreeDObjectPlaneOrder3&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder3MiddleChild(ThreeDObjectPlaneOrder3& node)
{
    PushPlane(node, node.GetPlane(), OnPlane);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder3MiddleChild(ThreeDObjectPlaneOrder3&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder3NearChild(ThreeDObjectPlaneOrder3& node)
{
    PushPlane(node, node.GetPlane(), Positive);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder3NearChild(ThreeDObjectPlaneOrder3&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder3CullFrontFarChild(ThreeDObjectPlaneOrder3CullFront& node)
{
    PushPlane(node, node.GetPlane(), Negative);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder3CullFrontFarChild(ThreeDObjectPlaneOrder3CullFront&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder3CullFrontFrontChild(ThreeDObjectPlaneOrder3CullFront& node)
{
    PushPlane(node, node.GetPlane(), OnPlane);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder3CullFrontFrontChild(ThreeDObjectPlaneOrder3CullFront&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder3CullFrontNearChild(ThreeDObjectPlaneOrder3CullFront& node)
{
    PushPlane(node, node.GetPlane(), Positive);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder3CullFrontNearChild(ThreeDObjectPlaneOrder3CullFront&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder4CullFrontBackFarChild(ThreeDObjectPlaneOrder4CullFrontBack& node)
{
    PushPlane(node, node.GetPlane(), Negative);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder4CullFrontBackFarChild(ThreeDObjectPlaneOrder4CullFrontBack&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder4CullFrontBackBackChild(ThreeDObjectPlaneOrder4CullFrontBack& node)
{
    PushPlane(node, node.GetPlane(), OnPlane);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder4CullFrontBackBackChild(ThreeDObjectPlaneOrder4CullFrontBack&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder4CullFrontBackFrontChild(ThreeDObjectPlaneOrder4CullFrontBack& node)
{
    PushPlane(node, node.GetPlane(), OnPlane);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder4CullFrontBackFrontChild(ThreeDObjectPlaneOrder4CullFrontBack&)
{
    PopPlane();
}

bool ThreeDObjectClipTestVisitor::BeforePlaneOrder4CullFrontBackNearChild(ThreeDObjectPlaneOrder4CullFrontBack& node)
{
    PushPlane(node, node.GetPlane(), Positive);
    return true;
}

void ThreeDObjectClipTestVisitor::AfterPlaneOrder4CullFrontBackNearChild(ThreeDObjectPlaneOrder4CullFrontBack&)
{
    PopPlane();
}

// ---------------------------------------------------------------------------------------------
// Transforms, fixed vertices and external objects, as the drawing visitor has them

bool ThreeDObjectClipTestVisitor::EnterTransformation(ThreeDObjectTransformation& node)
{
    // The rotations are passed in Z, Y, X order; the returned value decides whether the walk goes
    // into the node's children.
    return PushNodeTransform(m_matrices, GetReport(), node, node.GetXTranslation(), node.GetYTranslation(),
                             node.GetZTranslation(), node.GetZRotation(), node.GetYRotation(), node.GetXRotation());
}

void ThreeDObjectClipTestVisitor::LeaveTransformation(ThreeDObjectTransformation& node)
{
    // The matrix is popped before the fixed vertices tied to this node are released.
    m_matrices.Pop();
    ReleaseFixedVertices(m_fixed, node);
}

void ThreeDObjectClipTestVisitor::VisitVertexFixer(ThreeDObjectVertexFixer& node)
{
    const int count = node.GetVertexCount();
    // When the budget refuses, nothing is fixed, and vertices with these ids are later tested at
    // their own positions.
    if (!Spend(FrameBudget::Vertices, count))
        return;
    double modelview[16];
    // The modelview and the stack depth are read once for the whole fixer. Entries are keyed by
    // m_externalDepth as well as by id, so equal ids inside a nested external object are kept
    // apart.
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    const int depth = ModelviewStack::GetDepth();
    CheckError();
    for (int i = 0; i < count; ++i)
        m_fixed.Fix(m_externalDepth, node.GetVertexId(i), FixedVertexMap::ToEye(modelview, node.GetVertex(i)), depth);
}

void ThreeDObjectClipTestVisitor::VisitExtObject(ThreeDObjectExtObject& node)
{
    // The name is copied before the facet check. The m_objects cache makes the file or reports to
    // GetReport; on failure nothing is walked.
    const std::string name = node.GetObjectName();
    if (!m_makeTdo)
        return;
    Util::CountedPointer<TdoFile> file;
    if (!m_objects.Make(*m_makeTdo, file, name, GetReport()))
        return;
    // WalkExternalObject walks the file with this same visitor and adjusts m_externalDepth around
    // the walk, and that depth keys the fixed vertices.
    WalkExternalObject(*this, *file, name, m_externals, &m_externalDepth, GetReport(), "tested");
}

// Returning false here and in the next two methods keeps the walk out of these subtrees, so
// nothing under them is tested.
bool ThreeDObjectClipTestVisitor::EnterHandle(ThreeDObjectHandle&)
{
    return false;
}

bool ThreeDObjectClipTestVisitor::EnterObjectLocatorList(ThreeDObjectObjectLocatorList&)
{
    return false;
}

bool ThreeDObjectClipTestVisitor::EnterExtObjectListObjects(ThreeDObjectExtObjectList&)
{
    return false;
}

// ---------------------------------------------------------------------------------------------
// The vertices

void ThreeDObjectClipTestVisitor::BeginNode()
{
    // The modelview is captured once per primitive, so all of its vertices are transformed by the
    // same matrix without a GL query for each vertex.
    glGetDoublev(GL_MODELVIEW_MATRIX, m_modelview);
    CheckError();
}

void ThreeDObjectClipTestVisitor::TestEyePoint(ThreeDObject& node, const Vertex& eye)
{
    // Planes are tried innermost first. The first one failed counts the vertex once and ends the
    // test, so a vertex on the wrong side of several planes names only the innermost. For example,
    // with eye (1,0,0) and plane (1,0,0,-3), x = -2, which passes for side -1 and fails for side
    // +1.
    for (auto record = m_planes.rbegin(); record != m_planes.rend(); ++record)
    {
        const auto& p = record->EyePlane;
        const double x = p[0] * eye.GetX() + p[1] * eye.GetY() + p[2] * eye.GetZ() + p[3];
        if (Passes(record->Side, x))
            continue;
        ++m_failedVertices;
        // m_failureSet keeps a pair from being listed twice, while every failure still adds to the
        // count.
        if (m_failureSet.insert({node.GetId(), record->PlaneNodeId}).second)
            m_failures.push_back({node.GetId(), record->PlaneNodeId});
        return;
    }
}

// The cost is points times planes: a quad under three planes costs 12 vertices of budget. A
// negative count is treated as zero, and the product is formed in double so that it cannot
// overflow an int.
bool ThreeDObjectClipTestVisitor::SpendTests(int points)
{
    return Spend(FrameBudget::Vertices, double(std::max(points, 0)) * double(m_planes.size()));
}

void ThreeDObjectClipTestVisitor::TestVertex(ThreeDObject& node, int vertexId, const Vertex& position)
{
    if (m_planes.empty())
        return;
    // A fixed entry for this id at the current external depth takes precedence over the vertex's
    // own position, which is transformed by the matrix BeginNode captured.
    const FixedVertexMap::Entry* fixed = m_fixed.Find(m_externalDepth, vertexId);
    TestEyePoint(node, fixed != nullptr ? fixed->EyePosition : FixedVertexMap::ToEye(m_modelview, position));
}

void ThreeDObjectClipTestVisitor::VisitPolygon(ThreeDObjectPolygon& node)
{
    // The budget is checked for the whole polygon before any vertex is tested, so a refusal skips
    // every one of its vertices.
    if (m_planes.empty() || !SpendTests(node.GetVertexCount()))
        return;
    BeginNode();
    const int count = node.GetVertexCount();
    for (int i = 0; i < count; ++i)
        TestVertex(node, node.GetVertexId(i), node.GetVertex(i));
}

void ThreeDObjectClipTestVisitor::VisitLine(ThreeDObjectLine& node)
{
    // A line is charged as two points.
    if (m_planes.empty() || !SpendTests(2))
        return;
    BeginNode();
    TestVertex(node, node.GetFromVertexId(), node.GetFromVertex());
    TestVertex(node, node.GetToVertexId(), node.GetToVertex());
}

void ThreeDObjectClipTestVisitor::VisitScaledBitmap(ThreeDObjectScaledBitmap& node)
{
    if (m_planes.empty())
        return;
    // The message is added on each visit that finds MakeSrb missing.
    if (!m_makeSrb)
    {
        GetReport().Add(DrawingMessages::NoScaledBitmaps());
        return;
    }
    Util::CountedPointer<SrbFile> srb;
    if (!m_sprites.Make(*m_makeSrb, srb, node.GetSrbName(), GetReport()))
        return;
    // The scale comes from the same GetSpriteScale the bounds visitor uses, fed with the z of
    // corners 0 and 2, so the corners tested here are scaled as the measured ones are.
    const double scale = ThreeDObjectGetBoundsVisitor::GetSpriteScale(
        node.HasScale(), node.HasScale() ? node.GetScale() : 0, node.GetHeight(), srb->GetCorner(0).GetZ(),
        srb->GetCorner(2).GetZ());
    // The sprite has already been made from the cache before the budget is checked, so a refused
    // budget still loads it.
    if (!SpendTests(4))
        return;
    BeginNode();
    const Vertex position = node.GetVertex();
    for (U32 i = 0; i < 4; ++i)
    {
        const Vertex corner = srb->GetCorner(i);
        // Each corner is scaled and then moved to the node's position: corner (-1,0,2) at scale
        // 0.5 and position (10,0,0) becomes (9.5,0,1).
        const Vertex placed(corner.GetX() * scale + position.GetX(), corner.GetY() * scale + position.GetY(),
                            corner.GetZ() * scale + position.GetZ());
        TestEyePoint(node, FixedVertexMap::ToEye(m_modelview, placed));
    }
}
