#include "Vantrel/Drawing/ThreeDObjectCheckVisitor.h"

#include <cmath>

#include "Papy/Bitmap/MipFile.h"
#include "Papy/Bitmap/SrbFile.h"
#include "Papy/Model/ComparisonOperator.h"
#include "Papy/Model/DisplayClass.h"
#include "Papy/Model/Normal.h"
#include "Papy/Model/Plane.h"
#include "Papy/Model/SurfaceType.h"
#include "Papy/Model/TdoFile.h"
#include "Papy/Model/TextureVertex.h"
#include "Papy/Model/ThreeDObjectAnimatedTransform.h"
#include "Papy/Model/ThreeDObjectAnimationSplitter.h"
#include "Papy/Model/ThreeDObjectAppearance.h"
#include "Papy/Model/ThreeDObjectBillboard.h"
#include "Papy/Model/ThreeDObjectClassMaterial.h"
#include "Papy/Model/ThreeDObjectClassTexture.h"
#include "Papy/Model/ThreeDObjectClassTextureMaterial.h"
#include "Papy/Model/ThreeDObjectClassTextureSelector.h"
#include "Papy/Model/ThreeDObjectClassTextureSelectorMaterial.h"
#include "Papy/Model/ThreeDObjectDisplayClass.h"
#include "Papy/Model/ThreeDObjectDistanceSplitter.h"
#include "Papy/Model/ThreeDObjectExtObject.h"
#include "Papy/Model/ThreeDObjectFSection.h"
#include "Papy/Model/ThreeDObjectLatitudeSplitter.h"
#include "Papy/Model/ThreeDObjectLine.h"
#include "Papy/Model/ThreeDObjectLongitudeSplitter.h"
#include "Papy/Model/ThreeDObjectMorphVertices.h"
#include "Papy/Model/ThreeDObjectMultipleTextures.h"
#include "Papy/Model/ThreeDObjectObjectLocator.h"
#include "Papy/Model/ThreeDObjectPlaneCullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3CullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder4CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPointLight.h"
#include "Papy/Model/ThreeDObjectPolygon.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/ThreeDObjectScaledBitmap.h"
#include "Papy/Model/ThreeDObjectStateSplitter.h"
#include "Papy/Model/ThreeDObjectStateSwitch.h"
#include "Papy/Model/ThreeDObjectTexture.h"
#include "Papy/Model/ThreeDObjectTexture2.h"
#include "Papy/Model/ThreeDObjectTextureCoords.h"
#include "Papy/Model/ThreeDObjectTrackDetail.h"
#include "Papy/Model/ThreeDObjectTrackLevelPlane.h"
#include "Papy/Model/ThreeDObjectTracksideObject.h"
#include "Papy/Model/ThreeDObjectTransform.h"
#include "Papy/Model/ThreeDObjectTransformation.h"
#include "Papy/Model/ThreeDObjectTsoReference.h"
#include "Papy/Model/ThreeDObjectVertexFixer.h"
#include "Papy/Model/ThreeDObjectVertices.h"
#include "Papy/Model/ThreeDObjectWSection.h"
#include "Papy/Model/ThreeDObjectWalk.h"
#include "Papy/Model/TrackFunction.h"
#include "Papy/Model/Vertex.h"
#include "Papy/Model/WallType.h"
#include "Util/Exception.h"
#include "Vantrel/Drawing/FileErrors.h"

using namespace Velmo::Papy;
using Velmo::Util::CountedPointer;

// Every value read below is discarded: reading it is the check, a failure its report.

namespace
{
// The reads that several kinds of node share. Each operation below is written out by its kind
// and calls the one that fits; a kind with reads of its own makes them there.

// Whether every number of a value is finite.
bool IsFinite(double value)
{
    return std::isfinite(value);
}

bool IsFinite(const Vertex& p)
{
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ());
}

bool IsFinite(const Normal& n)
{
    return std::isfinite(n.GetX()) && std::isfinite(n.GetY()) && std::isfinite(n.GetZ());
}

bool IsFinite(const TextureVertex& t)
{
    return std::isfinite(t.GetU()) && std::isfinite(t.GetV());
}

