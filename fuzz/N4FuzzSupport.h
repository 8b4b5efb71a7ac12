/*
 * Builds on the Judge a round trip of an N4 archive: ExerciseN4 loads the input, walks it with an
 * AskingVisitor whose recording Sink keeps every value that AskGeneric and AskKind ask of each
 * node, saves and reloads, walks the reload the same way and compares the two records with
 * FirstDifference. It then saves the reloaded file and compares those bytes with the first save.
 * One Judge runs through every step, so each refusal and finding of a run is counted on it. The
 * order matters: a record is only comparable when both walks ask the same questions in the same
 * order, which every function here keeps fixed.
 */
#pragma once
// What the N4 harnesses do with an input: load it as an archive from memory; when that
// succeeds, walk the whole tree asking every node the values of its kind and its generic value
// lists (its boxes too), save it to memory, load that again and walk it the same way: the
// reloaded tree must hold the same values in the same places, ids and file offsets apart (the
// save may number and place the records anew), and must save the same bytes again.
//
// The load and each question to a node are judged by the load's rule (a refused question ends
// only itself); the save, the reload and the save of the reloaded file must work, and any
// difference of values or saves is a finding (Judge.h). The questions are the callers' own:
// indices within the counts the node gives, and no file offset of the root, which has none.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Papy/Model/ThreeDObjectAnimatedTransform.h"
#include "Papy/Model/ThreeDObjectAppNode.h"
#include "Papy/Model/ThreeDObjectAppearance.h"
#include "Papy/Model/ThreeDObjectBillboard.h"
#include "Papy/Model/ThreeDObjectFSection.h"
#include "Papy/Model/ThreeDObjectGeometry.h"
#include "Papy/Model/ThreeDObjectGroup.h"
#include "Papy/Model/ThreeDObjectLodSwitch.h"
#include "Papy/Model/ThreeDObjectMorphVertices.h"
#include "Papy/Model/ThreeDObjectPointLight.h"
#include "Papy/Model/ThreeDObjectPortal.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/ThreeDObjectSelfLighting.h"
#include "Papy/Model/ThreeDObjectShape.h"
#include "Papy/Model/ThreeDObjectStateSwitch.h"
#include "Papy/Model/ThreeDObjectTexture2.h"
#include "Papy/Model/ThreeDObjectTextureCoords.h"
#include "Papy/Model/ThreeDObjectTrack.h"
#include "Papy/Model/ThreeDObjectTrackDetail.h"
#include "Papy/Model/ThreeDObjectTrackSegment.h"
#include "Papy/Model/ThreeDObjectTracksideObject.h"
#include "Papy/Model/ThreeDObjectTransform.h"
#include "Papy/Model/ThreeDObjectTriangleFan.h"
#include "Papy/Model/ThreeDObjectTriangleStrip.h"
#include "Papy/Model/ThreeDObjectTriangles.h"
#include "Papy/Model/ThreeDObjectTsoReference.h"
#include "Papy/Model/ThreeDObjectVertices.h"
#include "Papy/Model/ThreeDObjectVisitor.h"
#include "Papy/Model/ThreeDObjectWSection.h"
#include "Papy/Model/ThreeDObjectXSection.h"
#include "Papy/N4/N4ArchiverLists.h"
#include "Papy/N4/N4TdoFile.h"
#include "Util/MemoryStream.h"
#include "Util/CharBuffer.h"
#include "Util/Exception.h"
#include "Judge.h"

namespace VelmoFuzz
{
using namespace Velmo;
using namespace Velmo::Papy;

// Lists longer than this are asked only at their first items: the harness stays fast.
constexpr int MaxItems = 256;

// Clamps a count to MaxItems: 1000 gives 256, 12 stays 12, and a negative count stays negative, so
// the loops that use it run no times.
inline int Items(int count)
{
    return std::min(count, MaxItems);
}

// One value asked of a node: a number, or a text.
struct Value
{
    // Only one of number and text is meaningful, as isText says; the other keeps its default, and
    // FirstDifference compares only the meaningful one.
    double number = 0;
    std::string text;
    bool isText = false;
};

// Takes every value asked. The values are summed so that no question is optimised away; when
// recording, they are also kept in the order asked, each node's kind before its values: ids
// and file offsets are summed only, and a node named by another is recorded as its kind (or
// "null"), so that two trees record alike when they hold the same values in the same places.
class Sink
{
public:
    // Without recording only total grows; AskingVisitor chooses recording for each walk it makes.
    explicit Sink(bool recording = false) : m_recording(recording) {}

