/*
 * Turns one node of the 3D object tree into the labelled rows of the field pane, writing every row
 * through a ThreeDObjectRows built over the sink given to the constructor. Nearly every kind goes
 * through List: first the header rows Type, Id and Name, then the kind's own rows from a lambda,
 * then the node's unknown strings, booleans, integers and floats. The root, the handle and the
 * track drawing distances write their rows directly instead. Kinds that share a layout (splitters,
 * plane-ordered nodes, materials and textures, triangle fans and strips, section texel blocks) are
 * listed by templates in the unnamed namespace, each driven by a small traits struct or by
 * compile-time checks of the getters a kind has. Every Enter method returns false, and no method
 * here visits a child: a child appears only as a reference row.
 */
#include "Vantrel/Visitors/ThreeDObjectListVisitor.h"

#include <iterator>

#include "Papy/Model/ComparisonOperator.h"
#include "Papy/Model/DisplayClass.h"
#include "Papy/Model/DynamicTSOType.h"
#include "Papy/Model/SurfaceType.h"
#include "Papy/Model/ThreeDObjectAnimatedTransform.h"
#include "Papy/Model/ThreeDObjectAnimationSplitter.h"
#include "Papy/Model/ThreeDObjectAppNode.h"
#include "Papy/Model/ThreeDObjectAppearance.h"
#include "Papy/Model/ThreeDObjectBillboard.h"
#include "Papy/Model/ThreeDObjectBoundingBox.h"
#include "Papy/Model/ThreeDObjectCarRoot.h"
#include "Papy/Model/ThreeDObjectClassMaterial.h"
#include "Papy/Model/ThreeDObjectClassTexture.h"
#include "Papy/Model/ThreeDObjectClassTextureMaterial.h"
#include "Papy/Model/ThreeDObjectClassTextureSelector.h"
#include "Papy/Model/ThreeDObjectClassTextureSelectorMaterial.h"
#include "Papy/Model/ThreeDObjectColourMap.h"
#include "Papy/Model/ThreeDObjectDisplayClass.h"
#include "Papy/Model/ThreeDObjectDistanceSplitter.h"
#include "Papy/Model/ThreeDObjectEmpty.h"
#include "Papy/Model/ThreeDObjectExtObject.h"
#include "Papy/Model/ThreeDObjectExtObjectList.h"
#include "Papy/Model/ThreeDObjectFSection.h"
#include "Papy/Model/ThreeDObjectGeometry.h"
#include "Papy/Model/ThreeDObjectGroup.h"
#include "Papy/Model/ThreeDObjectHandle.h"
#include "Papy/Model/ThreeDObjectLatitudeSplitter.h"
#include "Papy/Model/ThreeDObjectLine.h"
#include "Papy/Model/ThreeDObjectLodSwitch.h"
#include "Papy/Model/ThreeDObjectLongitudeSplitter.h"
#include "Papy/Model/ThreeDObjectMaterial.h"
#include "Papy/Model/ThreeDObjectMorphVertices.h"
#include "Papy/Model/ThreeDObjectMultipleTextures.h"
#include "Papy/Model/ThreeDObjectNumberList.h"
#include "Papy/Model/ThreeDObjectObjectList.h"
#include "Papy/Model/ThreeDObjectObjectLocator.h"
#include "Papy/Model/ThreeDObjectObjectLocatorList.h"
#include "Papy/Model/ThreeDObjectPlaneCullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3CullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder4CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPointLight.h"
#include "Papy/Model/ThreeDObjectPolygon.h"
#include "Papy/Model/ThreeDObjectPortal.h"
#include "Papy/Model/ThreeDObjectProxy.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/ThreeDObjectScaledBitmap.h"
#include "Papy/Model/ThreeDObjectSelfLighting.h"
#include "Papy/Model/ThreeDObjectShape.h"
#include "Papy/Model/ThreeDObjectStateSplitter.h"
#include "Papy/Model/ThreeDObjectStateSwitch.h"
#include "Papy/Model/ThreeDObjectStateValueSetter.h"
#include "Papy/Model/ThreeDObjectTexture.h"
#include "Papy/Model/ThreeDObjectTexture2.h"
#include "Papy/Model/ThreeDObjectTextureCoords.h"
#include "Papy/Model/ThreeDObjectTextureSelector.h"
#include "Papy/Model/ThreeDObjectTrack.h"
#include "Papy/Model/ThreeDObjectTrackDetail.h"
#include "Papy/Model/ThreeDObjectTrackDetailSplit.h"
#include "Papy/Model/ThreeDObjectTrackDrawingDistances.h"
#include "Papy/Model/ThreeDObjectTrackIndex.h"
#include "Papy/Model/ThreeDObjectTrackLevelPlane.h"
#include "Papy/Model/ThreeDObjectTrackLink.h"
#include "Papy/Model/ThreeDObjectTrackRoot.h"
#include "Papy/Model/ThreeDObjectTrackSections.h"
#include "Papy/Model/ThreeDObjectTrackSegment.h"
#include "Papy/Model/ThreeDObjectTrackSubSection1.h"
#include "Papy/Model/ThreeDObjectTracksideObject.h"
#include "Papy/Model/ThreeDObjectTransform.h"
#include "Papy/Model/ThreeDObjectTransformation.h"
#include "Papy/Model/ThreeDObjectTriangleFan.h"
#include "Papy/Model/ThreeDObjectTriangleStrip.h"
#include "Papy/Model/ThreeDObjectTriangles.h"
#include "Papy/Model/ThreeDObjectTsoReference.h"
#include "Papy/Model/ThreeDObjectU1.h"
#include "Papy/Model/ThreeDObjectU3.h"
#include "Papy/Model/ThreeDObjectVertexFixer.h"
#include "Papy/Model/ThreeDObjectVertices.h"
#include "Papy/Model/ThreeDObjectWSection.h"
#include "Papy/Model/ThreeDObjectXSection.h"
#include "Papy/Model/TrackFunction.h"
#include "Papy/Model/WallType.h"
#include "Util/Exception.h"
#include "Vantrel/Visitors/ValueFormat.h"

using namespace Velmo;
using namespace Velmo::Papy;
using NodePointer = Util::CountedPointer<ThreeDObject>;