bool IsFinite(const Plane& p)
{
    return std::isfinite(p.GetA()) && std::isfinite(p.GetB()) && std::isfinite(p.GetC()) && std::isfinite(p.GetD());
}

// Splitters: the comparison operator.
template <class Node>
bool CheckComparison(Node& node)
{
    GetComparisonOperatorName(int(node.GetComparisonOperator()));
    return true;
}

// Display classes and the class materials, textures and selectors: the class.
template <class Node>
bool CheckDisplayClass(Node& node)
{
    GetDisplayClassName(node.GetClass());
    return true;
}
} // namespace

std::string ThreeDObjectCheckVisitor::NotFiniteMessage(int nodeId, const std::string& field)
{
    return "Node " + std::to_string(nodeId) + " has a value that is not a finite number: " + field;
}

template <class Value>
void ThreeDObjectCheckVisitor::CheckFinite(ThreeDObject& node, const Value& value, const char* label, int index)
{
    if (!IsFinite(value))
        GetReport().Add(NotFiniteMessage(node.GetId(), index < 0 ? label : label + (" " + std::to_string(index))));
}

template <class Node>
void ThreeDObjectCheckVisitor::CheckPlacement(Node& node)
{
    CheckFinite(node, node.GetXTranslation(), "X Translation");
    CheckFinite(node, node.GetYTranslation(), "Y Translation");
    CheckFinite(node, node.GetZTranslation(), "Z Translation");
    CheckFinite(node, node.GetXRotation(), "X Rotation");
    CheckFinite(node, node.GetYRotation(), "Y Rotation");
    CheckFinite(node, node.GetZRotation(), "Z Rotation");
}

// Vertex lists: each vertex and its normal, and the texture and specular texture vertices
// where the list has them.
template <class Node>
void ThreeDObjectCheckVisitor::CheckVertexList(Node& node)
{
    const int count = node.GetVertexCount();
    for (int i = 0; i < count; ++i)
    {
        CheckFinite(node, node.GetVertex(i), "Vertex", i);
        CheckFinite(node, node.GetNormal(i), "Normal", i);
        if (node.HasTextureVertices())
            CheckFinite(node, node.GetTextureVertex(i), "Texture Vertex", i);
        if (node.HasSpecularTextureVertices())
            CheckFinite(node, node.GetSpecularTextureVertex(i), "Specular Highlight Texture Vertex", i);
    }
}

// Culling, level and ordering planes: the plane.
template <class Node>
bool ThreeDObjectCheckVisitor::CheckPlane(Node& node)
{
    CheckFinite(node, node.GetPlane(), "Plane");
    return true;
}

// Ordering planes: the plane; the children are walked in their stored order.
template <class Node>
bool ThreeDObjectCheckVisitor::CheckPlaneOrder(Node& node, bool& reverse)
{
    reverse = false;
    return CheckPlane(node);
}

ThreeDObjectCheckVisitor::ThreeDObjectCheckVisitor(const CountedPointer<FileFactory>& factory)
    : m_factory(factory)
{
    m_makeMip = m_factory->GetFacet<MakeMip>();
    if (m_factory->HasFacet<MakeSrb>())
        m_makeSrb = m_factory->GetFacet<MakeSrb>();
    m_makeTdo = m_factory->GetFacet<MakeTdo>();
}

void ThreeDObjectCheckVisitor::ClearRecords()
{
    m_textures.clear();
    m_scaledBitmaps.clear();
    m_objects.clear();
    m_failedTextures.clear();
    m_failedScaledBitmaps.clear();
    m_failedObjects.clear();
    GetReport().Clear();
    RestartBudget();
}

void ThreeDObjectCheckVisitor::CheckTexture(const std::string& name)
{
    if (m_textures.contains(name))
        return;
    CountedPointer<MipFile> texture;
    if (MakeOnce(*m_makeMip, texture, name, m_failedTextures, GetReport()))
        m_textures.insert(name);
}