    // The fold passes the arguments to Number left to right, so sink(a, b, c) records a, b, c in
    // that order, bools as 0 or 1. The arguments are all evaluated before the call, so a question
    // that throws in any of them records none of that call's values.
    template <class... T>
    void operator()(T... values)
    {
        (Number(double(values)), ...);
    }
    // Text adds only its length to total; the text itself is kept only when recording.
    void Text(const std::string& text)
    {
        total += double(text.size());
        if (m_recording)
            m_values.push_back(Value{0, text, true});
    }
    // Records three numbers, x then y then z, for any point type with those getters.
    template <class Point>
    void Xyz(const Point& p)
    {
        (*this)(p.GetX(), p.GetY(), p.GetZ());
    }
    void Uv(const TextureVertex& t) { (*this)(t.GetU(), t.GetV()); }
    void Rgba(const Colour& c) { (*this)(c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha()); }
    // A null reference records the text "null"; otherwise the id goes to total only and the kind
    // is recorded as text, so a renumbered node still records alike in both trees.
    template <class Pointer>
    void Ref(const Pointer& node)
    {
        if (!node)
            return Text("null");
        Id(double(node->GetId()));
        Text(node->GetType());
    }
    // Ids are never recorded: the save may number records anew, and a recorded id would make every
    // renumbering a difference.
    void Id(double id) { total += id; }

    const std::vector<Value>& Values() const { return m_values; }

    // Public and summed from every value so that no question's result is unused.
    double total = 0;

private:
    // Every number passes through here, whether it comes from operator() or from Xyz, Uv or Rgba.
    void Number(double v)
    {
        total += v;
        if (m_recording)
            m_values.push_back(Value{v, {}, false});
    }

    // Fixed at construction, so one sink either records a whole walk or none of it.
    bool m_recording;
    std::vector<Value> m_values;
};

// The first place where two records differ, described; empty when they are alike. Numbers
// are compared bit for bit, any NaN being the same as any other.
inline std::string FirstDifference(const std::vector<Value>& a, const std::vector<Value>& b)
{
    // An index past the end of one record shows "(the end)", which is how a shorter record is
    // described at the first value the other has beyond it.
    const auto show = [](const std::vector<Value>& values, std::size_t i) {
        if (i >= values.size())
            return std::string("(the end)");
        return values[i].isText ? '"' + values[i].text + '"' : std::to_string(values[i].number);
    };
    // The last text value met before the difference, most often the kind of the node being asked,
    // to place the difference in the report.
    std::string node;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        // A text against a number, or a value against the end of a record, is a difference at
        // once.
        bool same = i < a.size() && i < b.size() && a[i].isText == b[i].isText;
        if (same && a[i].isText)
            same = a[i].text == b[i].text;
        else if (same)
            same = (std::isnan(a[i].number) && std::isnan(b[i].number)) ||
                   std::memcmp(&a[i].number, &b[i].number, sizeof(double)) == 0;
        // std::to_string prints six decimals, so 1 shows as 1.000000 and two numbers that differ
        // only below that show alike although they differ bitwise.
        if (!same)
            return "value " + std::to_string(i) + " (after " + node + "): " + show(a, i) + " against " + show(b, i);
        if (a[i].isText)
            node = a[i].text;
    }
    // Also empty when both records are empty.
    return {};
}

