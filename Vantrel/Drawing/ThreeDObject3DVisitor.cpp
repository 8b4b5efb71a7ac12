/*
 * Draws a model's node tree with OpenGL as a visitor: small primitives (polygons, lines, boxes,
 * scaled bitmaps) go out in immediate mode, while meshes gather their vertices into client arrays
 * and draw their triangles with glDrawElements. Draw runs DrawPasses under the frame's deadline.
 * DrawPasses resets the GL state, clears, and repeats passes over the shown tree between a
 * highlight visitor's pre- and post-walks. The Enter, Leave and Visit methods keep paired stacks
 * (matrices, colour maps, texture slots, texture scopes) that each Leave pops as its Enter pushed.
 * Every drawing step first spends names, vertices, primitives or pixels from one frame budget,
 * shared with the highlight visitor, and skips what the budget refuses. Textures come from the
 * TextureCache, and a node whose id is the highlighted one is drawn with inverted colours.
 */
#include "Vantrel/Drawing/ThreeDObject3DVisitor.h"

#include <GL/gl.h>

#include <cmath>
#include <exception>

#include "Papy/Bitmap/MipFile.h"
#include "Papy/Bitmap/SrbFile.h"
#include "Papy/Factory/FileFactory.h"
#include "Papy/Factory/MakeFacets.h"
#include "Papy/Model/TdoFile.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/ThreeDObjectAnimatedTransform.h"
#include "Papy/Model/ThreeDObjectAnimationSplitter.h"
#include "Papy/Model/ThreeDObjectAppearance.h"
#include "Papy/Model/ThreeDObjectBillboard.h"
#include "Papy/Model/ThreeDObjectBoundingBox.h"
#include "Papy/Model/ThreeDObjectCarRoot.h"
#include "Papy/Model/ThreeDObjectClassTexture.h"
#include "Papy/Model/ThreeDObjectClassTextureMaterial.h"
#include "Papy/Model/ThreeDObjectClassTextureSelector.h"
#include "Papy/Model/ThreeDObjectClassTextureSelectorMaterial.h"
#include "Papy/Model/ThreeDObjectColourMap.h"
#include "Papy/Model/ThreeDObjectDisplayClass.h"
#include "Papy/Model/ThreeDObjectDistanceSplitter.h"
#include "Papy/Model/ThreeDObjectExtObject.h"
#include "Papy/Model/ThreeDObjectExtObjectList.h"
#include "Papy/Model/ThreeDObjectFSection.h"
#include "Papy/Model/ThreeDObjectHandle.h"
#include "Papy/Model/ThreeDObjectLatitudeSplitter.h"
#include "Papy/Model/ThreeDObjectLine.h"
#include "Papy/Model/ThreeDObjectLodSwitch.h"
#include "Papy/Model/ThreeDObjectLongitudeSplitter.h"
#include "Papy/Model/ThreeDObjectMorphVertices.h"
#include "Papy/Model/ThreeDObjectMultipleTextures.h"
#include "Papy/Model/ThreeDObjectObjectLocatorList.h"
#include "Papy/Model/ThreeDObjectPlaneCullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3CullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder4CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPolygon.h"
#include "Papy/Model/ThreeDObjectScaledBitmap.h"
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
#include "Papy/Model/ThreeDObjectTrackSegment.h"
#include "Papy/Model/ThreeDObjectTracksideObject.h"
#include "Papy/Model/ThreeDObjectTransform.h"
#include "Papy/Model/ThreeDObjectTransformation.h"
#include "Papy/Model/ThreeDObjectTriangleFan.h"
#include "Papy/Model/ThreeDObjectTriangleStrip.h"
#include "Papy/Model/ThreeDObjectTriangles.h"
#include "Papy/Model/ThreeDObjectTsoReference.h"
#include "Papy/Model/ThreeDObjectVertexFixer.h"
#include "Papy/Model/ThreeDObjectVertices.h"
#include "Papy/Model/ThreeDObjectWSection.h"
#include "Util/OpenGL/XOpenGL.h"
#include "Vantrel/Drawing/DrawingMessages.h"
#include "Vantrel/Drawing/ExternalObjectWalk.h"
#include "Vantrel/Drawing/EyeSpacePlane.h"
#include "Vantrel/Drawing/FileErrors.h"
#include "Vantrel/Drawing/FrameArea.h"
#include "Vantrel/Drawing/NodeTransforms.h"
#include "Vantrel/Drawing/ThreeDObjectGetBoundsVisitor.h"
#include "Vantrel/Drawing/ThreeDObject3DHighlightVisitor.h"

using namespace Velmo;
using namespace Velmo::Papy;
using OpenGL::CheckError;

namespace
{
// The base colour of textured polygons without shades, and the tint of a scaled bitmap without a
// colour of its own.
const Colour White(1, 1, 1, 1);

// Gives null when there is no factory or it lacks the facet, so m_makeMip, m_makeSrb and m_makeTdo
// may be null: LoadMip, VisitScaledBitmap and DrawExternal check them before use.
template <class FacetT>
Util::CountedPointer<FacetT> FacetOf(const Util::CountedPointer<FileFactory>& factory)
{
    if (!factory || !factory->HasFacet<FacetT>())
        return nullptr;
    return factory->GetFacet<FacetT>();
}

// True only when all three coordinates are finite; FillArrays refuses a whole vertex array over
// one NaN or infinity.
bool Finite(const Vertex& v)
{
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

// The first count texture vertices of a node, U and V after each other.
template <class Node>
std::vector<double> TextureCoordsOf(Node& node, int count)
{
    // A negative count reserves nothing and runs no loop, giving an empty vector; a count of 3
    // gives six values, u0 v0 u1 v1 u2 v2.
    std::vector<double> uv;
    uv.reserve(std::size_t(count > 0 ? count : 0) * 2);
    for (int i = 0; i < count; ++i)
    {
        const TextureVertex t = node.GetTextureVertex(i);
        uv.push_back(t.GetU());
        uv.push_back(t.GetV());
    }
    return uv;
}
} // namespace

ThreeDObject3DVisitor::ThreeDObject3DVisitor(Util::CountedPointer<FileFactory> factory)
    : m_factory(factory),
      m_makeMip(FacetOf<MakeMip>(factory)),
      m_makeSrb(FacetOf<MakeSrb>(factory)),
      m_makeTdo(FacetOf<MakeTdo>(factory)),
      m_highlight(new HighlightVisitor(m_passOptions))
{
    // The base texture scope: CloseTextureScope never pops below two entries, so this one outlives
    // every section, and Reset puts it back as the only entry.
    m_slots.Reset();
    m_pendingTextures.push_back(false);
}

ThreeDObject3DVisitor::~ThreeDObject3DVisitor() = default;

void ThreeDObject3DVisitor::SetTextureUploader(const Util::CountedPointer<TextureUploader>& uploader)
{
    m_textures.SetUploader(uploader);
}

// ---------------------------------------------------------------------------------------------
// Frames

void ThreeDObject3DVisitor::Reset()
{
    // Brings the visitor back to a frame's start. DrawPasses calls it before and after its passes,
    // and Draw calls it when the deadline run returns false. It also ends the caches' frame, so
    // the next use of each texture or object name asks the factory again.
    m_arrays.Release();
    m_pendingTextures.assign(1, false);
    m_track = nullptr;
    m_segment.reset();
    m_nextFSection = 0;
    m_slots.Reset();
    // With the alpha test on, fragments of alpha 0 are discarded, writing neither colour nor
    // depth, while partial alpha is blended over what is behind.
    glAlphaFunc(GL_GREATER, 0);
    CheckError();
    glEnable(GL_ALPHA_TEST);
    CheckError();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    CheckError();
    glEnable(GL_BLEND);
    CheckError();
    // Modulate by default, so the current colour tints a texture; EnterAppearance and
    // BindSlot0(true) change it per node.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    CheckError();
    m_stateValues.clear();
    m_colourMaps.clear();
    m_multipleTextures.clear();
    m_fixed.Clear();
    m_externalDepth = 0;
    m_externals.Clear();
    m_matrices.Unwind();
    m_textures.NewFrame();
    m_objects.NewFrame();
}

void ThreeDObject3DVisitor::DestroyGL()
{
    // Reset first, so nothing of the frame holds a texture name while DeleteAll deletes them; the
    // context that made them must be current.
    Reset();
    m_textures.DeleteAll();
}

void ThreeDObject3DVisitor::ForgetFailures()
{
    // Lets both the texture cache and the object cache try again, at the next frame, the names
    // that failed before.
    m_textures.ForgetFailures();
    m_objects.ForgetFailures();
}

namespace
{
// Puts back what a frame cut short had changed, so that the next frame starts from the pane's
// own state: its pushes popped, clip planes, stencil, logic operation and texturing off, client
// arrays freed.
void PutBack(ModelviewStack& matrices, ClientArrays& arrays)
{
    // Pops whatever pushes the cut walk left, so the next frame starts from the pane's own
    // matrices.
    matrices.Unwind();
    // Clip planes 0 to 3 are the only ones turned off.
    for (int i = 0; i < 4; ++i)
        glDisable(GLenum(GL_CLIP_PLANE0 + i));
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_TEXTURE_2D);
    arrays.ReleaseQuietly();
}

// PutBack when the frame is cut short by an exception.
class FrameGuard
{
public:
    // Counts the exceptions in flight at construction; the destructor finds a different count only
    // while a throw raised after construction unwinds through it.
    FrameGuard(ModelviewStack& matrices, ClientArrays& arrays)
        : m_matrices(matrices), m_arrays(arrays), m_exceptions(std::uncaught_exceptions())
    {
    }
    ~FrameGuard()
    {
        // A normal return leaves the state to DrawPasses' own closing Reset; only an exception
        // calls PutBack.
        if (std::uncaught_exceptions() != m_exceptions)
            PutBack(m_matrices, m_arrays);
    }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    ModelviewStack& m_matrices;
    ClientArrays& m_arrays;
    int m_exceptions;
};
} // namespace