void ThreeDObjectCheckVisitor::VisitPolygon(ThreeDObjectPolygon& node)
{
    const int count = node.GetVertexCount();
    if (!Spend(FrameBudget::Vertices, count))
        return;
    const bool normals = node.HasNormals(), textureVertices = node.HasTextureVertices();
    for (int i = 0; i < count; ++i)
    {
        CheckFinite(node, node.GetVertex(i), "Vertex", i);
        if (normals)
            CheckFinite(node, node.GetNormal(i), "Normal", i);
        if (textureVertices)
            CheckFinite(node, node.GetTextureVertex(i), "Texture Vertex", i);
    }
}

void ThreeDObjectCheckVisitor::VisitVertices(ThreeDObjectVertices& node)
{
    if (Spend(FrameBudget::Vertices, node.GetVertexCount()))
        CheckVertexList(node);
}

void ThreeDObjectCheckVisitor::VisitMorphVertices(ThreeDObjectMorphVertices& node)
{
    if (Spend(FrameBudget::Vertices, node.GetVertexCount()))
        CheckVertexList(node);
}

void ThreeDObjectCheckVisitor::VisitVertexFixer(ThreeDObjectVertexFixer& node)
{
    const int count = node.GetVertexCount();
    if (!Spend(FrameBudget::Vertices, count))
        return;
    for (int i = 0; i < count; ++i)
        CheckFinite(node, node.GetVertex(i), "Vertex", i);
}

void ThreeDObjectCheckVisitor::VisitTextureCoords(ThreeDObjectTextureCoords& node)
{
    const int count = node.GetVertexCount();
    if (!node.HasTextureVertices() || !Spend(FrameBudget::Vertices, count))
        return;
    for (int i = 0; i < count; ++i)
        CheckFinite(node, node.GetTextureVertex(i), "Texture Vertex", i);
}

void ThreeDObjectCheckVisitor::VisitLine(ThreeDObjectLine& node)
{
    CheckFinite(node, node.GetFromVertex(), "From Vertex");
    CheckFinite(node, node.GetToVertex(), "To Vertex");
}

void ThreeDObjectCheckVisitor::VisitPointLight(ThreeDObjectPointLight& node)
{
    CheckFinite(node, node.GetPosition(), "Position");
}

bool ThreeDObjectCheckVisitor::EnterTransformation(ThreeDObjectTransformation& node)
{
    CheckPlacement(node);
    CheckFinite(node, node.GetScale(), "Scale");
    return true;
}

bool ThreeDObjectCheckVisitor::EnterTransform(ThreeDObjectTransform& node)
{
    CheckPlacement(node);
    return true;
}

bool ThreeDObjectCheckVisitor::EnterAnimatedTransform(ThreeDObjectAnimatedTransform& node)
{
    CheckPlacement(node);
    const int count = node.GetStateCount();
    if (!Spend(FrameBudget::Vertices, count))
        return false;
    for (int i = 0; i < count; ++i)
    {
        const double values[] = {node.GetStateXTranslation(i), node.GetStateYTranslation(i),
                                 node.GetStateZTranslation(i), node.GetStateXRotation(i),
                                 node.GetStateYRotation(i),    node.GetStateZRotation(i)};
        for (double value : values)
            CheckFinite(node, value, "State", i);
    }
    return true;
}

bool ThreeDObjectCheckVisitor::EnterBillboard(ThreeDObjectBillboard& node)
{
    CheckFinite(node, node.GetXTranslation(), "X Translation");
    CheckFinite(node, node.GetYTranslation(), "Y Translation");
    CheckFinite(node, node.GetZTranslation(), "Z Translation");
    CheckFinite(node, node.GetRotationAxisX(), "Rotation Axis X");
    CheckFinite(node, node.GetRotationAxisY(), "Rotation Axis Y");
    CheckFinite(node, node.GetRotationAxisZ(), "Rotation Axis Z");
    return true;
}

bool ThreeDObjectCheckVisitor::EnterTsoReference(ThreeDObjectTsoReference& node)
{
    CheckPlacement(node);
    return true;
}