// Each question is its own Ask, so a refused question drops only its own values; values recorded
// before the throw stay in the record, and a reload that refuses at the same place records alike.
inline void AskGeneric(Judge& judge, ThreeDObject& node, Sink& sink)
{
    judge.Ask([&] {
        sink.Id(double(node.GetId()));
        sink.Text(node.GetType());
    });
    // The offset goes to total only, like an id, since the save may place records anew.
    if (!dynamic_cast<ThreeDObjectRoot*>(&node))
        judge.Ask([&] { sink.Id(double(node.GetFileOffset())); });
    judge.Ask([&] { sink.Text(node.GetName()); });
    // Each list is clamped by Items, so at most 256 values are asked of it, in index order.
    judge.Ask([&] { for (int i = 0, n = Items(node.GetIntegerCount()); i < n; ++i) sink(node.GetInteger(i)); });
    judge.Ask([&] { for (int i = 0, n = Items(node.GetFloatCount()); i < n; ++i) sink(node.GetFloat(i)); });
    judge.Ask([&] { for (int i = 0, n = Items(node.GetStringCount()); i < n; ++i) sink.Text(node.GetString(i)); });
    judge.Ask([&] { for (int i = 0, n = Items(node.GetBooleanCount()); i < n; ++i) sink(node.GetBoolean(i)); });
}

// Records seven numbers: the emptiness flag, then the minimum corner, then the maximum corner.
inline void AskBox(const BoundingBox& box, Sink& sink)
{
    sink(box.IsEmpty());
    sink.Xyz(box.MinVertex);
    sink.Xyz(box.MaxVertex);
}