// The same putting back, for a caller that stops a frame without a throw through FrameGuard.
void ThreeDObject3DVisitor::Unwind()
{
    PutBack(m_matrices, m_arrays);
}

void Draw(const DrawOptions& options, ThreeDObject3DVisitor& visitor, Util::CountedPointer<ThreeDObject> shown,
          Util::CountedPointer<ThreeDObject> highlighted)
{
    // The frame's deadline may cut any of its walks, in whatever loop: the guard inside puts
    // the state back on the way out, and the frame then ends as a whole frame does.
    if (visitor.KeepToDeadline([&] { ThreeDObject3DVisitor::DrawPasses(options, visitor, shown, highlighted); }))
        return;
    // These steps repeat DrawPasses' own ending (Reset, fill, culling off), so a run the deadline
    // cut leaves the same state as a finished frame.
    visitor.Reset();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_CULL_FACE);
    CheckError();
}

void ThreeDObject3DVisitor::DrawPasses(const DrawOptions& options, ThreeDObject3DVisitor& visitor,
                                       const Util::CountedPointer<ThreeDObject>& shown,
                                       const Util::CountedPointer<ThreeDObject>& highlighted)
{
    // Made before any state changes, so a throw anywhere below puts the matrices, planes and
    // arrays back.
    FrameGuard guard(visitor.m_matrices, visitor.m_arrays);
    visitor.Reset();
    // Reset emptied the colour map stack; this empty map under every colour map node keeps back()
    // valid for VisitPolygon.
    visitor.m_colourMaps.emplace_back();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    CheckError();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    CheckError();
    visitor.m_highlighted = highlighted;
    // -1 stands for no highlight; Highlight tests it before comparing ids.
    visitor.m_highlightedId = highlighted ? highlighted->GetId() : -1;
    visitor.m_frameOptions = options;
    // Wireframe turns the depth test off too, so hidden edges show.
    if (!options.ZBuffer || options.Wireframe)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    CheckError();
    // A mesh of an earlier frame may have left culling on; the primitives of the other games
    // are drawn from both sides.
    glDisable(GL_CULL_FACE);
    CheckError();
    if (options.Wireframe)
    {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        // White stays the colour of every line: SendColour sends nothing in wireframe.
        glColor4f(1, 1, 1, 1);
    }
    else
    {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    CheckError();
    ThreeDObject3DVisitor::HighlightVisitor& highlight = *visitor.m_highlight;
    // One budget for the frame, its passes together: the frame's when the frame has one.
    visitor.ShareBudget(options.Frame);
    visitor.RestartBudget();
    highlight.ShareBudget(&visitor.GetBudget());
    struct Unshared
    {
        // Runs on every exit, a throw included, so neither visitor keeps pointing at the frame's
        // budget after the call.
        ~Unshared()
        {
            Visitor.ShareBudget(nullptr);
            Highlight.ShareBudget(nullptr);
        }
        BudgetedVisitor& Visitor;
        BudgetedVisitor& Highlight;
    } unshared{visitor, highlight};
    // Reads the projection into m_area and marks the modelview known; the new window generation
    // makes every earlier projected point stale.
    visitor.ReadFrameArea();
    highlight.Pass = 0;
    do
    {
        // Each pass starts from the frame's options; the highlight visitor was made with
        // m_passOptions.
        visitor.m_passOptions = visitor.m_frameOptions;
        ++highlight.Pass;
        highlight.PrePass = true;
        highlight.Again = false;
        // The highlight walk runs before the shown tree (PrePass) and after it; while it sets
        // Again, another pass follows.
        if (highlighted)
            highlighted->Accept(highlight);
        if (shown)
            shown->Accept(visitor);
        highlight.PrePass = false;
        if (highlighted)
            highlighted->Accept(highlight);
    } while (highlight.Again);
    visitor.Reset();
    // What the pane draws next (another mode's plan) starts filled and unculled.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_CULL_FACE);
    CheckError();
}

// ---------------------------------------------------------------------------------------------
// Helpers

void ThreeDObject3DVisitor::Highlight(ThreeDObject& node)
{
    // Only the node whose id is the highlighted one; the -1 test keeps a node with id -1 from
    // matching when nothing is highlighted.
    if (m_highlightedId == -1 || node.GetId() != m_highlightedId)
        return;
    // GL_COPY_INVERTED writes the inverse of each incoming colour, until Unhighlight turns the
    // logic op off at the same node's Leave or the end of its Visit.
    glLogicOp(GL_COPY_INVERTED);
    glEnable(GL_COLOR_LOGIC_OP);
    CheckError();
}

void ThreeDObject3DVisitor::Unhighlight(ThreeDObject& node)
{
    if (m_highlightedId == -1 || node.GetId() != m_highlightedId)
        return;
    glDisable(GL_COLOR_LOGIC_OP);
    CheckError();
}

void ThreeDObject3DVisitor::SendColour(const Colour& colour)
{
    // In wireframe the white set by DrawPasses stays in force for every line.
    if (m_passOptions.Wireframe)
        return;
    glColor4f(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha());
}

bool ThreeDObject3DVisitor::PushTransform(ThreeDObject& node, double x, double y, double z, double zDegrees,
                                          double yDegrees, double xDegrees)
{
    // The modelview changes: Area must read it again, and the new generation makes SpendElements
    // project its vertices anew. The result is what the Enter methods return.
    m_modelviewKnown = false;
    ++m_windowGeneration;
    return PushNodeTransform(m_matrices, GetReport(), node, x, y, z, zDegrees, yDegrees, xDegrees);
}

void ThreeDObject3DVisitor::PopTransform()
{
    m_matrices.Pop();
    m_modelviewKnown = false;
    ++m_windowGeneration;
}

void ThreeDObject3DVisitor::ReadFrameArea()
{
    ::ReadFrameArea(m_area);
    m_modelviewKnown = true;
    ++m_windowGeneration;
}

const ScreenArea& ThreeDObject3DVisitor::Area()
{
    // Read lazily: under one transform, however many primitives ask, glGetDoublev runs once.
    if (!m_modelviewKnown)
    {
        double modelview[16];
        ReadModelview(modelview);
        m_area.SetModelview(modelview);
        m_modelviewKnown = true;
    }
    return m_area;
}

// Rotations are multiplied by degreesPerUnit and passed in z, y, x order; Transformation passes 1
// because its rotations are taken as degrees already.
template <class Node>
bool ThreeDObject3DVisitor::EnterTransformNode(Node& node, double degreesPerUnit)
{
    Highlight(node);
    return PushTransform(node, node.GetXTranslation(), node.GetYTranslation(), node.GetZTranslation(),
                         node.GetZRotation() * degreesPerUnit, node.GetYRotation() * degreesPerUnit,
                         node.GetXRotation() * degreesPerUnit);
}

void ThreeDObject3DVisitor::LeaveTransformNode(ThreeDObject& node)
{
    // Pops before unhighlighting, the mirror of EnterTransformNode's order.
    PopTransform();
    Unhighlight(node);
}

void ThreeDObject3DVisitor::ReadModelview(double modelview[16])
{
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    CheckError();
}

// The point taken through the current modelview into eye space, and its length there; with a
// modelview that only translates by (3, 0, -4), the origin comes out 5 away.
double ThreeDObject3DVisitor::EyeDistance(const Vertex& point)
{
    double modelview[16];
    ReadModelview(modelview);
    const Vertex eye = FixedVertexMap::ToEye(modelview, point);
    return std::sqrt(eye.GetX() * eye.GetX() + eye.GetY() * eye.GetY() + eye.GetZ() * eye.GetZ());
}

// A result of 0 (the eye on the plane) counts as the positive side.
bool ThreeDObject3DVisitor::EyeOnNegativeSide(const Plane& plane)
{
    return EyeSideOfPlane(plane) < 0;
}

// ---------------------------------------------------------------------------------------------
// The generic operations: every kind not listed below draws its children.

bool ThreeDObject3DVisitor::Enter(ThreeDObject& node)
{
    // Highlights and walks the children; Leave unhighlights.
    Highlight(node);
    return true;
}

void ThreeDObject3DVisitor::Leave(ThreeDObject& node)
{
    Unhighlight(node);
}

void ThreeDObject3DVisitor::Visit(ThreeDObject& node)
{
    // A leaf without drawing of its own: the logic op is turned on and off with nothing drawn
    // between.
    Highlight(node);
    Unhighlight(node);
}

// ---------------------------------------------------------------------------------------------
// Transforms

bool ThreeDObject3DVisitor::EnterAnimatedTransform(ThreeDObjectAnimatedTransform& node)
{
    return EnterTransformNode(node, RotationDegreesPerUnit(node));
}

void ThreeDObject3DVisitor::LeaveAnimatedTransform(ThreeDObjectAnimatedTransform& node)
{
    LeaveTransformNode(node);
}

bool ThreeDObject3DVisitor::EnterTransformation(ThreeDObjectTransformation& node)
{
    return EnterTransformNode(node, 1);
}

void ThreeDObject3DVisitor::LeaveTransformation(ThreeDObjectTransformation& node)
{
    PopTransform();
    // After the pop, m_fixed lets go of what ReleaseFixedVertices ties to this node.
    ReleaseFixedVertices(m_fixed, node);
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::EnterTransform(ThreeDObjectTransform& node)
{
    return EnterTransformNode(node, RotationDegreesPerUnit(node));
}

void ThreeDObject3DVisitor::LeaveTransform(ThreeDObjectTransform& node)
{
    LeaveTransformNode(node);
}

bool ThreeDObject3DVisitor::EnterTsoReference(ThreeDObjectTsoReference& node)
{
    // Its rotations are in radians.
    return EnterTransformNode(node, RotationDegreesPerUnit(node));
}

void ThreeDObject3DVisitor::LeaveTsoReference(ThreeDObjectTsoReference& node)
{
    LeaveTransformNode(node);
}

bool ThreeDObject3DVisitor::EnterBillboard(ThreeDObjectBillboard& node)
{
    Highlight(node);
    // Translation only: the billboard's children take no rotation of their own.
    return PushTransform(node, node.GetXTranslation(), node.GetYTranslation(), node.GetZTranslation(), 0, 0, 0);
}

void ThreeDObject3DVisitor::LeaveBillboard(ThreeDObjectBillboard& node)
{
    LeaveTransformNode(node);
}

// ---------------------------------------------------------------------------------------------
// Choices among children

bool ThreeDObject3DVisitor::BeforeAnimationSplitterChild(ThreeDObjectAnimationSplitter&, int i)
{
    // Only the first child of these splitters and of the state switch is drawn.
    return i == 0;
}

bool ThreeDObject3DVisitor::BeforeLatitudeSplitterChild(ThreeDObjectLatitudeSplitter&, int i)
{
    return i == 0;
}

bool ThreeDObject3DVisitor::BeforeLongitudeSplitterChild(ThreeDObjectLongitudeSplitter&, int i)
{
    return i == 0;
}

bool ThreeDObject3DVisitor::BeforeStateSwitchChild(ThreeDObjectStateSwitch&, int i)
{
    return i == 0;
}

// A distance or state splitter draws the first child that applies, chosen as it is entered.
bool ThreeDObject3DVisitor::EnterDistanceSplitter(ThreeDObjectDistanceSplitter& node)
{
    // The generic Enter highlights; the distance is measured once here, not per child, and only
    // when the node is entered.
    const bool entered = Enter(static_cast<ThreeDObject&>(node));
    const double distance = entered ? EyeDistance(node.GetVertex()) : 0.0;
    // ChooseChild records the child that applies; BeforeDistanceSplitterChild lets only that one
    // through and LeaveChoice forgets it before Leave.
    ChooseChild(node, entered, node.GetChildCount(), [&](int i) { return node.IsChildActive(i, distance); });
    return entered;
}

bool ThreeDObject3DVisitor::BeforeDistanceSplitterChild(ThreeDObjectDistanceSplitter& node, int i)
{
    return IsChosenChild(node, i);
}

void ThreeDObject3DVisitor::LeaveDistanceSplitter(ThreeDObjectDistanceSplitter& node)
{
    LeaveChoice(node);
    Leave(static_cast<ThreeDObject&>(node));
}

bool ThreeDObject3DVisitor::BeforeLodSwitchChild(ThreeDObjectLodSwitch& node, int i)
{
    // The eye distance of the node's local origin, measured again for each child it is asked
    // about.
    const double distance = EyeDistance(Vertex(0, 0, 0));
    // Child i is drawn when its split is at most the distance and the split before is past it.
    // With splits 100, 50, 0 and distance 70, only child 1 passes: 100 <= 70 fails child 0, and 50
    // > 70 fails child 2. A NaN distance passes no child.
    if (!(node.GetSplitDistance(i) <= distance))
        return false;
    return i == 0 || node.GetSplitDistance(i - 1) > distance;
}

bool ThreeDObject3DVisitor::EnterStateSplitter(ThreeDObjectStateSplitter& node)
{
    const bool entered = Enter(static_cast<ThreeDObject&>(node));
    // A variable no setter has set in this frame counts as 0: Reset clears m_stateValues.
    auto found = m_stateValues.find(node.GetVariable());
    const double value = found == m_stateValues.end() ? 0.0 : double(found->second);
    ChooseChild(node, entered, node.GetChildCount(), [&](int i) { return node.IsChildActive(i, value); });
    return entered;
}

bool ThreeDObject3DVisitor::BeforeStateSplitterChild(ThreeDObjectStateSplitter& node, int i)
{
    return IsChosenChild(node, i);
}

void ThreeDObject3DVisitor::LeaveStateSplitter(ThreeDObjectStateSplitter& node)
{
    LeaveChoice(node);
    Leave(static_cast<ThreeDObject&>(node));
}

void ThreeDObject3DVisitor::VisitStateValueSetter(ThreeDObjectStateValueSetter& node)
{
    Highlight(node);
    // The value stands for the rest of the frame, for any splitter walked after it.
    m_stateValues[node.GetStateIndex()] = node.GetStateValue();
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::EnterDisplayClass(ThreeDObjectDisplayClass& node)
{
    Highlight(node);
    // The node's children are walked only when its display class is drawn in this pass.
    return m_passOptions.GetDraw(unsigned(node.GetClass()));
}

bool ThreeDObject3DVisitor::BeforeCarRootShadow(ThreeDObjectCarRoot&)
{
    // The car's shadow and cockpit children are not drawn.
    return false;
}

bool ThreeDObject3DVisitor::BeforeCarRootCockpit(ThreeDObjectCarRoot&)
{
    return false;
}

bool ThreeDObject3DVisitor::EnterHandle(ThreeDObjectHandle& node)
{
    Highlight(node);
    return false;
}

bool ThreeDObject3DVisitor::EnterObjectLocatorList(ThreeDObjectObjectLocatorList& node)
{
    Highlight(node);
    return false;
}

bool ThreeDObject3DVisitor::EnterExtObjectListObjects(ThreeDObjectExtObjectList&)
{
    return false;
}

void ThreeDObject3DVisitor::DrawExternal(const std::string& name, bool nested)
{
    // Drawn only when objects are drawn in this pass and the factory can make them.
    if (!m_passOptions.GetDraw(unsigned(DisplayClassObject)) || !m_makeTdo)
        return;
    // Missing or unreadable: drawn past, told once, not looked for again.
    Util::CountedPointer<TdoFile> file;
    // Make gives false for a file that cannot be had; nothing of the node is drawn.
    if (!m_objects.Make(*m_makeTdo, file, name, GetReport()))
        return;
    // Only nested ext objects pass m_externalDepth; trackside objects pass null.
    WalkExternalObject(*this, *file, name, m_externals, nested ? &m_externalDepth : nullptr, GetReport(), "drawn");
}

void ThreeDObject3DVisitor::VisitExtObject(ThreeDObjectExtObject& node)
{
    Highlight(node);
    DrawExternal(node.GetObjectName(), true);
    Unhighlight(node);
}

void ThreeDObject3DVisitor::VisitTracksideObject(ThreeDObjectTracksideObject& node)
{
    Highlight(node);
    DrawExternal(node.GetObjectName(), false);
    Unhighlight(node);
}

// ---------------------------------------------------------------------------------------------
// Plane orders: children back to front as the eye sees them.

template <class Node>
bool ThreeDObject3DVisitor::EnterPlaneOrderNode(Node& node, bool& reverse)
{
    Highlight(node);
    // reverse is set when the eye is on the plane's negative side, and then the children are
    // walked in reverse order.
    reverse = EyeOnNegativeSide(node.GetPlane());
    return true;
}

bool ThreeDObject3DVisitor::EnterPlaneCullFront(ThreeDObjectPlaneCullFront& node)
{
    Highlight(node);
    // The children are walked only when the eye is not on the plane's negative side.
    return !EyeOnNegativeSide(node.GetPlane());
}

bool ThreeDObject3DVisitor::EnterPlaneOrder2(ThreeDObjectPlaneOrder2& node, bool& reverse)
{
    return EnterPlaneOrderNode(node, reverse);
}

bool ThreeDObject3DVisitor::EnterPlaneOrder2CullFrontBack(ThreeDObjectPlaneOrder2CullFrontBack& node, bool& reverse)
{
    return EnterPlaneOrderNode(node, reverse);
}

bool ThreeDObject3DVisitor::BeforePlaneOrder2CullFrontBackBackChild(ThreeDObjectPlaneOrder2CullFrontBack& node)
{
    // The back and front tests are exact opposites, so exactly one of the two children is drawn.
    return EyeOnNegativeSide(node.GetPlane());
}

bool ThreeDObject3DVisitor::BeforePlaneOrder2CullFrontBackFrontChild(ThreeDObjectPlaneOrder2CullFrontBack& node)
{
    return !EyeOnNegativeSide(node.GetPlane());
}

bool ThreeDObject3DVisitor::EnterPlaneOrder3(ThreeDObjectPlaneOrder3& node, bool& reverse)
{
    return EnterPlaneOrderNode(node, reverse);
}

bool ThreeDObject3DVisitor::EnterPlaneOrder3CullFront(ThreeDObjectPlaneOrder3CullFront& node, bool& reverse)
{
    return EnterPlaneOrderNode(node, reverse);
}

bool ThreeDObject3DVisitor::BeforePlaneOrder3CullFrontFrontChild(ThreeDObjectPlaneOrder3CullFront& node)
{
    return !EyeOnNegativeSide(node.GetPlane());
}

bool ThreeDObject3DVisitor::EnterPlaneOrder4CullFrontBack(ThreeDObjectPlaneOrder4CullFrontBack& node, bool& reverse)
{
    return EnterPlaneOrderNode(node, reverse);
}

bool ThreeDObject3DVisitor::BeforePlaneOrder4CullFrontBackBackChild(ThreeDObjectPlaneOrder4CullFrontBack& node)
{
    return EyeOnNegativeSide(node.GetPlane());
}

bool ThreeDObject3DVisitor::BeforePlaneOrder4CullFrontBackFrontChild(ThreeDObjectPlaneOrder4CullFrontBack& node)
{
    return !EyeOnNegativeSide(node.GetPlane());
}

// ---------------------------------------------------------------------------------------------
// Colours and immediate-mode primitives

bool ThreeDObject3DVisitor::EnterColourMap(ThreeDObjectColourMap& node)
{
    Highlight(node);
    const int count = node.GetEntryCount();
    // The map in force is copied with the node's entries over it: each entry copied or set
    // costs a name.
    const double copied = m_colourMaps.empty() ? 0.0 : double(m_colourMaps.back().size());
    // The map in force is copied with the node's entries over it: an inherited map of 10 entries
    // and a node of 3 cost 13 names. A negative count costs none.
    if (!Spend(FrameBudget::Names, copied + std::max(count, 0)))
    {
        // Pushed all the same, for the leave's pop; nothing below is drawn.
        m_colourMaps.emplace_back();
        return false;
    }
    std::map<unsigned, Colour> map = m_colourMaps.empty() ? std::map<unsigned, Colour>() : m_colourMaps.back();
    // A node's entry overrides an inherited one of the same index, and a later duplicate in the
    // node overrides an earlier one.
    for (int i = 0; i < count; ++i)
        map[unsigned(node.GetEntry(i))] = node.GetColour(i);
    m_colourMaps.push_back(std::move(map));
    return true;
}

void ThreeDObject3DVisitor::LeaveColourMap(ThreeDObjectColourMap& node)
{
    if (!m_colourMaps.empty())
        m_colourMaps.pop_back();
    Unhighlight(node);
}

Vertex ThreeDObject3DVisitor::Place(int vertexId, const Vertex& position)
{
    // A vertex fixed by a VertexFixer at the current external depth is solved from its recorded
    // eye position against m_modelview, which CapturePrimitive read; any other keeps its own
    // position.
    const FixedVertexMap::Entry* fixed = m_fixed.Find(m_externalDepth, vertexId);
    if (fixed == nullptr)
        return position;
    return FixedVertexMap::Solve(m_modelview, fixed->EyePosition);
}

void ThreeDObject3DVisitor::CapturePrimitive()
{
    // The modelview is read only when fixes exist: Place does not use it otherwise, and each
    // primitive is spared a glGet.
    if (!m_fixed.IsEmpty())
        ReadModelview(m_modelview);
}

double ThreeDObject3DVisitor::PixelsOfEmitted(unsigned mode)
{
    // The positions flattened as x, y, z for the screen area; lines are measured as lines (a loop
    // closed), everything else as a polygon.
    m_points.clear();
    for (const Emitted& vertex : m_emitted)
        m_points.insert(m_points.end(), vertex.Position, vertex.Position + 3);
    const ScreenArea& area = Area();
    switch (mode)
    {
    case GL_LINES:
        return area.Lines(m_points.data(), m_emitted.size(), false);
    case GL_LINE_LOOP:
        return area.Lines(m_points.data(), m_emitted.size(), true);
    default:
        return area.Polygon(m_points.data(), m_emitted.size());
    }
}

bool ThreeDObject3DVisitor::Emit(ThreeDObject& node, unsigned mode, bool textured, bool shades, bool normals)
{
    // A single non-finite coordinate refuses the whole primitive, before anything is spent or
    // sent.
    for (const Emitted& vertex : m_emitted)
    {
        if (!std::isfinite(vertex.Position[0]) || !std::isfinite(vertex.Position[1]) ||
            !std::isfinite(vertex.Position[2]))
        {
            GetReport().Add(DrawingMessages::NotFinite(node.GetId()));
            return false;
        }
    }
    FrameBudget::Amounts cost{};
    cost[FrameBudget::Primitives] = 1;
    cost[FrameBudget::Vertices] = double(m_emitted.size());
    cost[FrameBudget::Pixels] = PixelsOfEmitted(mode);
    // One primitive, its vertex count and its window pixels; when the budget refuses, nothing is
    // sent.
    if (!Spend(cost))
        return false;
    glBegin(GLenum(mode));
    for (const Emitted& vertex : m_emitted)
    {
        // Texture coordinate, colour and normal are set before each glVertex3dv, which takes the
        // current attributes.
        if (textured)
            glTexCoord2dv(vertex.Texture);
        if (shades)
            glColor4f(vertex.Shade.GetRed(), vertex.Shade.GetGreen(), vertex.Shade.GetBlue(), vertex.Shade.GetAlpha());
        if (normals)
            glNormal3dv(vertex.Normal);
        glVertex3dv(vertex.Position);
    }
    glEnd();
    CheckError();
    return true;
}

void ThreeDObject3DVisitor::DrawPrimitiveVertices(ThreeDObject& node, unsigned mode, const int* ids,
                                                  const Vertex* positions, std::size_t count)
{
    CapturePrimitive();
    m_emitted.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vertex placed = Place(ids[i], positions[i]);
        m_emitted[i].Position[0] = placed.GetX();
        m_emitted[i].Position[1] = placed.GetY();
        m_emitted[i].Position[2] = placed.GetZ();
    }
    Emit(node, mode, false, false, false);
}

void ThreeDObject3DVisitor::VisitPolygon(ThreeDObjectPolygon& node)
{
    Highlight(node);
    const bool wireframe = m_passOptions.Wireframe;
    // Textured only when the node has texture coordinates, slot 0 holds a MIP and the pass is not
    // wireframe.
    const bool textured = node.HasTextureVertices() && !m_slots.NoMip(0) && !wireframe;
    const bool shaded = textured ? m_passOptions.TextureShaded : m_passOptions.DrawShaded;
    const bool shades = node.HasShades() && !wireframe && shaded;
    const bool normals = node.HasNormals() && !wireframe && shaded;

    Colour base = White;
    // A textured polygon without shades takes White; otherwise its own colour, else its colour-map
    // entry, else the default Colour.
    if (!textured || shades)
    {
        if (node.HasColour())
            base = node.GetColour();
        else if (node.HasColourMapIndex())
        {
            // operator[] below adds a default colour for an index the map lacks.
            if (m_colourMaps.empty())
                m_colourMaps.emplace_back();
            base = m_colourMaps.back()[unsigned(node.GetColourMapIndex())];
        }
        else
            base = Colour();
    }
    // Textured without shades: smooth only with normals; otherwise smooth with shades or normals.
    // A textured polygon with normals but no shades is smooth, and one with neither is flat.
    const bool smooth = textured && !shades ? normals : (shades || normals);

    // Everything is gathered first: a getter that fails or a singular solve leaves no
    // primitive half sent.
    CapturePrimitive();
    // All positions, shades and normals are gathered before anything is sent, so a failing getter
    // leaves no glBegin open.
    const int count = node.GetVertexCount();
    m_emitted.resize(std::size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
    {
        Emitted& out = m_emitted[std::size_t(i)];
        const Vertex placed = Place(node.GetVertexId(i), node.GetVertex(i));
        out.Position[0] = placed.GetX();
        out.Position[1] = placed.GetY();
        out.Position[2] = placed.GetZ();
        if (shades)
            out.Shade = textured ? node.GetShade(i) : base * node.GetShade(i);
        if (normals)
        {
            const Normal normal = node.GetNormal(i);
            out.Normal[0] = normal.GetX();
            out.Normal[1] = normal.GetY();
            out.Normal[2] = normal.GetZ();
        }
    }
    if (textured)
    {
        // Done before any texture vertex is read, with the file of the texture in slot 0.
        node.PrepareTextureVertices(m_slots.GetFile(0));
        for (int i = 0; i < count; ++i)
        {
            const TextureVertex uv = node.GetTextureVertex(i);
            m_emitted[std::size_t(i)].Texture[0] = uv.GetU();
            m_emitted[std::size_t(i)].Texture[1] = uv.GetV();
        }
        glColor4f(1, 1, 1, 1);
        BindSlot0(true);
    }
    glShadeModel(smooth ? GL_SMOOTH : GL_FLAT);
    SendColour(base);
    CheckError();
    // In wireframe SendColour sends nothing and no texture is bound.
    Emit(node, GL_POLYGON, textured, shades, normals);
    if (textured)
        UnbindSlot0();
    Unhighlight(node);
}

void ThreeDObject3DVisitor::VisitLine(ThreeDObjectLine& node)
{
    Highlight(node);
    SendColour(node.GetColour());
    glLineWidth(1);
    CheckError();
    const int ids[2] = {node.GetFromVertexId(), node.GetToVertexId()};
    const Vertex positions[2] = {node.GetFromVertex(), node.GetToVertex()};
    DrawPrimitiveVertices(node, GL_LINES, ids, positions, 2);
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::EnterBoundingBox(ThreeDObjectBoundingBox& node)
{
    Highlight(node);
    // The box is drawn only with the BoundingBoxes option; the children are walked either way.
    if (!m_passOptions.BoundingBoxes)
        return true;
    SendColour(Colour(0, 0, 0, 1));
    glLineWidth(1);
    CheckError();
    int ids[ThreeDObjectBoundingBox::VertexCount];
    Vertex corners[ThreeDObjectBoundingBox::VertexCount];
    for (int i = 0; i < ThreeDObjectBoundingBox::VertexCount; ++i)
    {
        ids[i] = node.GetVertexId(i);
        corners[i] = node.GetVertex(i);
    }
    // Corners 0 to 3 as one loop, 4 to 7 as another, then the four edges joining corner i to
    // corner i + 4.
    DrawPrimitiveVertices(node, GL_LINE_LOOP, ids, corners, 4);
    DrawPrimitiveVertices(node, GL_LINE_LOOP, ids + 4, corners + 4, 4);
    for (int i = 0; i < 4; ++i)
    {
        const int pairIds[2] = {ids[i], ids[i + 4]};
        const Vertex pair[2] = {corners[i], corners[i + 4]};
        DrawPrimitiveVertices(node, GL_LINES, pairIds, pair, 2);
    }
    return true;
}

void ThreeDObject3DVisitor::VisitScaledBitmap(ThreeDObjectScaledBitmap& node)
{
    Highlight(node);
    if (!m_makeSrb)
    {
        // Without a MakeSrb facet no scaled bitmap can be drawn; the node is passed over after the
        // report.
        GetReport().Add(DrawingMessages::NoScaledBitmaps());
        Unhighlight(node);
        return;
    }
    const std::string name = node.GetSrbName();
    Util::CountedPointer<SrbFile> srb = m_textures.GetSrbFile(name, *m_makeSrb, GetReport());
    if (!srb)
    {
        Unhighlight(node);
        return;
    }
    // Wireframe skips the texture lookup: the quad is drawn untextured.
    const unsigned texture = m_passOptions.Wireframe ? 0 : m_textures.GetSrbTexture(name, srb, GetReport());
    // The sprite's scale from its own scale, if it has one, and its height, weighed against the Z
    // of the SRB file's corners 0 and 2.
    const double scale = ThreeDObjectGetBoundsVisitor::GetSpriteScale(
        node.HasScale(), node.HasScale() ? node.GetScale() : 0, node.GetHeight(), srb->GetCorner(0).GetZ(),
        srb->GetCorner(2).GetZ());
    const Vertex position = node.GetVertex();
    m_emitted.resize(4);
    for (U32 i = 0; i < 4; ++i)
    {
        const Vertex corner = srb->GetCorner(i);
        const TextureVertex uv = srb->GetTextureCoord(i);
        Emitted& out = m_emitted[i];
        // Each corner of the file is scaled about the node's position, then moved to it.
        out.Position[0] = corner.GetX() * scale + position.GetX();
        out.Position[1] = corner.GetY() * scale + position.GetY();
        out.Position[2] = corner.GetZ() * scale + position.GetZ();
        out.Texture[0] = uv.GetU();
        out.Texture[1] = uv.GetV();
    }
    SendColour(White);
    if (texture != 0)
    {
        // Modulate, so the node's colour sent below tints the bitmap.
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    SendColour(node.HasColour() ? node.GetColour() : White);
    glShadeModel(GL_FLAT);
    CheckError();
    Emit(node, GL_POLYGON, texture != 0, false, false);
    if (texture != 0)
    {
        glDisable(GL_TEXTURE_2D);
        CheckError();
    }
    Unhighlight(node);
}

void ThreeDObject3DVisitor::VisitVertexFixer(ThreeDObjectVertexFixer& node)
{
    Highlight(node);
    // Each fixed vertex costs one of the budget's vertices; when refused, no vertex is fixed.
    if (!Spend(FrameBudget::Vertices, node.GetVertexCount()))
        return Unhighlight(node);
    double modelview[16];
    ReadModelview(modelview);
    // The stack depth is recorded with each fix, beside the eye position under the modelview in
    // force.
    const int depth = ModelviewStack::GetDepth();
    CheckError();
    const int count = node.GetVertexCount();
    for (int i = 0; i < count; ++i)
        m_fixed.Fix(m_externalDepth, node.GetVertexId(i), FixedVertexMap::ToEye(modelview, node.GetVertex(i)), depth);
    Unhighlight(node);
}

// ---------------------------------------------------------------------------------------------
// Textures

TextureSlots::Entry ThreeDObject3DVisitor::LoadMip(const std::string& name)
{
    TextureSlots::Entry entry;
    // Without a MakeMip facet the entry stays empty (name 0, no file). GetMip charges what loading
    // unpacked to the frame's budget.
    if (m_makeMip)
        entry.Name = m_textures.GetMip(name, *m_makeMip, entry.File, GetReport(), &GetBudget());
    return entry;
}

void ThreeDObject3DVisitor::PushTexture(const std::string& name)
{
    // The name is charged before the wireframe test, so a wireframe pass pays for it too. A
    // refused or wireframe push is an empty entry, which Leave pops like any other.
    m_slots.Push(0, !Spend(FrameBudget::Names, 1) || m_passOptions.Wireframe ? TextureSlots::Entry() : LoadMip(name));
}

void ThreeDObject3DVisitor::PushSelectedTexture(unsigned selector)
{
    // Selector 0 stands for slot 1: EnterMultipleTextures pushes its textures at i + 1.
    const std::size_t slot = std::size_t(selector) + 1;
    // A selected slot without a MIP gives slot 0 an empty entry; otherwise slot 0 takes the slot's
    // name and file.
    if (m_slots.NoMip(slot))
        m_slots.Push(0, TextureSlots::Entry());
    else
        m_slots.Push(0, TextureSlots::Entry{m_slots.GetName(slot), m_slots.GetFile(slot)});
}

void ThreeDObject3DVisitor::PopTexture()
{
    m_slots.Pop(0);
}

template <class Node>
bool ThreeDObject3DVisitor::EnterClassTextureNode(Node& node)
{
    Highlight(node);
    if (m_passOptions.GetTexture(unsigned(node.GetClass())))
        PushTexture(node.GetTextureName());
    else
        m_slots.Push(0, TextureSlots::Entry());
    return true;
}

template <class Node>
bool ThreeDObject3DVisitor::EnterClassTextureSelectorNode(Node& node)
{
    Highlight(node);
    // Unlike class textures, a selector pushes nothing selected in wireframe, since it loads
    // nothing.
    if (!m_passOptions.Wireframe && m_passOptions.GetTexture(unsigned(node.GetClass())))
        PushSelectedTexture(node.GetTextureSlot());
    else
        m_slots.Push(0, TextureSlots::Entry());
    return true;
}

void ThreeDObject3DVisitor::LeaveTextureNode(ThreeDObject& node)
{
    PopTexture();
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::Slot0Textured() const
{
    // Slot 0 textures the next draw only outside wireframe and when it holds a MIP.
    return !m_passOptions.Wireframe && !m_slots.NoMip(0);
}

void ThreeDObject3DVisitor::BindSlot0(bool modulate)
{
    glEnable(GL_TEXTURE_2D);
    // DrawElements passes false to keep the mode EnterAppearance set; DrawQuad passes true only
    // with its own coordinates.
    if (modulate)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, m_slots.GetName(0));
    CheckError();
}

void ThreeDObject3DVisitor::UnbindSlot0()
{
    glDisable(GL_TEXTURE_2D);
    CheckError();
}

bool ThreeDObject3DVisitor::EnterTexture(ThreeDObjectTexture& node)
{
    Highlight(node);
    PushTexture(node.GetTextureName());
    return true;
}

void ThreeDObject3DVisitor::LeaveTexture(ThreeDObjectTexture& node)
{
    LeaveTextureNode(node);
}

void ThreeDObject3DVisitor::VisitTexture2(ThreeDObjectTexture2& node)
{
    Highlight(node);
    // The first texture of a shape is the one it is drawn with; a second one (a light map)
    // is not pushed over it.
    if (!m_pendingTextures.back())
    {
        PushTexture(node.GetFileName());
        m_pendingTextures.back() = true;
    }
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::EnterClassTexture(ThreeDObjectClassTexture& node)
{
    return EnterClassTextureNode(node);
}

void ThreeDObject3DVisitor::LeaveClassTexture(ThreeDObjectClassTexture& node)
{
    LeaveTextureNode(node);
}

bool ThreeDObject3DVisitor::EnterClassTextureMaterial(ThreeDObjectClassTextureMaterial& node)
{
    return EnterClassTextureNode(node);
}

void ThreeDObject3DVisitor::LeaveClassTextureMaterial(ThreeDObjectClassTextureMaterial& node)
{
    LeaveTextureNode(node);
}

bool ThreeDObject3DVisitor::EnterTextureSelector(ThreeDObjectTextureSelector& node)
{
    Highlight(node);
    PushSelectedTexture(node.GetTextureSlot());
    return true;
}

void ThreeDObject3DVisitor::LeaveTextureSelector(ThreeDObjectTextureSelector& node)
{
    LeaveTextureNode(node);
}

bool ThreeDObject3DVisitor::EnterClassTextureSelector(ThreeDObjectClassTextureSelector& node)
{
    return EnterClassTextureSelectorNode(node);
}

void ThreeDObject3DVisitor::LeaveClassTextureSelector(ThreeDObjectClassTextureSelector& node)
{
    LeaveTextureNode(node);
}

bool ThreeDObject3DVisitor::EnterClassTextureSelectorMaterial(ThreeDObjectClassTextureSelectorMaterial& node)
{
    return EnterClassTextureSelectorNode(node);
}

void ThreeDObject3DVisitor::LeaveClassTextureSelectorMaterial(ThreeDObjectClassTextureSelectorMaterial& node)
{
    LeaveTextureNode(node);
}

bool ThreeDObject3DVisitor::EnterMultipleTextures(ThreeDObjectMultipleTextures& node)
{
    Highlight(node);
    // Loaded in wireframe as well: a selector below may name them. Each name is looked up on
    // every visit: a name costs one of the budget's.
    const int count = std::max(node.GetTextureCount(), 0);
    const bool fits = Spend(FrameBudget::Names, count);
    m_multipleTextures.push_back(fits ? count : 0);
    // When the budget refuses, nothing is loaded and the children are not walked.
    if (!fits)
        return false;
    for (int i = 0; i < count; ++i)
        m_slots.Push(std::size_t(i) + 1, LoadMip(node.GetTextureName(i)));
    return true;
}

void ThreeDObject3DVisitor::LeaveMultipleTextures(ThreeDObjectMultipleTextures& node)
{
    const int count = m_multipleTextures.empty() ? 0 : m_multipleTextures.back();
    if (!m_multipleTextures.empty())
        m_multipleTextures.pop_back();
    for (int i = 0; i < count; ++i)
        m_slots.Pop(std::size_t(i) + 1);
    Unhighlight(node);
}

void ThreeDObject3DVisitor::VisitTextureCoords(ThreeDObjectTextureCoords& node)
{
    Highlight(node);
    // One vertex of the budget per coordinate pair; when refused, the arrays keep their earlier
    // coordinates.
    if (!Spend(FrameBudget::Vertices, node.GetVertexCount()))
        return Unhighlight(node);
    if (node.HasTextureVertices())
        m_arrays.SetTextureCoords(TextureCoordsOf(node, node.GetVertexCount()));
    else
        m_arrays.FreeTextureCoords();
    Unhighlight(node);
}

// ---------------------------------------------------------------------------------------------
// Meshes through client arrays

bool ThreeDObject3DVisitor::EnterAppearance(ThreeDObjectAppearance& node)
{
    Highlight(node);
    SendColour(node.GetColour());
    GLint mode = GL_MODULATE;
    // Texture function codes 0, 1, 2, 3 and 6 have OpenGL modes; the mode set here holds for the
    // textures bound without modulate below it.
    switch (node.GetTextureFunction())
    {
    case 0: mode = GL_MODULATE; break;
    case 1: mode = GL_DECAL; break;
    case 2: mode = GL_BLEND; break;
    case 3:
    case 6: mode = GL_REPLACE; break;
    default:
        // No OpenGL mode stands for this code: told once, drawn modulated.
        GetReport().Add(DrawingMessages::UnknownBlendCode());
        break;
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
    CheckError();
    return true;
}

bool ThreeDObject3DVisitor::BeforeAppearanceSpecularTexture(ThreeDObjectAppearance&)
{
    // Specular and other textures are not drawn: only slot 0 textures a mesh.
    return false;
}

bool ThreeDObject3DVisitor::EnterAppearanceOtherTextures(ThreeDObjectAppearance&)
{
    return false;
}

namespace
{
template <class Node>
void FillArrays(ThreeDObject& node, Node& vertices, ClientArrays& arrays, DrawingReport& report)
{
    // A negative count gives empty arrays.
    const int count = vertices.GetVertexCount();
    const std::size_t n = std::size_t(count > 0 ? count : 0);
    std::vector<double> xyz, normals;
    xyz.reserve(n * 3);
    normals.reserve(n * 3);
    for (int i = 0; i < count; ++i)
    {
        const Vertex v = vertices.GetVertex(i);
        if (!Finite(v))
        {
            // Primitives need the vertex array: without it they are not drawn.
            report.Add(DrawingMessages::NotFinite(node.GetId()));
            // One non-finite vertex releases the whole arrays: DrawElements then finds no vertices
            // and draws nothing.
            arrays.Release();
            return;
        }
        xyz.insert(xyz.end(), {v.GetX(), v.GetY(), v.GetZ()});
        const Normal normal = vertices.GetNormal(i);
        normals.insert(normals.end(), {normal.GetX(), normal.GetY(), normal.GetZ()});
    }
    arrays.SetVertices(std::move(xyz));
    arrays.SetNormals(std::move(normals));
    // Texture coordinates left from an earlier mesh go when this one has none.
    if (vertices.HasTextureVertices())
        arrays.SetTextureCoords(TextureCoordsOf(vertices, count));
    else
        arrays.FreeTextureCoords();
}
} // namespace

void ThreeDObject3DVisitor::VisitVertices(ThreeDObjectVertices& node)
{
    Highlight(node);
    // The vertex array changes, so projected points of the old array must not be reused.
    ++m_windowGeneration;
    // Each vertex costs one of the budget's; when refused, the arrays are not filled.
    if (Spend(FrameBudget::Vertices, node.GetVertexCount()))
        FillArrays(node, node, m_arrays, GetReport());
    Unhighlight(node);
}

void ThreeDObject3DVisitor::VisitMorphVertices(ThreeDObjectMorphVertices& node)
{
    Highlight(node);
    ++m_windowGeneration;
    if (Spend(FrameBudget::Vertices, node.GetVertexCount()))
        FillArrays(node, node, m_arrays, GetReport());
    Unhighlight(node);
}

std::size_t ThreeDObject3DVisitor::SpendElements(unsigned mode)
{
    // m_indices holds what CopyIndices copied. A list counts a triangle per three indices; a strip
    // or fan of n indices has n - 2 triangles after its first two.
    const std::size_t count = m_indices.size();
    // Each triangle: the indices it adds (three of a list, one more of a fan or strip) and
    // the window area it covers; whole triangles, in order, as far as they fit.
    std::size_t triangles = 0, first = 0, each = 1;
    if (mode == GL_TRIANGLES)
    {
        triangles = count / 3;
        each = 3;
    }
    else if (count >= 3)
    {
        triangles = count - 2;
        first = 2;
    }
    // Fewer than three indices (or a list under three) make no triangle: they cost their count in
    // vertices and are sent whole.
    if (triangles == 0)
        return Spend(FrameBudget::Vertices, double(count)) ? count : 0;
    // Only the vertices the indices use are projected, each once until the modelview or the
    // array changes, and each projection costs a vertex: a transform over a short list beside a
    // long array does not project the whole array again at every push and pop.
    const ScreenArea& area = Area();
    const std::size_t vertices = m_arrays.GetVertexCount();
    // Stamps are reset when the array's size changes; a stamp equal to m_windowGeneration means
    // the vertex was projected under the present modelview and array.
    if (m_projectedAt.size() != vertices)
        m_projectedAt.assign(vertices, 0);
    m_window.resize(ScreenArea::PointSize * vertices);
    const double* xyz = m_arrays.GetVertexData();
    std::size_t projected = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const unsigned v = m_indices[i];
        if (m_projectedAt[v] == m_windowGeneration)
            continue;
        m_projectedAt[v] = m_windowGeneration;
        area.ToPoint(xyz + 3 * std::size_t(v), m_window.data() + ScreenArea::PointSize * std::size_t(v));
        ++projected;
    }
    // Vertices are charged only for the projections made now: a transform over a short list beside
    // a long array pays for the list.
    if (!Spend(FrameBudget::Vertices, double(projected)))
        return 0;
    m_pixels.resize(triangles);
    const unsigned* index = m_indices.data();
    for (std::size_t t = 0; t < triangles; ++t)
    {
        // A list takes indices 3t to 3t + 2; a strip (each 1) takes t to t + 2; a fan replaces
        // these with index 0, t + 1 and t + 2.
        std::size_t a = index[t * each], b = index[t * each + 1], c = index[t * each + 2];
        if (mode == GL_TRIANGLE_FAN)
        {
            a = index[0];
            b = index[t + 1];
            c = index[t + 2];
        }
        m_pixels[t] = area.Triangle(m_window, a, b, c);
    }
    // One primitive a call: the triangles of a client array cost their indices (immediate-mode
    // polygons cost far more each).
    if (!Spend(FrameBudget::Primitives, 1))
        return 0;
    FrameBudget::Amounts cost{};
    cost[FrameBudget::Vertices] = double(each);
    // SpendItems takes whole triangles in order as far as they fit, each costing its indices and
    // its pixels. A strip of 5 indices whose first 2 triangles fit sends 2 + 2 = 4 indices; a list
    // of 7 whose 2 triangles fit sends 6.
    const std::size_t taken = SpendItems(triangles, cost, m_pixels);
    return taken == 0 ? 0 : taken * each + first;
}

template <class IndexOf>
void ThreeDObject3DVisitor::DrawElements(ThreeDObject& node, unsigned mode, int count, IndexOf indexOf)
{
    // Nothing is drawn before a mesh has filled the vertex array.
    if (!m_arrays.HasVertices())
        return;
    std::size_t largest = 0;
    // CopyIndices refuses an index past the vertex count and reports the largest index it copied.
    if (!ClientArrays::CopyIndices(count, indexOf, m_arrays.GetVertexCount(), m_indices, largest))
    {
        GetReport().Add(DrawingMessages::IndexBeyondVertices(node.GetId(), m_arrays.GetVertexCount()));
        return;
    }
    if (m_indices.empty())
        return;
    const std::size_t sent = SpendElements(mode);
    if (sent == 0)
        return;
    bool textured = Slot0Textured();
    // OpenGL would read past the coordinate array at the largest index: the coordinates go, and
    // the texture with them.
    if (m_arrays.HasTextureCoords() && largest >= m_arrays.GetTextureCoordCount())
    {
        // OpenGL would read past the array: it goes, and the texture with it.
        if (textured)
            GetReport().Add(DrawingMessages::ShortTextureCoords(node.GetId()));
        m_arrays.FreeTextureCoords();
        textured = false;
    }
    if (textured)
        BindSlot0(false);
    // sent is whole triangles' indices, so a cut strip or fan still ends on a triangle.
    glDrawElements(GLenum(mode), GLsizei(sent), GL_UNSIGNED_INT, m_indices.data());
    CheckError();
    if (textured)
        UnbindSlot0();
}

void ThreeDObject3DVisitor::VisitTriangles(ThreeDObjectTriangles& node)
{
    Highlight(node);
    DrawElements(node, GL_TRIANGLES, node.GetIndexCount(), [&node](int i) { return node.GetIndex(i); });
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::EnterTriangleFan(ThreeDObjectTriangleFan& node)
{
    Highlight(node);
    // The child is the next primitive of the chain (or nothing), walked as any child.
    DrawElements(node, GL_TRIANGLE_FAN, node.GetIndexCount(), [&node](int i) { return node.GetIndex(i); });
    // The child is the next primitive of the chain (or nothing), walked as any child.
    return true;
}

bool ThreeDObject3DVisitor::EnterTriangleStrip(ThreeDObjectTriangleStrip& node)
{
    Highlight(node);
    DrawElements(node, GL_TRIANGLE_STRIP, node.GetIndexCount(), [&node](int i) { return node.GetIndex(i); });
    return true;
}

void ThreeDObject3DVisitor::OpenTextureScope()
{
    m_pendingTextures.push_back(false);
}

void ThreeDObject3DVisitor::CloseTextureScope()
{
    // The base scope stays; a close without a matching open does nothing.
    if (m_pendingTextures.size() < 2)
        return;
    // Only the texture a VisitTexture2 pushed in this scope is popped.
    if (m_pendingTextures.back())
        PopTexture();
    m_pendingTextures.pop_back();
}

void ThreeDObject3DVisitor::BeginSection()
{
    // Each section starts with no arrays of the one before.
    m_arrays.Release();
    if (!m_passOptions.Wireframe)
    {
        // Counter-clockwise faces are the front, and back faces are culled for the section;
        // DrawPasses turns culling off again at each frame's start and end.
        glFrontFace(GL_CCW);
        glCullFace(GL_BACK);
        glEnable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        CheckError();
    }
    // A texture scope for the section, closed by EndSection.
    OpenTextureScope();
}

void ThreeDObject3DVisitor::EndSection()
{
    m_arrays.Release();
    CloseTextureScope();
}

bool ThreeDObject3DVisitor::EnterSectionNode(ThreeDObject& node)
{
    Highlight(node);
    BeginSection();
    return true;
}

bool ThreeDObject3DVisitor::EnterShape(ThreeDObjectShape& node)
{
    return EnterSectionNode(node);
}

void ThreeDObject3DVisitor::LeaveShape(ThreeDObjectShape& node)
{
    EndSection();
    Unhighlight(node);
}

// ---------------------------------------------------------------------------------------------
// Track sections

bool ThreeDObject3DVisitor::EnterTrack(ThreeDObjectTrack& node)
{
    Highlight(node);
    m_track = &node;
    return true;
}

void ThreeDObject3DVisitor::LeaveTrack(ThreeDObjectTrack& node)
{
    m_track = nullptr;
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::EnterTrackSegment(ThreeDObjectTrackSegment& node)
{
    Highlight(node);
    // The segment stays in m_segment until LeaveTrackSegment; its sections read it.
    m_segment.emplace(node);
    // The segment's children are walked only when SpendSections accepts it.
    return SpendSections(*m_segment);
}

bool ThreeDObject3DVisitor::BeforeTrackSegmentFSection(ThreeDObjectTrackSegment& node, int i)
{
    // Each floor section is the left edge of a band that ends at the next one; the last one
    // only closes the band before it.
    m_nextFSection = i + 1;
    // With 4 floor sections, sections 0 to 2 are walked, each drawing the band to the next;
    // section 3 is not walked and only closes the band of 2.
    return i + 1 != node.GetFSectionCount();
}

void ThreeDObject3DVisitor::LeaveTrackSegment(ThreeDObjectTrackSegment& node)
{
    m_segment.reset();
    Unhighlight(node);
}

void ThreeDObject3DVisitor::DrawQuad(ThreeDObject& node, const SectionQuad& quad, const std::vector<double>* ownCoords)
{
    // A non-finite corner refuses the whole quad before anything is spent.
    if (!IsFinite(quad))
    {
        GetReport().Add(DrawingMessages::NotFinite(node.GetId()));
        return;
    }
    std::vector<double> xyz;
    xyz.reserve(12);
    for (const Vertex& corner : quad)
        xyz.insert(xyz.end(), {corner.GetX(), corner.GetY(), corner.GetZ()});
    FrameBudget::Amounts cost{};
    cost[FrameBudget::Primitives] = 1;
    cost[FrameBudget::Vertices] = double(quad.size());
    cost[FrameBudget::Pixels] = Area().Polygon(xyz.data(), quad.size());
    if (!Spend(cost))
        return;
    // The vertex array is replaced, so earlier projected points go stale.
    ++m_windowGeneration;
    // A quad has no normals; normals of an earlier mesh would otherwise be read with it.
    m_arrays.FreeNormals();
    m_arrays.SetVertices(std::move(xyz));
    bool textured = Slot0Textured();
    if (textured && ownCoords != nullptr)
    {
        // A detail quad draws with its own coordinates; others use those of the section's
        // TextureCoords node, when they cover the four corners.
        m_arrays.SetTextureCoords(std::vector<double>(*ownCoords));
    }
    else if (m_arrays.HasTextureCoords() && m_arrays.GetTextureCoordCount() < quad.size())
    {
        // OpenGL would read past the array: it goes, and the texture with it.
        if (textured)
            GetReport().Add(DrawingMessages::ShortTextureCoords(node.GetId()));
        m_arrays.FreeTextureCoords();
        textured = false;
    }
    if (textured)
        BindSlot0(ownCoords != nullptr);
    // The quad's four corners in order, from the vertex array just set.
    static const GLuint indices[4] = {0, 1, 2, 3};
    glDrawElements(GL_QUADS, 4, GL_UNSIGNED_INT, indices);
    CheckError();
    if (textured)
        UnbindSlot0();
}

bool ThreeDObject3DVisitor::EnterFSection(ThreeDObjectFSection& node)
{
    return EnterSectionNode(node);
}

void ThreeDObject3DVisitor::LeaveFSection(ThreeDObjectFSection& node)
{
    // m_nextFSection was set by BeforeTrackSegmentFSection; the band is drawn only when a next
    // section exists and four track points fit the budget.
    if (m_segment && m_nextFSection > 0 && m_nextFSection < m_segment->GetSegment().GetFSectionCount())
    {
        Util::CountedPointer<ThreeDObjectFSection> next = m_segment->GetSegment().GetFSection(m_nextFSection);
        if (next && SpendTrackPoints(*m_segment, 4))
            DrawQuad(node, FloorQuad(*m_segment, node, *next), nullptr);
    }
    EndSection();
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::EnterTrackDetail(ThreeDObjectTrackDetail& node)
{
    return EnterSectionNode(node);
}

void ThreeDObject3DVisitor::LeaveTrackDetail(ThreeDObjectTrackDetail& node)
{
    // Read before the quad: DrawQuad binds them in place of the section's coordinates.
    const std::vector<double> uv = TextureCoordsOf(node, ThreeDObjectTrackDetail::VertexCount);
    DrawQuad(node, DetailQuad(node), &uv);
    EndSection();
    Unhighlight(node);
}

bool ThreeDObject3DVisitor::BeforeWSectionAppearance(ThreeDObjectWSection&, int, int)
{
    // Each wall entry is a section of its own, ended by the EndSection of
    // AfterWSectionTextureCoords.
    BeginSection();
    return true;
}

void ThreeDObject3DVisitor::AfterWSectionTextureCoords(ThreeDObjectWSection& node, int subsection, int entry)
{
    // The wall quad is drawn only inside a segment and when four track points fit the budget; the
    // section is ended either way.
    if (m_segment && SpendTrackPoints(*m_segment, 4))
        DrawQuad(node, WallQuad(*m_segment, node, subsection, entry), nullptr);
    EndSection();
}