namespace
{
// The formats of the rows: texts as ValueFormat writes them; numbers handed on as numbers, with
// their format, so that a sink reads what it needs of them (ThreeDObjectRowValue).
struct F : ValueFormat
{
    using V = ThreeDObjectRowValue;
    // Each of these wrappers forwards to the ThreeDObjectRowValue factory of the same name, so the
    // row carries the number and its kind rather than finished text. The text helpers used below
    // (Unsigned, Signed, Boolean, Reference, IndexTriple, UnknownInteger, AppendUnsigned) are
    // inherited from ValueFormat.
    static V Fixed(double value) { return V::Fixed(value); }
    // Angle is given radians and Degrees a value already in degrees. The one a row uses must match
    // the unit its node stores, as EnterTransformation shows against EnterTransform.
    static V Angle(double radians) { return V::Angle(radians); }
    static V Degrees(double degrees) { return V::Degrees(degrees); }
    static V Colour(const Papy::Colour& colour) { return V::Colour(colour); }
    static V Vertex(const Papy::Vertex& vertex) { return V::Vertex(vertex); }
    // A normal is listed in the same three-coordinate form as a position.
    static V Vertex(const Papy::Normal& normal) { return V::Vertex(normal); }
    // Used where a node keeps a position as three separate coordinates, as the object locator
    // does.
    static V Vertex(double x, double y, double z) { return V::Vertex(x, y, z); }
    static V TextureVertex(const Papy::TextureVertex& vertex) { return V::TextureVertex(vertex); }
    // Used for the two-coordinate wall profile points, which take the x and y of a Vertex and drop
    // its z.
    static V TextureVertex(double u, double v) { return V::TextureVertex(u, v); }
    static V Plane(const Papy::Plane& plane) { return V::Plane(plane); }
    static V Box(const Papy::BoundingBox& box) { return V::Box(box); }
};

// ---- Splitters: a few leading rows, the operator, then per child its threshold and itself.

template <class Node>
struct SplitterKind;

// Each splitter kind supplies its pane label, the label of its per-child threshold, whether
// thresholds stay under the INDEX operator, its leading rows and the threshold value of child i.
// ListSplitter reads only these members, so a new splitter kind needs one more specialisation with
// the same five members.
template <>
struct SplitterKind<ThreeDObjectAnimationSplitter>
{
    static constexpr const char* Label = "Animation Splitter";
    static constexpr const char* Threshold = "Tick";
    // Whether the threshold rows stay when the operator is INDEX, which needs no threshold.
    static constexpr bool ThresholdUnderIndex = false;
    // The period is the only leading row of an animation splitter.
    static void Lead(ThreeDObjectRows& rows, const ThreeDObjectAnimationSplitter& node)
    {
        rows.Add("Period", F::Unsigned(node.GetPeriod()));
    }
    // Child i's tick is handed on as a fixed-point number.
    static ThreeDObjectRowValue Value(const ThreeDObjectAnimationSplitter& node, int i)
    {
        return F::Fixed(node.GetTick(i));
    }
};

template <>
struct SplitterKind<ThreeDObjectDistanceSplitter>
{
    static constexpr const char* Label = "Distance Splitter";
    static constexpr const char* Threshold = "Split Distance";
    static constexpr bool ThresholdUnderIndex = false;
    // A distance splitter leads with its single vertex.
    static void Lead(ThreeDObjectRows& rows, const ThreeDObjectDistanceSplitter& node)
    {
        rows.Add("Vertex", F::Vertex(node.GetVertex()));
    }
    static ThreeDObjectRowValue Value(const ThreeDObjectDistanceSplitter& node, int i)
    {
        // Child i's split distance, as a fixed-point number.
        return F::Fixed(node.GetSplitDistance(i));
    }
};

template <>
struct SplitterKind<ThreeDObjectLatitudeSplitter>
{
    static constexpr const char* Label = "Latitude Splitter";
    static constexpr const char* Threshold = "Latitude";
    static constexpr bool ThresholdUnderIndex = false;
    // Latitude splitters have no leading rows, so their listing starts at the comparison operator.
    static void Lead(ThreeDObjectRows&, const ThreeDObjectLatitudeSplitter&) {}
    static ThreeDObjectRowValue Value(const ThreeDObjectLatitudeSplitter& node, int i)
    {
        return F::Fixed(node.GetLatitude(i));
    }
};

template <>
struct SplitterKind<ThreeDObjectLongitudeSplitter>
{
    static constexpr const char* Label = "Longitude Splitter";
    static constexpr const char* Threshold = "Longitude";
    static constexpr bool ThresholdUnderIndex = false;
    // Longitude splitters have no leading rows either.
    static void Lead(ThreeDObjectRows&, const ThreeDObjectLongitudeSplitter&) {}
    static ThreeDObjectRowValue Value(const ThreeDObjectLongitudeSplitter& node, int i)
    {
        return F::Fixed(node.GetLongitude(i));
    }
};

template <>
struct SplitterKind<ThreeDObjectStateSplitter>
{
    static constexpr const char* Label = "State Splitter";
    static constexpr const char* Threshold = "Value";
    // Unlike the other four kinds, a state splitter keeps its Value rows even when the operator is
    // INDEX.
    static constexpr bool ThresholdUnderIndex = true;
    static void Lead(ThreeDObjectRows& rows, const ThreeDObjectStateSplitter& node)
    {
        // The variable is listed as an unsigned number, not by name.
        rows.Add("Variable", F::Unsigned(node.GetVariable()));
    }
    static ThreeDObjectRowValue Value(const ThreeDObjectStateSplitter& node, int i)
    {
        // A state value is listed as an unsigned number, while every other kind lists its
        // threshold as fixed point.
        return F::Unsigned(node.GetValue(i));
    }
};

// Writes the kind's leading rows, the operator name, then for each child its threshold (when
// shown) followed by the child. For example, a distance splitter with two children and an operator
// other than INDEX gives Vertex, Comparison Operator, Split Distance 0, Child 0, Split Distance 1,
// Child 1. Under INDEX the same node gives Vertex, Comparison Operator, Child 0, Child 1.
template <class Node>
void ListSplitter(ThreeDObjectRows& rows, const Node& node)
{
    using Kind = SplitterKind<Node>;
    Kind::Lead(rows, node);
    const U32 op = node.GetComparisonOperator();
    // The operator is stored as U32 and converted to int only for the name lookup.
    rows.Add("Comparison Operator", GetComparisonOperatorName(int(op)));
    // Decided once for the whole node, so either every child shows its threshold or none does.
    const bool thresholds = Kind::ThresholdUnderIndex || op != U32(ComparisonINDEX);
    // With no children, only the leading rows and the operator row are written.
    const int count = node.GetChildCount();
    for (int i = 0; i < count; ++i)
    {
        if (thresholds)
            rows.Add(Kind::Threshold, i, Kind::Value(node, i));
        // A child row shows only a reference to the child node, never its contents.
        rows.Add("Child", i, F::Reference(node.GetChild(i)));
    }
}

// ---- Plane-ordered nodes: the plane, then the children in the kind's order.

template <class Node>
struct ChildRow
{
    // The pane label of the child.
    const char* label;
    // A const getter of the node that returns the child as a counted pointer; ListPlaneOrder calls
    // it through the member pointer.
    NodePointer (Node::*child)() const;
};

// Each plane-ordered kind gives its pane label and a table of its child rows in the order they are
// listed. The table order is the only thing that fixes the row order; the reverse flag of the
// Enter methods does not change it.
template <class Node>
struct PlaneOrderKind;

template <>
struct PlaneOrderKind<ThreeDObjectPlaneCullFront>
{
    typedef ThreeDObjectPlaneCullFront N;
    static constexpr const char* Label = "Plane Cull Front";
    // A plane cull front node has a single child row.
    static constexpr ChildRow<N> Children[] = {{"Front Child", &N::GetFrontChild}};
};

template <>
struct PlaneOrderKind<ThreeDObjectPlaneOrder2>
{
    typedef ThreeDObjectPlaneOrder2 N;
    static constexpr const char* Label = "Plane Order 2";
    // Far is listed before Near.
    static constexpr ChildRow<N> Children[] = {{"Far Child", &N::GetFarChild}, {"Near Child", &N::GetNearChild}};
};

template <>
struct PlaneOrderKind<ThreeDObjectPlaneOrder2CullFrontBack>
{
    typedef ThreeDObjectPlaneOrder2CullFrontBack N;
    static constexpr const char* Label = "Plane Order 2 Cull Front/Back";
    // Back is listed before Front.
    static constexpr ChildRow<N> Children[] = {{"Back Child", &N::GetBackChild}, {"Front Child", &N::GetFrontChild}};
};

template <>
struct PlaneOrderKind<ThreeDObjectPlaneOrder3>
{
    typedef ThreeDObjectPlaneOrder3 N;
    static constexpr const char* Label = "Plane Order 3";
    // Three children, from far through middle to near.
    static constexpr ChildRow<N> Children[] = {
        {"Far Child", &N::GetFarChild}, {"Middle Child", &N::GetMiddleChild}, {"Near Child", &N::GetNearChild}};
};

template <>
struct PlaneOrderKind<ThreeDObjectPlaneOrder3CullFront>
{
    typedef ThreeDObjectPlaneOrder3CullFront N;
    // The middle row of this kind is the front child.
    static constexpr const char* Label = "Plane Order 3 Cull Front";
    static constexpr ChildRow<N> Children[] = {
        {"Far Child", &N::GetFarChild}, {"Front Child", &N::GetFrontChild}, {"Near Child", &N::GetNearChild}};
};

template <>
struct PlaneOrderKind<ThreeDObjectPlaneOrder4CullFrontBack>
{
    typedef ThreeDObjectPlaneOrder4CullFrontBack N;
    // The leading blank belongs to the label.
    static constexpr const char* Label = " Plane Order 4 Cull Front/Back";
    // Four children, listed far, back, front and near.
    static constexpr ChildRow<N> Children[] = {{"Far Child", &N::GetFarChild},
                                               {"Back Child", &N::GetBackChild},
                                               {"Front Child", &N::GetFrontChild},
                                               {"Near Child", &N::GetNearChild}};
};

// The plane always comes first, then one row per entry of the kind's Children table, each child
// fetched by calling the stored member pointer on the node.
template <class Node>
void ListPlaneOrder(ThreeDObjectRows& rows, const Node& node)
{
    rows.Add("Plane", F::Plane(node.GetPlane()));
    for (const ChildRow<Node>& row : PlaneOrderKind<Node>::Children)
        rows.Add(row.label, F::Reference((node.*row.child)()));
}

// ---- Materials, textures and texture selectors over one child: each kind has some of the
// display class, the material, the texture name and the texture slot, in that order, and its
// child last, or first for the kinds without a class.

enum class ChildPlace { Last, First };

// Which rows appear is decided at compile time by the requires expressions: a row is written only
// if the node type has the getter it needs. The order is fixed: child (for ChildPlace::First),
// class, shininess and specular shade, texture name, texture slot, child (for ChildPlace::Last).
// So one template serves every material, texture and texture selector kind.
template <ChildPlace Place, class Node>
void ListMaterial(ThreeDObjectRows& rows, const Node& node)
{
    // The kinds listed with ChildPlace::First show their child before any other row of their own.
    if constexpr (Place == ChildPlace::First)
        rows.Add("Child", F::Reference(node.GetChild()));
    // The display class is shown by name through GetDisplayClassName.
    if constexpr (requires { node.GetClass(); })
        rows.Add("Class", GetDisplayClassName(node.GetClass()));
    // Specular Shade is written only inside this branch, so a kind that has GetShininess must also
    // have GetSpecularShade, or this instantiation does not compile.
    if constexpr (requires { node.GetShininess(); })
    {
        rows.Add("Shininess", F::Fixed(node.GetShininess()));
        rows.Add("Specular Shade", F::Colour(node.GetSpecularShade()));
    }
    // The texture name is shown as plain text under the label MIP.
    if constexpr (requires { node.GetTextureName(); })
        rows.Add("MIP", node.GetTextureName());
    // The texture slot is an unsigned number.
    if constexpr (requires { node.GetTextureSlot(); })
        rows.Add("Texture Slot", F::Unsigned(node.GetTextureSlot()));
    // Most kinds list their child last, after all their own values.
    if constexpr (Place == ChildPlace::Last)
        rows.Add("Child", F::Reference(node.GetChild()));
}

// ---- Triangle fans and strips: index count - 2 triangles over a vertex list.

template <class Node>
struct TriangleRunKind;

// Each run kind gives its pane label and First(t): the position in the index list of triangle t's
// first corner. The other two corners are always at t + 1 and t + 2.
template <>
struct TriangleRunKind<ThreeDObjectTriangleFan>
{
    static constexpr const char* Label = "Triangle Fan";
    // Every triangle of a fan starts at the first index.
    static int First(int) { return 0; }
};

template <>
struct TriangleRunKind<ThreeDObjectTriangleStrip>
{
    static constexpr const char* Label = "Triangle Strip";
    // A strip's triangle t uses positions t, t + 1 and t + 2, so triangle 2 uses 2, 3 and 4.
    static int First(int t) { return t; }
};

// Lists the triangle count, then each triangle with the vertex indices it introduces, then the
// vertex list reference.
template <class Node>
void ListTriangleRun(ThreeDObjectRows& rows, const Node& node)
{
    // Fewer than 3 indices make no triangle (the count must not wrap below 0).
    const int indices = node.GetIndexCount();
    // For example, 5 indices give 3 triangles and 3 indices give 1, while 2, 1 or 0 indices give
    // 0.
    const int count = indices > 2 ? indices - 2 : 0;
    // Count is the derived triangle count, not the number of indices.
    rows.Add("Count", F::Unsigned(U32(count)));
    for (int t = 0; t < count; ++t)
    {
        // The triple holds the index values at the three positions chosen by the kind, not the
        // positions themselves.
        rows.Add("Triangle", t,
                 F::IndexTriple(node.GetIndex(TriangleRunKind<Node>::First(t)), node.GetIndex(t + 1),
                                node.GetIndex(t + 2)));
        // The first triangle lists positions 0 to 2 and each later triangle only its new position
        // t + 2, so every index is listed once, directly after the first triangle that uses it.
        // With 5 indices the rows are Triangle 0, Vertex Index 0, 1, 2, Triangle 1, Vertex Index
        // 3, Triangle 2, Vertex Index 4. Fewer than 3 indices give no Vertex Index rows.
        for (int k = t == 0 ? 0 : t + 2; k <= t + 2; ++k)
            rows.Add("Vertex Index", k, F::Unsigned(U32(node.GetIndex(k))));
    }
    // The Child row of a run is its vertex list.
    rows.Add("Child", F::Reference(node.GetVertices()));
}

// ---- Texel parameters of a floor or wall section's texture link.

struct FSectionTexel
{
    // Holds a reference, so the value must not outlive the section; each one is made and used
    // inside a single ListTexelBlocks call.
    const ThreeDObjectFSection& node;
    // The link number as ListTexelBlocks computes it: 0 or 1.
    int link;
    // Each getter forwards the link to the floor section's getter of the same meaning, giving
    // ListTexelBlock the same interface as WSectionTexel.
    bool UsesDefault() const { return node.UsesDefaultTexelParameters(link); }
    bool HorizontalFixed() const { return node.IsHorizontalTexelFixed(link); }
    double HorizontalSize() const { return node.GetHorizontalTexelSize(link); }
    // A floor section has two horizontal skews, so it writes two rows where a wall section writes
    // one.
    void Skews(ThreeDObjectRows& rows) const
    {
        rows.Add("Horizontal Texel Skew1", F::Fixed(node.GetHorizontalTexelSkew1(link)));
        rows.Add("Horizontal Texel Skew2", F::Fixed(node.GetHorizontalTexelSkew2(link)));
    }
    bool VerticalFixed() const { return node.IsVerticalTexelFixed(link); }
    double VerticalSize() const { return node.GetVerticalTexelSize(link); }
    double VerticalSkew() const { return node.GetVerticalTexelSkew(link); }
};

struct WSectionTexel
{
    // Also a reference, so it is used only while the wall section it reads from is being listed.
    const ThreeDObjectWSection& node;
    // A wall section's link is addressed by subsection, face entry and link, in that order, in
    // every getter call.
    int subsection;
    int entry;
    int link;
    bool UsesDefault() const { return node.UsesDefaultTexelParameters(subsection, entry, link); }
    bool HorizontalFixed() const { return node.IsHorizontalTexelFixed(subsection, entry, link); }
    double HorizontalSize() const { return node.GetHorizontalTexelSize(subsection, entry, link); }
    // A wall section has a single horizontal skew.
    void Skews(ThreeDObjectRows& rows) const
    {
        rows.Add("Horizontal Texel Skew", F::Fixed(node.GetHorizontalTexelSkew(subsection, entry, link)));
    }
    bool VerticalFixed() const { return node.IsVerticalTexelFixed(subsection, entry, link); }
    double VerticalSize() const { return node.GetVerticalTexelSize(subsection, entry, link); }
    double VerticalSkew() const { return node.GetVerticalTexelSkew(subsection, entry, link); }
};

// k: 0 for the base texture, 1 for the light map.
template <class Texel>
void ListTexelBlock(ThreeDObjectRows& rows, int k, const Texel& texel)
{
    // The heading names the texture by k alone, so a light map keeps its heading even when it is
    // link 0.
    rows.Heading(k == 0 ? "Base Texture" : "Light Map Texture");
    // Use Default Texel Parameters is always written, but when it is true nothing else of the
    // block follows.
    const bool useDefault = texel.UsesDefault();
    rows.Add("Use Default Texel Parameters", F::Boolean(useDefault));
    if (useDefault)
        return;
    const bool horizontalFixed = texel.HorizontalFixed();
    // Size and skew rows appear only for a direction that is not fixed. For example, a block with
    // the horizontal direction fixed and the vertical free shows Horizontal Texel Fixed, Vertical
    // Texel Fixed, Vertical Texel Size and Vertical Texel Skew.
    rows.Add("Horizontal Texel Fixed", F::Boolean(horizontalFixed));
    if (!horizontalFixed)
    {
        rows.Add("Horizontal Texel Size", F::Fixed(texel.HorizontalSize()));
        texel.Skews(rows);
    }
    // The vertical direction is checked on its own, whatever the horizontal one was.
    const bool verticalFixed = texel.VerticalFixed();
    rows.Add("Vertical Texel Fixed", F::Boolean(verticalFixed));
    if (!verticalFixed)
    {
        rows.Add("Vertical Texel Size", F::Fixed(texel.VerticalSize()));
        rows.Add("Vertical Texel Skew", F::Fixed(texel.VerticalSkew()));
    }
}

// The links of a section's textures are numbered from 0: the base texture when there is one,
// then the light map.
template <class MakeTexel>
void ListTexelBlocks(ThreeDObjectRows& rows, bool hasBase, bool hasLightMap, MakeTexel texel)
{
    // Links are counted only over the textures that exist. With a base texture and a light map,
    // the light map is link 1; with only a light map it is link 0, yet still listed under the
    // light map heading because k is 1.
    if (hasBase)
        ListTexelBlock(rows, 0, texel(0));
    if (hasLightMap)
        ListTexelBlock(rows, 1, texel(hasBase ? 1 : 0));
}

// Translation rows of the transform kinds.
template <class Node>
void ListTranslation(ThreeDObjectRows& rows, const Node& node)
{
    // Shared by Transform, Animated Transform, Transformation, Billboard and Trackside Object
    // Reference, so all of them show the same three translation labels.
    rows.Add("X Translation", F::Fixed(node.GetXTranslation()));
    rows.Add("Y Translation", F::Fixed(node.GetYTranslation()));
    rows.Add("Z Translation", F::Fixed(node.GetZTranslation()));
}

// Rotation rows of the kinds that keep radians.
template <class Node>
void ListRotation(ThreeDObjectRows& rows, const Node& node)
{
    // Passes radians to F::Angle. Transformation stores degrees and must not use this helper.
    rows.Add("X Rotation", F::Angle(node.GetXRotation()));
    rows.Add("Y Rotation", F::Angle(node.GetYRotation()));
    rows.Add("Z Rotation", F::Angle(node.GetZRotation()));
}

// "Count" and one "Child" row per child.
template <class Node>
void ListChildren(ThreeDObjectRows& rows, const Node& node)
{
    // Used by Group, Object List and Object Locator List. A node without children still shows
    // Count 0.
    const int count = node.GetChildCount();
    rows.Add("Count", F::Unsigned(U32(count)));
    for (int i = 0; i < count; ++i)
        rows.Add("Child", i, F::Reference(node.GetChild(i)));
}
} // namespace