bool ThreeDObjectCheckVisitor::EnterStateSwitch(ThreeDObjectStateSwitch& node)
{
    // One state more than children: the upper end of the last child's range.
    const int count = node.GetChildCount() + 1;
    if (!Spend(FrameBudget::Vertices, count))
        return false;
    for (int i = 0; i < count; ++i)
        CheckFinite(node, node.GetStateValue(i), "State", i);
    return true;
}

bool ThreeDObjectCheckVisitor::EnterDistanceSplitter(ThreeDObjectDistanceSplitter& node)
{
    CheckComparison(node);
    CheckFinite(node, node.GetVertex(), "Vertex");
    const int count = node.GetChildCount();
    if (!Spend(FrameBudget::Vertices, count))
        return false;
    for (int i = 0; i < count; ++i)
        CheckFinite(node, node.GetSplitDistance(i), "Split Distance", i);
    return true;
}

bool ThreeDObjectCheckVisitor::EnterAnimationSplitter(ThreeDObjectAnimationSplitter& node)
{
    return CheckComparison(node);
}

bool ThreeDObjectCheckVisitor::EnterStateSplitter(ThreeDObjectStateSplitter& node)
{
    return CheckComparison(node);
}

bool ThreeDObjectCheckVisitor::EnterLatitudeSplitter(ThreeDObjectLatitudeSplitter& node)
{
    return CheckComparison(node);
}

bool ThreeDObjectCheckVisitor::EnterLongitudeSplitter(ThreeDObjectLongitudeSplitter& node)
{
    return CheckComparison(node);
}

bool ThreeDObjectCheckVisitor::EnterDisplayClass(ThreeDObjectDisplayClass& node)
{
    return CheckDisplayClass(node);
}

bool ThreeDObjectCheckVisitor::EnterClassMaterial(ThreeDObjectClassMaterial& node)
{
    return CheckDisplayClass(node);
}

bool ThreeDObjectCheckVisitor::EnterClassTexture(ThreeDObjectClassTexture& node)
{
    return CheckDisplayClass(node);
}

bool ThreeDObjectCheckVisitor::EnterClassTextureMaterial(ThreeDObjectClassTextureMaterial& node)
{
    return CheckDisplayClass(node);
}

bool ThreeDObjectCheckVisitor::EnterClassTextureSelector(ThreeDObjectClassTextureSelector& node)
{
    return CheckDisplayClass(node);
}

bool ThreeDObjectCheckVisitor::EnterClassTextureSelectorMaterial(ThreeDObjectClassTextureSelectorMaterial& node)
{
    return CheckDisplayClass(node);
}

bool ThreeDObjectCheckVisitor::EnterAppearance(ThreeDObjectAppearance& node)
{
    node.GetTextureFunction();
    return true;
}

bool ThreeDObjectCheckVisitor::EnterPlaneCullFront(ThreeDObjectPlaneCullFront& node)
{
    return CheckPlane(node);
}

bool ThreeDObjectCheckVisitor::EnterTrackLevelPlane(ThreeDObjectTrackLevelPlane& node)
{
    return CheckPlane(node);
}

bool ThreeDObjectCheckVisitor::EnterPlaneOrder2(ThreeDObjectPlaneOrder2& node, bool& reverse)
{
    return CheckPlaneOrder(node, reverse);
}

bool ThreeDObjectCheckVisitor::EnterPlaneOrder2CullFrontBack(ThreeDObjectPlaneOrder2CullFrontBack& node,
                                                             bool& reverse)
{
    return CheckPlaneOrder(node, reverse);
}

bool ThreeDObjectCheckVisitor::EnterPlaneOrder3(ThreeDObjectPlaneOrder3& node, bool& reverse)
{
    return CheckPlaneOrder(node, reverse);
}

bool ThreeDObjectCheckVisitor::EnterPlaneOrder3CullFront(ThreeDObjectPlaneOrder3CullFront& node, bool& reverse)
{
    return CheckPlaneOrder(node, reverse);
}

bool ThreeDObjectCheckVisitor::EnterPlaneOrder4CullFrontBack(ThreeDObjectPlaneOrder4CullFrontBack& node,
                                                             bool& reverse)
{
    return CheckPlaneOrder(node, reverse);
}