// The casts are tested one after another, not as alternatives, so a node whose class derives from
// several of these kinds is asked as each of them, always in this order.
inline void AskKind(Judge& judge, ThreeDObject& node, Sink& sink)
{
    if (auto* n = dynamic_cast<ThreeDObjectAnimatedTransform*>(&node))
    {
        judge.Ask([&] { sink.Text(n->GetVariable()); });
        judge.Ask([&] { sink(n->GetXTranslation(), n->GetYTranslation(), n->GetZTranslation()); });
        judge.Ask([&] { sink(n->GetXRotation(), n->GetYRotation(), n->GetZRotation()); });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetStateCount()); i < c; ++i)
                sink(n->GetStateValue(i), n->GetStateXTranslation(i), n->GetStateYTranslation(i),
                     n->GetStateZTranslation(i), n->GetStateXRotation(i), n->GetStateYRotation(i),
                     n->GetStateZRotation(i));
        });
    }
    if (auto* n = dynamic_cast<ThreeDObjectAppNode*>(&node))
        judge.Ask([&] { sink.Text(n->GetText()); });
    if (auto* n = dynamic_cast<ThreeDObjectAppearance*>(&node))
    {
        judge.Ask([&] { sink(n->GetLinkCount(), n->GetTextureFunction()); });
        judge.Ask([&] {
            sink(n->HasTexture());
            if (n->HasTexture())
                sink.Ref(n->GetTexture());
        });
        judge.Ask([&] {
            sink(n->HasLightMapTexture());
            if (n->HasLightMapTexture())
                sink.Ref(n->GetLightMapTexture());
        });
        judge.Ask([&] {
            sink(n->HasSpecularTexture());
            if (n->HasSpecularTexture())
                sink.Ref(n->GetSpecularTexture());
        });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetOtherTextureCount()); i < c; ++i)
            {
                sink(n->HasOtherTexture(i));
                if (n->HasOtherTexture(i))
                    sink.Ref(n->GetOtherTexture(i));
            }
        });
        judge.Ask([&] { sink.Rgba(n->GetColour()); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectBillboard*>(&node))
    {
        judge.Ask([&] { sink(n->GetXTranslation(), n->GetYTranslation(), n->GetZTranslation()); });
        judge.Ask([&] { sink(n->GetRotationAxisX(), n->GetRotationAxisY(), n->GetRotationAxisZ()); });
        judge.Ask([&] { AskBox(n->GetBoundingBox(), sink); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectFSection*>(&node))
    {
        judge.Ask([&] {
            sink.Ref(n->GetAppearance());
            sink.Ref(n->GetTextureCoords());
        });
        judge.Ask([&] { sink(n->IsForcedStraight(), n->GetStartLatitude(), n->GetEndLatitude()); });
        judge.Ask([&] { sink(n->GetSurfaceType()); });
        judge.Ask([&] { sink(n->GetGripModifier()); });
        judge.Ask([&] { sink(n->GetTrackFunction()); });
        judge.Ask([&] { sink(n->HasBaseTexture(), n->HasLightMapTexture()); });
        // One block of texel parameters for each of the base texture and the light map.
        int texels = 0;
        // bools add as 0 or 1, so texels is 0, 1 or 2; if this question is refused texels stays 0
        // and no block is asked.
        judge.Ask([&] { texels = n->HasBaseTexture() + n->HasLightMapTexture(); });
        for (int i = 0; i < texels; ++i)
        {
            judge.Ask([&] { sink(n->UsesDefaultTexelParameters(i), n->IsHorizontalTexelFixed(i)); });
            judge.Ask([&] {
                sink(n->GetHorizontalTexelSize(i), n->GetHorizontalTexelSkew1(i), n->GetHorizontalTexelSkew2(i));
            });
            judge.Ask([&] {
                sink(n->IsVerticalTexelFixed(i), n->GetVerticalTexelSize(i), n->GetVerticalTexelSkew(i));
            });
        }
    }
    if (auto* n = dynamic_cast<ThreeDObjectGeometry*>(&node))
        judge.Ask([&] {
            sink.Ref(n->GetVertices());
            sink.Ref(n->GetPolygons());
        });
    if (auto* n = dynamic_cast<ThreeDObjectGroup*>(&node))
    {
        judge.Ask([&] { for (int i = 0, c = Items(n->GetChildCount()); i < c; ++i) sink.Ref(n->GetChild(i)); });
        judge.Ask([&] { AskBox(n->GetBoundingBox(), sink); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectLodSwitch*>(&node))
    {
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetChildCount()); i < c; ++i)
            {
                sink.Ref(n->GetChild(i));
                sink(n->GetSplitDistance(i));
            }
        });
        judge.Ask([&] { sink(n->IgnoresPreferences()); });
        judge.Ask([&] { AskBox(n->GetBoundingBox(), sink); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectVertices*>(&node))
    {
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetVertexCount()); i < c; ++i)
            {
                sink.Xyz(n->GetVertex(i));
                sink.Xyz(n->GetNormal(i));
            }
        });
        judge.Ask([&] {
            sink(n->HasTextureVertices());
            if (n->HasTextureVertices())
                for (int i = 0, c = Items(n->GetVertexCount()); i < c; ++i)
                    sink.Uv(n->GetTextureVertex(i));
        });
        judge.Ask([&] {
            sink(n->HasSpecularTextureVertices());
            if (n->HasSpecularTextureVertices())
                for (int i = 0, c = Items(n->GetVertexCount()); i < c; ++i)
                    sink.Uv(n->GetSpecularTextureVertex(i));
        });
    }
    if (auto* n = dynamic_cast<ThreeDObjectPointLight*>(&node))
    {
        judge.Ask([&] {
            sink.Xyz(n->GetPosition());
            sink(n->GetGlowRadius());
        });
        judge.Ask([&] { sink.Rgba(n->GetDiffuseIntensity()); });
        judge.Ask([&] { sink.Rgba(n->GetAmbientIntensity()); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectPortal*>(&node))
    {
        judge.Ask([&] { sink.Ref(n->GetVertices()); });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetIndexCount()); i < c; ++i) sink(n->GetIndex(i)); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectMorphVertices*>(&node))
    {
        // Shared by the four questions below; if GetVertexCount is refused it stays 0 and the
        // later loops ask no vertex, and if a vertex is refused it keeps the clamped count already
        // set.
        int vertices = 0;
        judge.Ask([&] {
            vertices = Items(n->GetVertexCount());
            for (int i = 0; i < vertices; ++i)
            {
                sink.Xyz(n->GetVertex(i));
                sink.Xyz(n->GetNormal(i));
            }
        });
        judge.Ask([&] {
            sink(n->HasTextureVertices());
            if (n->HasTextureVertices())
                for (int i = 0; i < vertices; ++i)
                    sink.Uv(n->GetTextureVertex(i));
        });
        judge.Ask([&] {
            sink(n->HasSpecularTextureVertices());
            if (n->HasSpecularTextureVertices())
                for (int i = 0; i < vertices; ++i)
                    sink.Uv(n->GetSpecularTextureVertex(i));
        });
        judge.Ask([&] {
            for (int m = 0, c = Items(n->GetMorphCount()); m < c; ++m)
            {
                sink.Text(n->GetMorphName(m));
                sink(n->GetMorphValue(m));
                for (int v = 0; v < vertices; ++v)
                {
                    sink(n->IsMorphed(m, v));
                    // IsMorphed is asked twice: once recorded, once to choose whether the morphed
                    // vertex and normal follow.
                    if (n->IsMorphed(m, v))
                    {
                        sink.Xyz(n->GetMorphedVertex(m, v));
                        sink.Xyz(n->GetMorphedNormal(m, v));
                    }
                }
            }
        });
    }
    if (auto* n = dynamic_cast<ThreeDObjectRoot*>(&node))
        judge.Ask([&] { for (int i = 0, c = Items(n->GetChildCount()); i < c; ++i) sink.Ref(n->GetChild(i)); });
    if (auto* n = dynamic_cast<ThreeDObjectSelfLighting*>(&node))
        judge.Ask([&] { sink.Ref(n->GetChild()); });
    if (auto* n = dynamic_cast<ThreeDObjectShape*>(&node))
        judge.Ask([&] {
            sink.Ref(n->GetAppearance());
            sink.Ref(n->GetGeometry());
        });
    if (auto* n = dynamic_cast<ThreeDObjectStateSwitch*>(&node))
    {
        judge.Ask([&] { sink.Text(n->GetVariable()); });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetChildCount()); i < c; ++i)
            {
                sink.Ref(n->GetChild(i));
                sink(n->GetStateValue(i));
            }
        });
        judge.Ask([&] { AskBox(n->GetBoundingBox(), sink); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectTexture2*>(&node))
        judge.Ask([&] {
            sink.Text(n->GetFileName());
            sink(n->IsShared());
        });
    if (auto* n = dynamic_cast<ThreeDObjectTextureCoords*>(&node))
        judge.Ask([&] {
            sink(n->HasTextureVertices());
            if (n->HasTextureVertices())
                for (int i = 0, c = Items(n->GetVertexCount()); i < c; ++i)
                    sink.Uv(n->GetTextureVertex(i));
        });
    if (auto* n = dynamic_cast<ThreeDObjectTrack*>(&node))
    {
        judge.Ask([&] { sink(n->GetSkyRotation(), n->IsNightTime()); });
        judge.Ask([&] { sink.Rgba(n->GetAmbientColour()); });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetDetailCount()); i < c; ++i) sink.Ref(n->GetDetail(i)); });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetTracksideObjectCount()); i < c; ++i)
                sink.Ref(n->GetTracksideObject(i));
        });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetSegmentCount()); i < c; ++i) sink.Ref(n->GetSegment(i)); });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetBumpMapCount()); i < c; ++i)
            {
                sink.Text(n->GetBumpMapName(i));
                for (int j = 0; j < 2; ++j)
                    sink(n->GetBumpMapSize(i, j), n->GetBumpMapDistance(i, j));
            }
        });
        // A track without segments has no positions: callers ask only a track that has some.
        for (double distance : {0.0, 10.0, 1000.0})
            judge.Ask([&] {
                if (n->GetSegmentCount() == 0)
                    return;
                // A fixed distance of 1.0 from the centre line at each of the three distances, so
                // both trees are asked at the same positions.
                TrackPosition p = n->GetPosition(distance, 1.0);
                sink(p.X, p.Heading, p.Floor);
            });
    }
    if (auto* n = dynamic_cast<ThreeDObjectTrackDetail*>(&node))
    {
        judge.Ask([&] {
            sink(n->GetLongitude(), n->GetHeight(), n->GetLatitude(), n->GetWidth(), n->GetOrientation());
        });
        judge.Ask([&] { sink.Ref(n->GetAppearance()); });
        judge.Ask([&] { for (int i = 0; i < n->GetVertexCount(); ++i) sink.Uv(n->GetTextureVertex(i)); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectTrackSegment*>(&node))
    {
        judge.Ask([&] { sink(n->IsCorner(), n->GetStartX(), n->GetStartY(), n->GetEndX(), n->GetEndY()); });
        judge.Ask([&] { sink(n->GetStartHeading(), n->GetEndHeading()); });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetXSectionCount()); i < c; ++i) sink.Ref(n->GetXSection(i)); });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetFSectionCount()); i < c; ++i) sink.Ref(n->GetFSection(i)); });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetWSectionCount()); i < c; ++i) sink.Ref(n->GetWSection(i)); });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetBumpMapEntryCount()); i < c; ++i)
                sink(n->GetBumpMapStartLatitude(i), n->GetBumpMapEndLatitude(i), n->GetBumpMapIndex(i),
                     n->GetBumpMapStartScale(i), n->GetBumpMapEndScale(i));
        });
        // When GetArc throws the lambda ends before sink, so the four uninitialised values are
        // never read.
        judge.Ask([&] {
            double x, y, r, a;
            n->GetArc(x, y, r, a);
            sink(x, y, r, a);
        });
        judge.Ask([&] { sink(n->GetLength()); });
        // Three fractions by two modes give six positions, each asked twice (a position and a
        // point), twelve questions in a fixed order.
        for (double f : {0.0, 0.5, 1.0})
            for (bool straight : {false, true})
            {
                judge.Ask([&] {
                    TrackPosition p = n->GetPosition(f, 2.0, straight);
                    sink(p.X, p.Y, p.Z, p.Heading, p.Pitch, p.Bank, p.Floor);
                });
                judge.Ask([&] { sink.Xyz(n->GetPoint(f, -2.0, straight)); });
            }
    }
    if (auto* n = dynamic_cast<ThreeDObjectTracksideObject*>(&node))
        judge.Ask([&] {
            sink.Text(n->GetObjectName());
            sink.Text(n->GetComment());
            sink(n->IsShared());
        });
    if (auto* n = dynamic_cast<ThreeDObjectTransform*>(&node))
    {
        judge.Ask([&] { sink(n->GetXTranslation(), n->GetYTranslation(), n->GetZTranslation()); });
        judge.Ask([&] { sink(n->GetXRotation(), n->GetYRotation(), n->GetZRotation()); });
        judge.Ask([&] { AskBox(n->GetBoundingBox(), sink); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectTriangleFan*>(&node))
    {
        judge.Ask([&] { sink.Ref(n->GetVertices()); });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetIndexCount()); i < c; ++i) sink(n->GetIndex(i)); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectTriangleStrip*>(&node))
    {
        judge.Ask([&] { sink.Ref(n->GetVertices()); });
        judge.Ask([&] { for (int i = 0, c = Items(n->GetIndexCount()); i < c; ++i) sink(n->GetIndex(i)); });
    }
    if (auto* n = dynamic_cast<ThreeDObjectTriangles*>(&node))
        judge.Ask([&] { for (int i = 0, c = Items(n->GetIndexCount()); i < c; ++i) sink(n->GetIndex(i)); });
    if (auto* n = dynamic_cast<ThreeDObjectTsoReference*>(&node))
    {
        judge.Ask([&] {
            sink.Ref(n->GetChild());
            sink(n->IsDynamic());
        });
        judge.Ask([&] { sink.Text(n->GetPathFile()); });
        judge.Ask([&] { sink(n->GetDynamicType()); });
        judge.Ask([&] { sink(n->GetStartWaypoint(), n->GetSpeed()); });
        judge.Ask([&] { sink(n->GetXTranslation(), n->GetYTranslation(), n->GetZTranslation()); });
        judge.Ask([&] { sink(n->UsesWindDirection(), n->GetXRotation(), n->GetYRotation(), n->GetZRotation()); });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetAnimationCount()); i < c; ++i)
            {
                sink.Text(n->GetAnimationName(i));
                sink(n->GetAnimationFrameCount(i), n->GetAnimationFramesPerSecond(i));
            }
        });
        judge.Ask([&] {
            sink(n->HasSoundFile());
            if (n->HasSoundFile())
                sink.Text(n->GetSoundFile());
        });
    }
    if (auto* n = dynamic_cast<ThreeDObjectWSection*>(&node))
    {
        judge.Ask([&] { sink(n->IsForcedStraight(), n->GetStartLatitude(), n->GetEndLatitude()); });
        judge.Ask([&] { sink(n->GetStartHeight(), n->GetEndHeight(), n->GetStartHalfWidth(), n->GetEndHalfWidth()); });
        judge.Ask([&] { sink(n->GetStartCollisionHalfWidth(), n->GetEndCollisionHalfWidth()); });
        judge.Ask([&] { sink(n->GetWallType()); });
        judge.Ask([&] { sink(n->IsVertical(), n->IsProfileCurved()); });
        judge.Ask([&] {
            for (int i = 0, c = Items(n->GetProfilePointCount()); i < c; ++i)
                sink.Xyz(n->GetProfilePoint(i));
        });
        judge.Ask([&] {
            for (int s = 0, c = Items(n->GetSubsectionCount()); s < c; ++s)
            {
                // n subsections have n - 1 split points between them.
                if (s + 1 < c)
                    sink(n->GetSplitPoint(s));
                // The entry count is asked anew for each subsection and not clamped; each entry is
                // its own Ask nested in the subsection's, so a refused entry ends only that entry.
                for (int e = 0; e < n->GetEntryCount(); ++e)
                    judge.Ask([&] {
                        sink(n->HasEntry(s, e));
                        if (!n->HasEntry(s, e))
                            return;
                        judge.Ask([&] { sink.Ref(n->GetEntryAppearance(s, e)); });
                        judge.Ask([&] { sink.Ref(n->GetEntryTextureCoords(s, e)); });
                        judge.Ask([&] { sink(n->HasEntryBaseTexture(s, e), n->HasEntryLightMapTexture(s, e)); });
                        // A refused HasEntry question here ends the whole entry's Ask, not only
                        // the texel blocks.
                        const int links = n->HasEntryBaseTexture(s, e) + n->HasEntryLightMapTexture(s, e);
                        for (int l = 0; l < links; ++l)
                            judge.Ask([&] {
                                sink(n->UsesDefaultTexelParameters(s, e, l), n->IsHorizontalTexelFixed(s, e, l),
                                     n->GetHorizontalTexelSize(s, e, l), n->GetHorizontalTexelSkew(s, e, l),
                                     n->IsVerticalTexelFixed(s, e, l), n->GetVerticalTexelSize(s, e, l),
                                     n->GetVerticalTexelSkew(s, e, l));
                            });
                    });
            }
        });
    }
    if (auto* n = dynamic_cast<ThreeDObjectXSection*>(&node))
    {
        judge.Ask([&] { sink(n->GetStartLatitude(), n->GetEndLatitude()); });
        judge.Ask([&] { sink(n->GetStartAltitude(), n->GetEndAltitude(), n->GetStartSlope(), n->GetEndSlope()); });
        // Three fractions along the section, the start, a quarter and the end, each asked as one
        // question.
        for (double f : {0.0, 0.25, 1.0})
            judge.Ask([&] { sink(n->GetLatitude(f), n->GetAltitude(f), n->GetAltitudeSlope(f)); });
    }
}