// Every row any method writes goes through m_rows to this sink.
ThreeDObjectListVisitor::ThreeDObjectListVisitor(ThreeDObjectRowSink& sink) : m_rows(sink) {}

// Writes the three header rows and returns the index of the Name row, which is the last row
// counted so far.
int ThreeDObjectListVisitor::ListHeaderRows(ThreeDObject& node, const char* kind)
{
    m_rows.Add("Type", kind);
    // The id is listed as an unsigned number.
    m_rows.Add("Id", F::Unsigned(U32(node.GetId())));
    m_rows.Add("Name", node.GetName());
    return m_rows.GetCount() - 1;
}

// Lists, in this order, the node's unknown strings, booleans, integers and floats, all under the
// one label Unknown with no index. The return value is the index of the last row written so far.
// When the node has no unknown values, that is the last row of whatever came before.
int ThreeDObjectListVisitor::ListUnknownValues(ThreeDObject& node)
{
    const int strings = node.GetStringCount();
    for (int i = 0; i < strings; ++i)
        m_rows.Add("Unknown", node.GetString(i));
    const int booleans = node.GetBooleanCount();
    for (int i = 0; i < booleans; ++i)
        m_rows.Add("Unknown", F::Boolean(node.GetBoolean(i)));
    const int integers = node.GetIntegerCount();
    for (int i = 0; i < integers; ++i)
        m_rows.Add("Unknown", F::UnknownInteger(node.GetInteger(i)));
    const int floats = node.GetFloatCount();
    for (int i = 0; i < floats; ++i)
        m_rows.Add("Unknown", F::Fixed(node.GetFloat(i)));
    return m_rows.GetCount() - 1;
}