bool ThreeDObjectCheckVisitor::EnterObjectLocator(ThreeDObjectObjectLocator& node)
{
    for (int i = 0; i < ThreeDObjectObjectLocator::SiblingCount; ++i)
    {
        CheckFinite(node, node.GetPlane(i), "Plane", i);
        node.GetSibling(i);
    }
    return true;
}

bool ThreeDObjectCheckVisitor::EnterFSection(ThreeDObjectFSection& node)
{
    GetSurfaceTypeName(node.GetSurfaceType());
    GetTrackFunctionName(node.GetTrackFunction());
    return true;
}

bool ThreeDObjectCheckVisitor::EnterWSection(ThreeDObjectWSection& node)
{
    GetWallTypeName(node.GetWallType());
    const int count = node.GetProfilePointCount();
    if (!Spend(FrameBudget::Vertices, count))
        return false;
    for (int i = 0; i < count; ++i)
        CheckFinite(node, node.GetProfilePoint(i), "Profile Point", i);
    return true;
}

bool ThreeDObjectCheckVisitor::EnterTrackDetail(ThreeDObjectTrackDetail& node)
{
    for (int i = 0; i < ThreeDObjectTrackDetail::VertexCount; ++i)
        CheckFinite(node, node.GetTextureVertex(i), "Texture Vertex", i);
    return true;
}

bool ThreeDObjectCheckVisitor::EnterTexture(ThreeDObjectTexture& node)
{
    if (Spend(FrameBudget::Names, 1))
        CheckTexture(node.GetTextureName());
    return true;
}

void ThreeDObjectCheckVisitor::VisitTexture2(ThreeDObjectTexture2& node)
{
    if (Spend(FrameBudget::Names, 1))
        CheckTexture(node.GetFileName());
}

bool ThreeDObjectCheckVisitor::EnterMultipleTextures(ThreeDObjectMultipleTextures& node)
{
    const int count = node.GetTextureCount();
    if (!Spend(FrameBudget::Names, count))
        return false;
    for (int i = 0; i < count; ++i)
        CheckTexture(node.GetTextureName(i));
    return true;
}

void ThreeDObjectCheckVisitor::VisitScaledBitmap(ThreeDObjectScaledBitmap& node)
{
    CheckFinite(node, node.GetVertex(), "Vertex");
    const std::string name = node.GetSrbName();
    if (m_scaledBitmaps.contains(name))
        return;
    if (!m_makeSrb)
        throw Velmo::Util::XFileFormat(name, NoScaledBitmapsMessage);
    CountedPointer<SrbFile> bitmap;
    if (MakeOnce(*m_makeSrb, bitmap, name, m_failedScaledBitmaps, GetReport()))
        m_scaledBitmaps.insert(name);
}

void ThreeDObjectCheckVisitor::VisitExtObject(ThreeDObjectExtObject& node)
{
    const std::string name = node.GetObjectName();
    if (m_objects.contains(name))
        return;
    CountedPointer<TdoFile> object;
    if (!MakeOnce(*m_makeTdo, object, name, m_failedObjects, GetReport()))
        return;
    if (m_chain.Contains(object.Get()))
        throw Velmo::Util::XFileFormat(name, CycleMessage + m_chain.Describe(object.Get(), name));
    CountedPointer<ThreeDObject> root;
    root = object->GetRoot();
    if (root)
    {
        struct Scope
        {
            ExternalObjectChain& chain;
            ~Scope() { chain.Leave(); }
        };
        m_chain.Enter(name, object.Get());
        Scope scope{m_chain};
        ThreeDObjectWalk::Descend(*this, root);
    }
    m_objects.insert(name);
}

void ThreeDObjectCheckVisitor::VisitTracksideObject(ThreeDObjectTracksideObject& node)
{
    const std::string name = node.GetObjectName();
    if (m_objects.contains(name))
        return;
    CountedPointer<TdoFile> object;
    if (MakeOnce(*m_makeTdo, object, name, m_failedObjects, GetReport()))
        m_objects.insert(name);
}