// Asks every node met on the walk, each node once.
class AskingVisitor : public ThreeDObjectVisitor
{
public:
    // The judge is kept by reference and must outlive the visitor.
    AskingVisitor(Judge& judge, bool recording) : sink(recording), m_judge(judge) {}

    // A shared node's children were walked at its first visit.
    bool Enter(ThreeDObject& node) override { return Once(node); }
    // A leaf has no children to skip, so whether it was seen before is not needed here.
    void Visit(ThreeDObject& node) override { Once(node); }

    Sink sink;

private:
    // Keyed by address: a node reached through two parents is asked only at its first visit, and
    // Enter then answers false so its children are not walked again. The record therefore follows
    // the order in which the walk first reaches each node.
    bool Once(ThreeDObject& node)
    {
        if (!m_seen.insert(&node).second)
            return false;
        AskGeneric(m_judge, node, sink);
        AskKind(m_judge, node, sink);
        return true;
    }
    Judge& m_judge;
    // Holds addresses of the file's nodes only for the one walk this visitor makes.
    std::set<const ThreeDObject*> m_seen;
};

// Walks the file's tree from the root asking every node, and answers what it recorded.
inline std::vector<Value> Record(Judge& judge, N4TdoFile& file)
{
    // The whole walk is one Ask: an exception that escapes Accept itself, not a node's own
    // question, ends the walk where it stands and keeps the values recorded so far.
    AskingVisitor visitor(judge, true);
    judge.Ask([&] { file.GetRoot()->Accept(visitor); });
    // The values are copied out before the visitor and its sink are destroyed.
    return visitor.sink.Values();
}