// A value from 0 to 5 picks its name from the table. Any other value, negative or too large, gives
// Unknown; for example 3 gives Replace and 6 gives Unknown.
std::string ThreeDObjectListVisitor::GetTextureFunctionName(int value)
{
    static const char* const names[] = {"Modulate",
                                        "Decal",
                                        "Blend",
                                        "Replace",
                                        "Modulate Alpha Add Colour (?)",
                                        "Modulate Colour Add Alpha (?)"};
    return value >= 0 && value < int(std::size(names)) ? names[value] : "Unknown";
}

// The entry must be 0 to 4, one per face name in the table; any other entry fails the assertion
// before the table is read.
std::string ThreeDObjectListVisitor::GetFaceName(int entry)
{
    static const char* const names[] = {"Right Face", "Top Face", "Left Face", "Near Face", "Far Face"};
    VELMO_ASSERT_TEXT(entry >= 0 && entry < int(std::size(names)), "false");
    return names[entry];
}

// Picks one of eight labels from three flags. The table is ordered so that textured adds 4, static
// shading adds 2 and dynamic shading adds 1.
const char* ThreeDObjectListVisitor::GetPolygonLabel(bool textured, bool staticShaded, bool dynamicShaded)
{
    static const char* const labels[8] = {
        "Polygon",                                            // none
        "Dynamic Shaded Polygon",                             // dynamic
        "Static Shaded Polygon",                              // static
        "Static Shaded / Dynamic Shaded Polygon",             // static, dynamic
        "Textured Polygon",                                   // textured
        "Textured / Dynamic Shaded Polygon",                  // textured, dynamic
        "Textured / Static Shaded Polygon",                   // textured, static
        "Textured / Static Shaded / Dynamic Shaded Polygon",  // all three
    };
    // For example, a textured, dynamically shaded polygon without static shading gives 4 + 0 + 1 =
    // 5, the Textured / Dynamic Shaded Polygon label.
    return labels[(textured ? 4 : 0) + (staticShaded ? 2 : 0) + (dynamicShaded ? 1 : 0)];
}

// Frames every kind the same way: header rows, the kind's own rows from body, then the unknown
// values. It returns false so that an Enter method can return its result directly.
template <class Body>
bool ThreeDObjectListVisitor::List(ThreeDObject& node, const char* kind, Body body)
{
    ListHeaderRows(node, kind);
    body();
    ListUnknownValues(node);
    return false;
}

// A node of a kind without its own method lists nothing at all, not even the header rows.
bool ThreeDObjectListVisitor::Enter(ThreeDObject&)
{
    return false;
}

// ---- Transforms, splitters and switches -------------------------------------------------------

bool ThreeDObjectListVisitor::EnterAnimatedTransform(ThreeDObjectAnimatedTransform& node)
{
    // The node's own translation and rotation come first, then its child, then one block per
    // state. Every state block reuses the plain translation and rotation labels, which is why the
    // edit visitor uses the row index to find the state that such a row belongs to.
    return List(node, "Animated Transform", [&] {
        // The variable is handed to the row as the getter returns it, without an F format.
        m_rows.Add("Variable", node.GetVariable());
        ListTranslation(m_rows, node);
        ListRotation(m_rows, node);
        m_rows.Add("Child", F::Reference(node.GetChild()));
        // Each state shows its own translation and rotation.
        const int states = node.GetStateCount();
        for (int i = 0; i < states; ++i)
        {
            // The State row carries the state's index and value. The six rows after it have no
            // index and belong to that state.
            m_rows.Add("State", i, F::Unsigned(U32(node.GetStateValue(i))));
            m_rows.Add("X Translation", F::Fixed(node.GetStateXTranslation(i)));
            m_rows.Add("Y Translation", F::Fixed(node.GetStateYTranslation(i)));
            m_rows.Add("Z Translation", F::Fixed(node.GetStateZTranslation(i)));
            // State rotations are stored in radians, like the node's own.
            m_rows.Add("X Rotation", F::Angle(node.GetStateXRotation(i)));
            m_rows.Add("Y Rotation", F::Angle(node.GetStateYRotation(i)));
            m_rows.Add("Z Rotation", F::Angle(node.GetStateZRotation(i)));
        }
    });
}

bool ThreeDObjectListVisitor::EnterAnimationSplitter(ThreeDObjectAnimationSplitter& node)
{
    // All five splitter kinds list the same way; only their SplitterKind specialisation differs.
    return List(node, SplitterKind<ThreeDObjectAnimationSplitter>::Label, [&] { ListSplitter(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterDistanceSplitter(ThreeDObjectDistanceSplitter& node)
{
    return List(node, SplitterKind<ThreeDObjectDistanceSplitter>::Label, [&] { ListSplitter(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterLatitudeSplitter(ThreeDObjectLatitudeSplitter& node)
{
    return List(node, SplitterKind<ThreeDObjectLatitudeSplitter>::Label, [&] { ListSplitter(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterLongitudeSplitter(ThreeDObjectLongitudeSplitter& node)
{
    return List(node, SplitterKind<ThreeDObjectLongitudeSplitter>::Label, [&] { ListSplitter(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterStateSplitter(ThreeDObjectStateSplitter& node)
{
    return List(node, SplitterKind<ThreeDObjectStateSplitter>::Label, [&] { ListSplitter(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterStateSwitch(ThreeDObjectStateSwitch& node)
{
    // Lists the variable, then each child's lower state value paired with the child, then one more
    // state value. For example, two children give State 0, Child 0, State 1, Child 1, State 2,
    // then the bounding box.
    return List(node, "State Switch", [&] {
        m_rows.Add("Variable", node.GetVariable());
        const int count = node.GetChildCount();
        for (int i = 0; i < count; ++i)
        {
            // State values of a switch are fixed point, unlike a state splitter's unsigned values.
            m_rows.Add("State", i, F::Fixed(node.GetStateValue(i)));
            m_rows.Add("Child", i, F::Reference(node.GetChild(i)));
        }
        // One state value more than children: the upper end of the last child's range.
        m_rows.Add("State", count, F::Fixed(node.GetStateValue(count)));
        m_rows.Add("Bounding Box", F::Box(node.GetBoundingBox()));
    });
}

void ThreeDObjectListVisitor::VisitStateValueSetter(ThreeDObjectStateValueSetter& node)
{
    List(node, "State Value Setter", [&] {
        // Both the index and the value are unsigned numbers.
        m_rows.Add("State Index", F::Unsigned(node.GetStateIndex()));
        m_rows.Add("State Value", F::Unsigned(node.GetStateValue()));
    });
}

bool ThreeDObjectListVisitor::EnterLodSwitch(ThreeDObjectLodSwitch& node)
{
    // Each child is preceded by its split distance. The preference flag and the bounding box close
    // the listing.
    return List(node, "Level of Detail Switch", [&] {
        const int count = node.GetChildCount();
        for (int i = 0; i < count; ++i)
        {
            m_rows.Add("Split Distance", i, F::Fixed(node.GetSplitDistance(i)));
            m_rows.Add("Child", i, F::Reference(node.GetChild(i)));
        }
        m_rows.Add("Ignores Preferences", F::Boolean(node.IgnoresPreferences()));
        m_rows.Add("Bounding Box", F::Box(node.GetBoundingBox()));
    });
}

bool ThreeDObjectListVisitor::EnterTransform(ThreeDObjectTransform& node)
{
    // Rotations here are radians through ListRotation, and the bounding box follows the child.
    return List(node, "Transform", [&] {
        ListTranslation(m_rows, node);
        ListRotation(m_rows, node);
        m_rows.Add("Child", F::Reference(node.GetChild()));
        m_rows.Add("Bounding Box", F::Box(node.GetBoundingBox()));
    });
}

bool ThreeDObjectListVisitor::EnterTransformation(ThreeDObjectTransformation& node)
{
    // Unlike Transform, it lists no bounding box and adds scale and the reset flag between the
    // rotations and the child.
    return List(node, "Transformation", [&] {
        ListTranslation(m_rows, node);
        // Stored in degrees.
        m_rows.Add("X Rotation", F::Degrees(node.GetXRotation()));
        m_rows.Add("Y Rotation", F::Degrees(node.GetYRotation()));
        m_rows.Add("Z Rotation", F::Degrees(node.GetZRotation()));
        m_rows.Add("Scale", F::Fixed(node.GetScale()));
        m_rows.Add("Reset Fixed Vertices", F::Boolean(node.ResetsFixedVertices()));
        m_rows.Add("Child", F::Reference(node.GetChild()));
    });
}

bool ThreeDObjectListVisitor::EnterBillboard(ThreeDObjectBillboard& node)
{
    // The rotation axis components are plain fixed-point numbers, not angles.
    return List(node, "Billboard", [&] {
        ListTranslation(m_rows, node);
        m_rows.Add("Rotation Axis X", F::Fixed(node.GetRotationAxisX()));
        m_rows.Add("Rotation Axis Y", F::Fixed(node.GetRotationAxisY()));
        m_rows.Add("Rotation Axis Z", F::Fixed(node.GetRotationAxisZ()));
        m_rows.Add("Child", F::Reference(node.GetChild()));
        m_rows.Add("Bounding Box", F::Box(node.GetBoundingBox()));
    });
}

// ---- Plane-ordered nodes ------------------------------------------------------------------------

bool ThreeDObjectListVisitor::EnterPlaneCullFront(ThreeDObjectPlaneCullFront& node)
{
    // All six plane-ordered kinds list the same way; only their PlaneOrderKind table differs.
    return List(node, PlaneOrderKind<ThreeDObjectPlaneCullFront>::Label, [&] { ListPlaneOrder(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterPlaneOrder2(ThreeDObjectPlaneOrder2& node, bool&)
{
    // The reverse flag is left untouched: the listing order comes only from the kind's Children
    // table.
    return List(node, PlaneOrderKind<ThreeDObjectPlaneOrder2>::Label, [&] { ListPlaneOrder(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterPlaneOrder2CullFrontBack(ThreeDObjectPlaneOrder2CullFrontBack& node, bool&)
{
    return List(node, PlaneOrderKind<ThreeDObjectPlaneOrder2CullFrontBack>::Label,
                [&] { ListPlaneOrder(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterPlaneOrder3(ThreeDObjectPlaneOrder3& node, bool&)
{
    return List(node, PlaneOrderKind<ThreeDObjectPlaneOrder3>::Label, [&] { ListPlaneOrder(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterPlaneOrder3CullFront(ThreeDObjectPlaneOrder3CullFront& node, bool&)
{
    return List(node, PlaneOrderKind<ThreeDObjectPlaneOrder3CullFront>::Label, [&] { ListPlaneOrder(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterPlaneOrder4CullFrontBack(ThreeDObjectPlaneOrder4CullFrontBack& node, bool&)
{
    return List(node, PlaneOrderKind<ThreeDObjectPlaneOrder4CullFrontBack>::Label,
                [&] { ListPlaneOrder(m_rows, node); });
}

// ---- Lists, locators and structure ------------------------------------------------------------

bool ThreeDObjectListVisitor::EnterRoot(ThreeDObjectRoot&)
{
    // The root shows its kind only.
    m_rows.Add("Type", "Root Pseudo-Node");
    // Since List is bypassed, the root gets no Id or Name row and no unknown values.
    return false;
}

bool ThreeDObjectListVisitor::EnterHandle(ThreeDObjectHandle& node)
{
    // A handle has a name but no id of the file's own.
    m_rows.Add("Type", "Handle Pseudo-Node");
    m_rows.Add("Name", node.GetName());
    // The child of a handle is the object it refers to.
    m_rows.Add("Child", F::Reference(node.GetObject()));
    // Unknown values are listed even though the Id row is skipped.
    ListUnknownValues(node);
    return false;
}

bool ThreeDObjectListVisitor::EnterProxy(ThreeDObjectProxy& node)
{
    // A proxy lists its child reference between the header and the unknown values.
    return List(node, "Proxy Pseudo-Node", [&] { m_rows.Add("Child", F::Reference(node.GetChild())); });
}

void ThreeDObjectListVisitor::VisitEmpty(ThreeDObjectEmpty& node)
{
    // Only the header rows and any unknown values are shown.
    List(node, "Empty", [] {});
}

bool ThreeDObjectListVisitor::EnterGroup(ThreeDObjectGroup& node)
{
    // The bounding box follows the Count and Child rows.
    return List(node, "Group", [&] {
        ListChildren(m_rows, node);
        m_rows.Add("Bounding Box", F::Box(node.GetBoundingBox()));
    });
}

bool ThreeDObjectListVisitor::EnterObjectList(ThreeDObjectObjectList& node)
{
    return List(node, "Object List", [&] { ListChildren(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterObjectLocatorList(ThreeDObjectObjectLocatorList& node)
{
    return List(node, "Object Locator List", [&] { ListChildren(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterObjectLocator(ThreeDObjectObjectLocator& node)
{
    return List(node, "Object Locator", [&] {
        // A fixed number of plane and sibling pairs, the same for every locator, each pair sharing
        // its index.
        for (int i = 0; i < ThreeDObjectObjectLocator::SiblingCount; ++i)
        {
            m_rows.Add("Plane", i, F::Plane(node.GetPlane(i)));
            m_rows.Add("Sibling", i, F::Reference(node.GetSibling(i)));
        }
        m_rows.Add("Child", F::Reference(node.GetChild()));
        const int count = node.GetObjectCount();
        for (int i = 0; i < count; ++i)
        {
            // Each object is preceded by its position, built from three separate coordinates,
            // under the same index.
            m_rows.Add("Position", i, F::Vertex(node.GetObjectX(i), node.GetObjectY(i), node.GetObjectZ(i)));
            m_rows.Add("Object", i, F::Reference(node.GetObject(i)));
        }
    });
}

void ThreeDObjectListVisitor::VisitNumberList(ThreeDObjectNumberList& node)
{
    List(node, "Number List", [&] {
        // The count row gives the number of numbers; the edit visitor takes counts from 0 to
        // MaxCount.
        const int count = node.GetNumberCount();
        m_rows.Add("Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
            m_rows.Add("Number", i, F::Unsigned(node.GetNumber(i)));
    });
}

void ThreeDObjectListVisitor::VisitExtObject(ThreeDObjectExtObject& node)
{
    // The only row is the external object's file name, under the label 3DO.
    List(node, "External Object", [&] { m_rows.Add("3DO", node.GetObjectName()); });
}

bool ThreeDObjectListVisitor::EnterExtObjectList(ThreeDObjectExtObjectList& node)
{
    return List(node, "External Object List", [&] {
        // The child is listed before the external object count, and the external objects after it.
        m_rows.Add("Child", F::Reference(node.GetChild()));
        const int count = node.GetObjectCount();
        m_rows.Add("External Object Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
            m_rows.Add("External Object", i, F::Reference(node.GetObject(i)));
    });
}

bool ThreeDObjectListVisitor::EnterCarRoot(ThreeDObjectCarRoot& node)
{
    // The three references are always listed in this order: shadow, cockpit, car.
    return List(node, "Car Root", [&] {
        m_rows.Add("Shadow", F::Reference(node.GetShadow()));
        m_rows.Add("Cockpit", F::Reference(node.GetCockpit()));
        m_rows.Add("Car", F::Reference(node.GetCar()));
    });
}

bool ThreeDObjectListVisitor::EnterAppNode(ThreeDObjectAppNode& node)
{
    return List(node, "App Node Object", [&] {
        m_rows.Add("Child", F::Reference(node.GetChild()));
        // The text is shown as the node holds it.
        m_rows.Add("Text", node.GetText());
    });
}

void ThreeDObjectListVisitor::VisitU1(ThreeDObjectU1& node)
{
    // The first and third values are unsigned and the second and fourth signed.
    List(node, "Unknown", [&] {
        m_rows.Add("First", F::Unsigned(U32(node.GetFirst())));
        m_rows.Add("Second", F::Signed(node.GetSecond()));
        m_rows.Add("Third", F::Unsigned(U32(node.GetThird())));
        m_rows.Add("Fourth", F::Signed(node.GetFourth()));
    });
}

bool ThreeDObjectListVisitor::EnterU3(ThreeDObjectU3& node)
{
    return List(node, "Unknown", [&] { m_rows.Add("Child", F::Reference(node.GetChild())); });
}

bool ThreeDObjectListVisitor::EnterBoundingBox(ThreeDObjectBoundingBox& node)
{
    return List(node, "Bounding Box", [&] {
        // The vertex count is read again on each pass rather than once.
        for (int i = 0; i < node.GetVertexCount(); ++i)
            m_rows.Add("Vertex", i, F::Vertex(node.GetVertex(i)));
        m_rows.Add("Child", F::Reference(node.GetChild()));
    });
}

// ---- Materials, textures and lights -----------------------------------------------------------

bool ThreeDObjectListVisitor::EnterMaterial(ThreeDObjectMaterial& node)
{
    // The rows a material kind shows depend on the getters its type has, checked inside
    // ListMaterial.
    return List(node, "Material", [&] { ListMaterial<ChildPlace::Last>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterClassMaterial(ThreeDObjectClassMaterial& node)
{
    // Like the other kinds with a class, this one lists its child last.
    return List(node, "Material with Display Class", [&] { ListMaterial<ChildPlace::Last>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterClassTexture(ThreeDObjectClassTexture& node)
{
    return List(node, "Texture with Class", [&] { ListMaterial<ChildPlace::Last>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterClassTextureMaterial(ThreeDObjectClassTextureMaterial& node)
{
    return List(node, "Texture with Class and Material", [&] { ListMaterial<ChildPlace::Last>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterClassTextureSelector(ThreeDObjectClassTextureSelector& node)
{
    return List(node, "Texture Selector with Class", [&] { ListMaterial<ChildPlace::Last>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterClassTextureSelectorMaterial(ThreeDObjectClassTextureSelectorMaterial& node)
{
    return List(node, "Texture Selector with Class and Material", [&] { ListMaterial<ChildPlace::Last>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterDisplayClass(ThreeDObjectDisplayClass& node)
{
    return List(node, "Display Class", [&] { ListMaterial<ChildPlace::Last>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterTexture(ThreeDObjectTexture& node)
{
    // Texture and Texture Selector list their child first.
    return List(node, "Texture", [&] { ListMaterial<ChildPlace::First>(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterTextureSelector(ThreeDObjectTextureSelector& node)
{
    return List(node, "Texture Selector", [&] { ListMaterial<ChildPlace::First>(m_rows, node); });
}

void ThreeDObjectListVisitor::VisitTexture2(ThreeDObjectTexture2& node)
{
    List(node, "Texture2", [&] {
        // Texture2 shows its file name under the same MIP label that other textures use for the
        // texture name.
        m_rows.Add("MIP", node.GetFileName());
        m_rows.Add("Shared", F::Boolean(node.IsShared()));
    });
}

bool ThreeDObjectListVisitor::EnterMultipleTextures(ThreeDObjectMultipleTextures& node)
{
    return List(node, "Multiple Textures", [&] {
        // The child comes first, then the MIP count and one indexed MIP row per texture name.
        m_rows.Add("Child", F::Reference(node.GetChild()));
        const int count = node.GetTextureCount();
        m_rows.Add("MIP Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
            m_rows.Add("MIP", i, node.GetTextureName(i));
    });
}

bool ThreeDObjectListVisitor::EnterColourMap(ThreeDObjectColourMap& node)
{
    return List(node, "Colour Map", [&] {
        // Each entry is paired with its colour under the same index, and the child follows the
        // last pair.
        const int count = node.GetEntryCount();
        m_rows.Add("Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
        {
            m_rows.Add("Entry", i, F::Unsigned(U32(node.GetEntry(i))));
            m_rows.Add("Colour", i, F::Colour(node.GetColour(i)));
        }
        m_rows.Add("Child", F::Reference(node.GetChild()));
    });
}

bool ThreeDObjectListVisitor::EnterAppearance(ThreeDObjectAppearance& node)
{
    return List(node, "Appearance", [&] {
        // Each of the three named textures has a row only when the node has it; the other textures
        // are indexed from 0.
        if (node.HasTexture())
            m_rows.Add("Texture", F::Reference(node.GetTexture()));
        if (node.HasLightMapTexture())
            m_rows.Add("Light Map Texture", F::Reference(node.GetLightMapTexture()));
        if (node.HasSpecularTexture())
            m_rows.Add("Specular Highlight Texture", F::Reference(node.GetSpecularTexture()));
        const int others = node.GetOtherTextureCount();
        for (int i = 0; i < others; ++i)
            m_rows.Add("Other Texture", i, F::Reference(node.GetOtherTexture(i)));
        m_rows.Add("Colour", F::Colour(node.GetColour()));
        // A texture function value outside the table is shown as Unknown rather than failing.
        m_rows.Add("Texture Function", GetTextureFunctionName(node.GetTextureFunction()));
    });
}

bool ThreeDObjectListVisitor::EnterSelfLighting(ThreeDObjectSelfLighting& node)
{
    return List(node, "Self Lighting", [&] { m_rows.Add("Child", F::Reference(node.GetChild())); });
}

void ThreeDObjectListVisitor::VisitPointLight(ThreeDObjectPointLight& node)
{
    // The leading blank belongs to the label.
    List(node, " Point Light", [&] {
        // Both intensities are listed as colours.
        m_rows.Add("Position", F::Vertex(node.GetPosition()));
        m_rows.Add("Diffuse Intensity", F::Colour(node.GetDiffuseIntensity()));
        m_rows.Add("Ambient Intensity", F::Colour(node.GetAmbientIntensity()));
        m_rows.Add("Glow Radius", F::Fixed(node.GetGlowRadius()));
    });
}

bool ThreeDObjectListVisitor::EnterShape(ThreeDObjectShape& node)
{
    return List(node, "Shape", [&] {
        // A shape lists only its appearance and geometry references.
        m_rows.Add("Appearance", F::Reference(node.GetAppearance()));
        m_rows.Add("Geometry", F::Reference(node.GetGeometry()));
    });
}

bool ThreeDObjectListVisitor::EnterGeometry(ThreeDObjectGeometry& node)
{
    return List(node, "Geometry", [&] {
        // Geometry lists only its vertices and polygons references.
        m_rows.Add("Vertices", F::Reference(node.GetVertices()));
        m_rows.Add("Polygons", F::Reference(node.GetPolygons()));
    });
}

// ---- Geometry ---------------------------------------------------------------------------------

void ThreeDObjectListVisitor::VisitPolygon(ThreeDObjectPolygon& node)
{
    // The flags are read before List because the Type label depends on them. Texture vertices
    // count as textured, shades as static shading and normals as dynamic shading; for example, a
    // polygon with shades and normals but no texture vertices is labelled Static Shaded / Dynamic
    // Shaded Polygon.
    const bool textured = node.HasTextureVertices();
    const bool shaded = node.HasShades();
    const bool normals = node.HasNormals();
    List(node, GetPolygonLabel(textured, shaded, normals), [&] {
        // Colour and colour map index are each optional and independent of each other.
        if (node.HasColour())
            m_rows.Add("Colour", F::Colour(node.GetColour()));
        if (node.HasColourMapIndex())
            m_rows.Add("Colour Map Index", F::Unsigned(U32(node.GetColourMapIndex())));
        const int count = node.GetVertexCount();
        m_rows.Add("Vertex Count", F::Unsigned(U32(count)));
        // For each vertex, the vertex comes first, then whichever of its texture vertex, shade and
        // normal the polygon has, all under the same index.
        for (int i = 0; i < count; ++i)
        {
            m_rows.Add("Vertex", i, F::Vertex(node.GetVertex(i)));
            if (textured)
                m_rows.Add("Texture Vertex", i, F::TextureVertex(node.GetTextureVertex(i)));
            if (shaded)
                m_rows.Add("Shade", i, F::Colour(node.GetShade(i)));
            if (normals)
                m_rows.Add("Normal", i, F::Vertex(node.GetNormal(i)));
        }
    });
}

void ThreeDObjectListVisitor::VisitLine(ThreeDObjectLine& node)
{
    List(node, "Line", [&] {
        // A line always shows its colour and both end points.
        m_rows.Add("Colour", F::Colour(node.GetColour()));
        m_rows.Add("From", F::Vertex(node.GetFromVertex()));
        m_rows.Add("To", F::Vertex(node.GetToVertex()));
    });
}

void ThreeDObjectListVisitor::VisitScaledBitmap(ThreeDObjectScaledBitmap& node)
{
    List(node, "Scaled Bitmap", [&] {
        m_rows.Add("Vertex", F::Vertex(node.GetVertex()));
        m_rows.Add("SRB", node.GetSrbName());
        // Exactly one of Scale and Height is shown, depending on whether the bitmap has a scale.
        if (node.HasScale())
            m_rows.Add("Scale", F::Fixed(node.GetScale()));
        else
            m_rows.Add("Height", F::Fixed(node.GetHeight()));
        // The colour row is optional; both reversal flags are always listed.
        if (node.HasColour())
            m_rows.Add("Colour", F::Colour(node.GetColour()));
        m_rows.Add("Horizontally Reversed", F::Boolean(node.IsHorizontallyReversed()));
        m_rows.Add("Vertically Reversed", F::Boolean(node.IsVerticallyReversed()));
    });
}

void ThreeDObjectListVisitor::VisitVertices(ThreeDObjectVertices& node)
{
    List(node, "Vertices", [&] {
        const int count = node.GetVertexCount();
        const bool textured = node.HasTextureVertices();
        const bool specular = node.HasSpecularTextureVertices();
        m_rows.Add("Vertex Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
        {
            // Unlike a polygon, a vertex list always shows a normal for each vertex.
            m_rows.Add("Vertex", i, F::Vertex(node.GetVertex(i)));
            m_rows.Add("Normal", i, F::Vertex(node.GetNormal(i)));
            if (textured)
                m_rows.Add("Texture Vertex", i, F::TextureVertex(node.GetTextureVertex(i)));
            if (specular)
                m_rows.Add("Specular Highlight Texture Vertex", i, F::TextureVertex(node.GetSpecularTextureVertex(i)));
        }
    });
}

void ThreeDObjectListVisitor::VisitVertexFixer(ThreeDObjectVertexFixer& node)
{
    List(node, "Vertex Fixer", [&] {
        // Each fixed vertex is listed under its index after the count.
        const int count = node.GetVertexCount();
        m_rows.Add("Vertex Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
            m_rows.Add("Vertex", i, F::Vertex(node.GetVertex(i)));
    });
}

void ThreeDObjectListVisitor::VisitTextureCoords(ThreeDObjectTextureCoords& node)
{
    List(node, "Texture Coordinates", [&] {
        const int count = node.GetVertexCount();
        m_rows.Add("Vertex Count", F::Unsigned(U32(count)));
        // The vertex count is listed even when there are no texture vertices, and then nothing
        // follows it.
        if (node.HasTextureVertices())
            for (int i = 0; i < count; ++i)
                m_rows.Add("Texture Vertex", i, F::TextureVertex(node.GetTextureVertex(i)));
    });
}

void ThreeDObjectListVisitor::VisitMorphVertices(ThreeDObjectMorphVertices& node)
{
    List(node, "Morph Vertices", [&] {
        const int count = node.GetVertexCount();
        const bool textured = node.HasTextureVertices();
        const bool specular = node.HasSpecularTextureVertices();
        m_rows.Add("Vertex Count", F::Unsigned(U32(count)));
        // The base vertices are listed first, in the same layout as a plain vertex list.
        for (int i = 0; i < count; ++i)
        {
            m_rows.Add("Vertex", i, F::Vertex(node.GetVertex(i)));
            m_rows.Add("Normal", i, F::Vertex(node.GetNormal(i)));
            if (textured)
                m_rows.Add("Texture Vertex", i, F::TextureVertex(node.GetTextureVertex(i)));
            if (specular)
                m_rows.Add("Specular Highlight Texture Vertex", i, F::TextureVertex(node.GetSpecularTextureVertex(i)));
        }
        const int morphs = node.GetMorphCount();
        // Each morph lists its name and value, then only the vertices it moves, under their own
        // vertex index, so the indices may skip. For example, a morph moving vertices 1 and 4
        // lists Morphed Vertex 1, Morphed Normal 1, Morphed Vertex 4, Morphed Normal 4.
        for (int t = 0; t < morphs; ++t)
        {
            m_rows.Add("Variable", t, node.GetMorphName(t));
            m_rows.Add("Value", t, F::Unsigned(U32(node.GetMorphValue(t))));
            for (int i = 0; i < count; ++i)
            {
                if (!node.IsMorphed(t, i))
                    continue;
                m_rows.Add("Morphed Vertex", i, F::Vertex(node.GetMorphedVertex(t, i)));
                m_rows.Add("Morphed Normal", i, F::Vertex(node.GetMorphedNormal(t, i)));
            }
        }
    });
}

void ThreeDObjectListVisitor::VisitTriangles(ThreeDObjectTriangles& node)
{
    List(node, "Triangles", [&] {
        // Whole triangles only: 7 indices give 2 triangles, and the seventh index is not listed.
        const int count = node.GetIndexCount() / 3;
        m_rows.Add("Count", F::Unsigned(U32(count)));
        for (int t = 0; t < count; ++t)
        {
            // The triple takes the indices converted to S32, while the Vertex Index rows show them
            // unsigned.
            m_rows.Add("Triangle", t,
                       F::IndexTriple(S32(node.GetIndex(3 * t)), S32(node.GetIndex(3 * t + 1)),
                                      S32(node.GetIndex(3 * t + 2))));
            // All three index positions of triangle t follow it, numbered by their position in the
            // index list.
            for (int k = 3 * t; k < 3 * t + 3; ++k)
                m_rows.Add("Vertex Index", k, F::Unsigned(node.GetIndex(k)));
        }
    });
}

bool ThreeDObjectListVisitor::EnterTriangleFan(ThreeDObjectTriangleFan& node)
{
    // Fans and strips share ListTriangleRun and differ only in TriangleRunKind.
    return List(node, TriangleRunKind<ThreeDObjectTriangleFan>::Label, [&] { ListTriangleRun(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterTriangleStrip(ThreeDObjectTriangleStrip& node)
{
    return List(node, TriangleRunKind<ThreeDObjectTriangleStrip>::Label, [&] { ListTriangleRun(m_rows, node); });
}

bool ThreeDObjectListVisitor::EnterPortal(ThreeDObjectPortal& node)
{
    return List(node, "Portal", [&] {
        m_rows.Add("Vertices", F::Reference(node.GetVertices()));
        // Like Triangles, a portal counts whole triangles only, but lists no Vertex Index rows.
        const int count = node.GetIndexCount() / 3;
        m_rows.Add("Triangle Count", F::Unsigned(U32(count)));
        for (int t = 0; t < count; ++t)
            m_rows.Add("Triangle", t,
                       F::IndexTriple(node.GetIndex(3 * t), node.GetIndex(3 * t + 1), node.GetIndex(3 * t + 2)));
    });
}

// ---- Track and segments -----------------------------------------------------------------------

bool ThreeDObjectListVisitor::EnterTrack(ThreeDObjectTrack& node)
{
    return List(node, "Track", [&] {
        const int details = node.GetDetailCount();
        // The detail count is written here, but the detail rows come only after the sky rotation,
        // night time and ambient colour rows.
        m_rows.Add("Detail Count", F::Unsigned(U32(details)));
        // The sky rotation is handed to F::Angle, so it is in radians.
        m_rows.Add("SkyRotation", F::Angle(node.GetSkyRotation()));
        m_rows.Add("Night Time", F::Boolean(node.IsNightTime()));
        m_rows.Add("Ambient Colour", F::Colour(node.GetAmbientColour()));
        for (int i = 0; i < details; ++i)
            m_rows.Add("Detail", i, F::Reference(node.GetDetail(i)));
        const int objects = node.GetTracksideObjectCount();
        m_rows.Add("Trackside Object Count", F::Unsigned(U32(objects)));
        for (int i = 0; i < objects; ++i)
            m_rows.Add("Trackside Object", i, F::Reference(node.GetTracksideObject(i)));
        const int segments = node.GetSegmentCount();
        m_rows.Add("Segment Count", F::Unsigned(U32(segments)));
        for (int i = 0; i < segments; ++i)
            m_rows.Add("Segment", i, F::Reference(node.GetSegment(i)));
        const int bumpMaps = node.GetBumpMapCount();
        // Each bump map lists its name as stored, then four Size and Distance pairs indexed 0 to
        // 3.
        for (int b = 0; b < bumpMaps; ++b)
        {
            m_rows.Add("Bump Map Name (encoded)", node.GetBumpMapName(b));
            for (int k = 0; k < 4; ++k)
            {
                m_rows.Add("Size", k, F::Fixed(node.GetBumpMapSize(b, k)));
                m_rows.Add("Distance", k, F::Fixed(node.GetBumpMapDistance(b, k)));
            }
        }
    });
}

bool ThreeDObjectListVisitor::EnterTrackSegment(ThreeDObjectTrackSegment& node)
{
    return List(node, "Track Segment", [&] {
        // This second Type row holds the segment's shape, separate from the header's Type row.
        m_rows.Add("Type", node.IsCorner() ? "Corner" : "Straight");
        m_rows.Add("Start X", F::Fixed(node.GetStartX()));
        m_rows.Add("Start Y", F::Fixed(node.GetStartY()));
        // Start and end orientations are radians, listed as angles.
        m_rows.Add("Start Orientation", F::Angle(node.GetStartHeading()));
        m_rows.Add("End X", F::Fixed(node.GetEndX()));
        m_rows.Add("End Y", F::Fixed(node.GetEndY()));
        m_rows.Add("End Orientation", F::Angle(node.GetEndHeading()));
        // X, F and W sections are each listed as a count followed by indexed references.
        const int xSections = node.GetXSectionCount();
        m_rows.Add("X Section Count", F::Unsigned(U32(xSections)));
        for (int i = 0; i < xSections; ++i)
            m_rows.Add("X Section", i, F::Reference(node.GetXSection(i)));
        const int fSections = node.GetFSectionCount();
        m_rows.Add("F Section Count", F::Unsigned(U32(fSections)));
        for (int i = 0; i < fSections; ++i)
            m_rows.Add("F Section", i, F::Reference(node.GetFSection(i)));
        const int wSections = node.GetWSectionCount();
        m_rows.Add("W Section Count", F::Unsigned(U32(wSections)));
        for (int i = 0; i < wSections; ++i)
            m_rows.Add("W Section", i, F::Reference(node.GetWSection(i)));
        const int bumps = node.GetBumpMapEntryCount();
        // Bump map entry rows carry no index, so entries are told apart only by their order.
        for (int b = 0; b < bumps; ++b)
        {
            m_rows.Add("Bump Map Start Latitude", F::Fixed(node.GetBumpMapStartLatitude(b)));
            m_rows.Add("Bump Map End Latitude", F::Fixed(node.GetBumpMapEndLatitude(b)));
            m_rows.Add("Bump Map Index", F::Unsigned(U32(node.GetBumpMapIndex(b))));
            m_rows.Add("Bump Map Start Scale", F::Fixed(node.GetBumpMapStartScale(b)));
            m_rows.Add("Bump Map End Scale", F::Fixed(node.GetBumpMapEndScale(b)));
        }
    });
}

void ThreeDObjectListVisitor::VisitXSection(ThreeDObjectXSection& node)
{
    List(node, "X Section", [&] {
        // All six values are fixed-point numbers, each as a start and end pair.
        m_rows.Add("Start Latitude", F::Fixed(node.GetStartLatitude()));
        m_rows.Add("End Latitude", F::Fixed(node.GetEndLatitude()));
        m_rows.Add("Start Altitude", F::Fixed(node.GetStartAltitude()));
        m_rows.Add("End Altitude", F::Fixed(node.GetEndAltitude()));
        m_rows.Add("Start Slope", F::Fixed(node.GetStartSlope()));
        m_rows.Add("End Slope", F::Fixed(node.GetEndSlope()));
    });
}

bool ThreeDObjectListVisitor::EnterFSection(ThreeDObjectFSection& node)
{
    return List(node, "F Section", [&] {
        m_rows.Add("Forced Straight", F::Boolean(node.IsForcedStraight()));
        m_rows.Add("Start Latitude", F::Fixed(node.GetStartLatitude()));
        m_rows.Add("End Latitude", F::Fixed(node.GetEndLatitude()));
        // The surface type and the track function are shown by name.
        m_rows.Add("Type", GetSurfaceTypeName(node.GetSurfaceType()));
        m_rows.Add("Grip Modifer", F::Unsigned(U32(node.GetGripModifier())));
        m_rows.Add("Function", GetTrackFunctionName(node.GetTrackFunction()));
        m_rows.Add("Appearance", F::Reference(node.GetAppearance()));
        // The texel blocks sit between Appearance and Texture Coordinates, and each link is
        // numbered by ListTexelBlocks.
        ListTexelBlocks(m_rows, node.HasBaseTexture(), node.HasLightMapTexture(),
                        [&](int link) { return FSectionTexel{node, link}; });
        m_rows.Add("Texture Coordinates", F::Reference(node.GetTextureCoords()));
    });
}

bool ThreeDObjectListVisitor::EnterWSection(ThreeDObjectWSection& node)
{
    return List(node, "W Section", [&] {
        m_rows.Add("Forced Straight", F::Boolean(node.IsForcedStraight()));
        m_rows.Add("Start Latitude", F::Fixed(node.GetStartLatitude()));
        m_rows.Add("End Latitude", F::Fixed(node.GetEndLatitude()));
        m_rows.Add("Start Height", F::Fixed(node.GetStartHeight()));
        m_rows.Add("End Height", F::Fixed(node.GetEndHeight()));
        m_rows.Add("Start Half-Width", F::Fixed(node.GetStartHalfWidth()));
        m_rows.Add("End Half-Width", F::Fixed(node.GetEndHalfWidth()));
        m_rows.Add("Start Collision Half-Width", F::Fixed(node.GetStartCollisionHalfWidth()));
        m_rows.Add("End Collision Half-Width", F::Fixed(node.GetEndCollisionHalfWidth()));
        m_rows.Add("Type", GetWallTypeName(node.GetWallType()));
        // The direction is shown as one of two fixed texts.
        m_rows.Add("Direction", node.IsVertical() ? "Vertical" : "Horizontal");
        const int subsections = node.GetSubsectionCount();
        m_rows.Add("Subsections", F::Unsigned(U32(subsections)));
        // n subsections have n - 1 split points between them; none without two subsections.
        for (int i = 0; i + 1 < subsections; ++i)
            m_rows.Add("Split Point", i, F::Fixed(node.GetSplitPoint(i)));
        // Profile control points are listed only when the profile is curved.
        const bool curved = node.IsProfileCurved();
        m_rows.Add("Profile Curved", F::Boolean(curved));
        if (curved)
        {
            const int points = node.GetProfilePointCount();
            for (int i = 0; i < points; ++i)
            {
                const Vertex point = node.GetProfilePoint(i);
                // Only x and y of each profile point are shown, through the two-coordinate texture
                // vertex format.
                m_rows.Add("Profile Control Point", i, F::TextureVertex(point.GetX(), point.GetY()));
            }
        }
        // Each subsection gets a heading, then a block for each face entry it holds. Entries it
        // lacks are skipped without a heading.
        for (int s = 0; s < subsections; ++s)
        {
            m_rows.Heading("Subsection", s);
            for (int e = 0; e < node.GetEntryCount(); ++e)
            {
                if (!node.HasEntry(s, e))
                    continue;
                // GetFaceName asserts an entry from 0 to 4, so GetEntryCount must not exceed 5.
                m_rows.Heading(GetFaceName(e).c_str());
                m_rows.Add("Appearance", F::Reference(node.GetEntryAppearance(s, e)));
                m_rows.Add("Texture Coordinates", F::Reference(node.GetEntryTextureCoords(s, e)));
                // The texel maker captures s and e by reference; it is used only within this call,
                // while both are still in scope.
                ListTexelBlocks(m_rows, node.HasEntryBaseTexture(s, e), node.HasEntryLightMapTexture(s, e),
                                [&](int link) { return WSectionTexel{node, s, e, link}; });
            }
        }
    });
}

bool ThreeDObjectListVisitor::EnterTrackDetail(ThreeDObjectTrackDetail& node)
{
    return List(node, "TrackDetail", [&] {
        m_rows.Add("Longitude", F::Fixed(node.GetLongitude()));
        m_rows.Add("Width", F::Fixed(node.GetWidth()));
        m_rows.Add("Latitude", F::Fixed(node.GetLatitude()));
        m_rows.Add("Height", F::Fixed(node.GetHeight()));
        // The orientation is listed as an angle, in radians.
        m_rows.Add("Orientation", F::Angle(node.GetOrientation()));
        m_rows.Add("Appearance", F::Reference(node.GetAppearance()));
        // Texture vertices follow the appearance, one per vertex, indexed from 0.
        for (int i = 0; i < node.GetVertexCount(); ++i)
            m_rows.Add("Texture Vertex", i, F::TextureVertex(node.GetTextureVertex(i)));
    });
}

bool ThreeDObjectListVisitor::EnterTrackDetailSplit(ThreeDObjectTrackDetailSplit& node, bool&)
{
    return List(node, "Track Detail Split", [&] {
        const int levels = node.GetLevelCount();
        for (int l = 0; l < levels; ++l)
        {
            // Each level becomes a single text row: the references of its children joined by
            // single blanks. A level with no children gives an empty text.
            std::string ids;
            const int count = node.GetLevelChildCount(l);
            for (int i = 0; i < count; ++i)
            {
                if (i != 0)
                    ids += ' ';
                ids += F::Reference(node.GetLevelChild(l, i));
            }
            m_rows.Add("Level", l, ids);
        }
        // The links reference closes the listing, after every level.
        m_rows.Add("Links", F::Reference(node.GetLinks()));
    });
}

// ---- GPL and N2 track tree nodes --------------------------------------------------------------

bool ThreeDObjectListVisitor::EnterTrackRoot(ThreeDObjectTrackRoot& node)
{
    return List(node, "Track Root", [&] {
        // A track root shows its child, then the drawing distances.
        m_rows.Add("Child", F::Reference(node.GetChild()));
        m_rows.Add("Drawing Distances", F::Reference(node.GetDrawingDistances()));
    });
}

void ThreeDObjectListVisitor::VisitTrackDrawingDistances(ThreeDObjectTrackDrawingDistances& node)
{
    // The only kind without the closing rows.
    ListHeaderRows(node, "Track Drawing Distances");
    // Each record is one text row of four numbers, each written by AppendUnsigned and separated by
    // single blanks.
    const int count = node.GetRecordCount();
    m_rows.Add("Count", F::Unsigned(U32(count)));
    for (int i = 0; i < count; ++i)
    {
        std::string values;
        F::AppendUnsigned(values, U32(node.GetFirstValue(i)));
        values += ' ';
        F::AppendUnsigned(values, U32(node.GetSecondValue(i)));
        values += ' ';
        F::AppendUnsigned(values, U32(node.GetThirdValue(i)));
        values += ' ';
        F::AppendUnsigned(values, U32(node.GetFourthValue(i)));
        m_rows.Add("Record", i, values);
    }
}

bool ThreeDObjectListVisitor::EnterTrackSections(ThreeDObjectTrackSections& node)
{
    return List(node, "Track Sections", [&] {
        // The index reference comes first, then the sections, then the trackside objects.
        m_rows.Add("Index", F::Reference(node.GetIndex()));
        const int count = node.GetSectionCount();
        m_rows.Add("Section Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
            m_rows.Add("Section", i, F::Reference(node.GetSection(i)));
        m_rows.Add("Trackside Objects", F::Reference(node.GetTracksideObjects()));
    });
}

bool ThreeDObjectListVisitor::EnterTrackSubSection1(ThreeDObjectTrackSubSection1& node)
{
    return List(node, "Track Sub Section 1", [&] {
        // The objects child comes first; the groove child is shown only when present, and the
        // markings child is always last.
        m_rows.Add("Objects Child", F::Reference(node.GetObjectsChild()));
        const int count = node.GetTrackChildCount();
        m_rows.Add("Track Child Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
            m_rows.Add("Track Child", i, F::Reference(node.GetTrackChild(i)));
        if (node.HasGrooveChild())
            m_rows.Add("Groove Child", F::Reference(node.GetGrooveChild()));
        m_rows.Add("Markings Child", F::Reference(node.GetMarkingsChild()));
    });
}

void ThreeDObjectListVisitor::VisitTrackIndex(ThreeDObjectTrackIndex& node)
{
    List(node, "Track Index", [&] {
        // The Index rows are numbered from 0 after the count row.
        const int count = node.GetIndexCount();
        m_rows.Add("Index Count", F::Unsigned(U32(count)));
        for (int i = 0; i < count; ++i)
            m_rows.Add("Index", i, F::Unsigned(U32(node.GetIndex(i))));
    });
}

void ThreeDObjectListVisitor::VisitTrackLink(ThreeDObjectTrackLink& node)
{
    List(node, "Track Link", [&] {
        // Unlike the other lists, a track link has no count row.
        const int count = node.GetLinkCount();
        for (int i = 0; i < count; ++i)
            m_rows.Add("Link", i, F::Unsigned(U32(node.GetLink(i))));
    });
}

bool ThreeDObjectListVisitor::EnterTrackLevelPlane(ThreeDObjectTrackLevelPlane& node)
{
    return List(node, "Track Level Plane", [&] {
        // The plane comes first, then the child reference.
        m_rows.Add("Plane", F::Plane(node.GetPlane()));
        m_rows.Add("Child", F::Reference(node.GetChild()));
    });
}

// ---- Trackside objects ------------------------------------------------------------------------

void ThreeDObjectListVisitor::VisitTracksideObject(ThreeDObjectTracksideObject& node)
{
    List(node, "Trackside Object", [&] {
        // The object file name is shown under 3DO, like an external object.
        m_rows.Add("3DO", node.GetObjectName());
        m_rows.Add("Comment", node.GetComment());
        m_rows.Add("Shared", F::Boolean(node.IsShared()));
    });
}

bool ThreeDObjectListVisitor::EnterTsoReference(ThreeDObjectTsoReference& node)
{
    return List(node, "Trackside Object Reference", [&] {
        // Type, path file, start waypoint and speed are listed only for a dynamic reference.
        const bool dynamic = node.IsDynamic();
        m_rows.Add("Dynamic", F::Boolean(dynamic));
        if (dynamic)
        {
            m_rows.Add("Type", GetDynamicTSOTypeName(node.GetDynamicType()));
            m_rows.Add("Path File", node.GetPathFile());
            m_rows.Add("Start Waypoint", F::Unsigned(U32(node.GetStartWaypoint())));
            m_rows.Add("Speed", F::Fixed(node.GetSpeed()));
        }
        // The translation is always listed, but the rotation rows appear only when the wind
        // direction is not used.
        ListTranslation(m_rows, node);
        const bool wind = node.UsesWindDirection();
        m_rows.Add("Use Wind Direction", F::Boolean(wind));
        if (!wind)
            ListRotation(m_rows, node);
        const int animations = node.GetAnimationCount();
        // Animation rows carry no index; each animation gives its name, frame count and frames per
        // second in order.
        for (int a = 0; a < animations; ++a)
        {
            m_rows.Add("Animation Name", node.GetAnimationName(a));
            m_rows.Add("Frame Count", F::Unsigned(U32(node.GetAnimationFrameCount(a))));
            m_rows.Add("Frames Per Second", F::Fixed(node.GetAnimationFramesPerSecond(a)));
        }
        if (node.HasSoundFile())
            m_rows.Add("Sound File", node.GetSoundFile());
        // The child is listed last, under the label Trackside Object.
        m_rows.Add("Trackside Object", F::Reference(node.GetChild()));
    });
}