inline Util::CountedPointer<N4TdoFile> LoadBytes(const std::uint8_t* data, std::size_t size,
                                                 const N4ArchiverList& archivers)
{
    // The raw pointer is kept only to call Attach, since the handle handed to the file is of the
    // base stream type.
    auto* buffer = new Util::CharBuffer("fuzz.3do");
    Util::CountedPointer<Util::BinaryStream> stream(buffer);
    buffer->Attach(std::uint32_t(size), data);
    // Both the input and the saved bytes load through this with the same archiver list, so the two
    // trees are read alike.
    return Util::CountedPointer<N4TdoFile>(new N4TdoFile(stream, archivers, nullptr));
}

inline std::vector<U8> SaveBytes(N4TdoFile& file)
{
    // The raw pointer is kept to read GetBytes after Save, which sees only the base stream type.
    auto* buffer = new Util::MemoryStream("fuzz-saved.3do");
    Util::CountedPointer<Util::BinaryStream> stream(buffer);
    file.Save(stream);
    return buffer->GetBytes();
}

// How the harness saves a file: SaveBytes (a test plants another).
typedef std::function<std::vector<U8>(N4TdoFile&)> Saver;

// save defaults to SaveBytes; the same saver makes both saves, so the byte comparison at the end
// compares like with like.
inline void ExerciseN4(Judge& judge, const std::uint8_t* data, std::size_t size, const N4ArchiverList& archivers,
                       const Saver& save = SaveBytes)
{
    Util::CountedPointer<N4TdoFile> file;
    // A refused load ends the run with no finding; a load that throws anything not the library's
    // is a finding.
    if (!judge.Load([&] { file = LoadBytes(data, size, archivers); }))
        return;
    // Recorded even when some questions are refused; the reload must then refuse the same
    // questions to record alike.
    const std::vector<Value> before = Record(judge, *file);
    std::vector<U8> saved;
    Util::CountedPointer<N4TdoFile> reloaded;
    // Saving and reloading share one Must: an exception from either is a finding and every
    // comparison below is skipped.
    if (!judge.Must("the save and the reload of the saved file", [&] {
            saved = save(*file);
            reloaded = LoadBytes(saved.data(), saved.size(), archivers);
        }))
        return;
    // The reload's questions are judged by the load's rule too, so a question refused only in the
    // reload shows as a difference of values as well.
    const std::string difference = FirstDifference(before, Record(judge, *reloaded));
    judge.Check(difference.empty(), "the reloaded file holds other values", difference);
    std::vector<U8> again;
    // The second save is compared with the first save, not with the input: the first save may
    // renumber and move records, but saving its reload must give those same bytes.
    if (judge.Must("the save of the reloaded file", [&] { again = save(*reloaded); }))
        judge.Check(again == saved, "the reloaded file saves other bytes");
}

// One Judge per input with the default report, so a finding prints and aborts; otherwise the
// answer is 0 whatever happened.
inline int ExerciseN4(const char* harness, const std::uint8_t* data, std::size_t size, const N4ArchiverList& archivers)
{
    Judge judge(harness);
    ExerciseN4(judge, data, size, archivers);
    return 0;
}
} // namespace VelmoFuzz
