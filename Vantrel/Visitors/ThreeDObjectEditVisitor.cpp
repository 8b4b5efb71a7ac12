/*
 * Edits one row of a 3D object node as the listing shows it: the caption is the row's label and
 * m_row its position. The Enter or Visit of the node's kind matches the caption against its
 * editable rows, plain labels by Is and numbered ones such as "Child 3" by ParseIndexed, and opens
 * the editor for that value through ThreeDObjectEditDialogs. The node's setter runs, and
 * m_modified is set, only on OK with a value that differs from the one given; deleting asks OK or
 * Cancel first. A caption that no branch matches shows NotEditableText.
 */
#include "Vantrel/Visitors/ThreeDObjectEditVisitor.h"

#include <climits>
#include <vector>

#include "Papy/Model/Colour.h"
#include "Papy/Model/Normal.h"
#include "Papy/Model/TextureVertex.h"
#include "Papy/Model/ThreeDObjectAnimatedTransform.h"
#include "Papy/Model/ThreeDObjectAppearance.h"
#include "Papy/Model/ThreeDObjectBillboard.h"
#include "Papy/Model/ThreeDObjectClassTexture.h"
#include "Papy/Model/ThreeDObjectDistanceSplitter.h"
#include "Papy/Model/ThreeDObjectExtObject.h"
#include "Papy/Model/ThreeDObjectGroup.h"
#include "Papy/Model/ThreeDObjectHandle.h"
#include "Papy/Model/ThreeDObjectMultipleTextures.h"
#include "Papy/Model/ThreeDObjectNumberList.h"
#include "Papy/Model/ThreeDObjectObjectList.h"
#include "Papy/Model/ThreeDObjectObjectLocator.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2.h"
#include "Papy/Model/ThreeDObjectPlaneOrder2CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3.h"
#include "Papy/Model/ThreeDObjectPlaneOrder3CullFront.h"
#include "Papy/Model/ThreeDObjectPlaneOrder4CullFrontBack.h"
#include "Papy/Model/ThreeDObjectPolygon.h"
#include "Papy/Model/ThreeDObjectStateSwitch.h"
#include "Papy/Model/ThreeDObjectTexture.h"
#include "Papy/Model/ThreeDObjectTexture2.h"
#include "Papy/Model/ThreeDObjectTransform.h"
#include "Papy/Model/ThreeDObjectTransformation.h"
#include "Papy/Model/ThreeDObjectTriangleFan.h"
#include "Papy/Model/ThreeDObjectTriangleStrip.h"
#include "Papy/Model/ThreeDObjectTriangles.h"
#include "Papy/Model/ThreeDObjectTsoReference.h"
#include "Papy/Model/ThreeDObjectVertices.h"
#include "Papy/Model/Vertex.h"
#include "Util/Angles.h"
#include "Util/Exception.h"
#include "Vantrel/Visitors/ThreeDObjectEditDialogs.h"
#include "Vantrel/Visitors/ThreeDObjectListVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectRowSink.h"
#include "Vantrel/Text/ValueParse.h"

using namespace Velmo;
using namespace Velmo::Papy;

namespace
{
// "<prefix> <digits>" as the whole label, the number within int.
bool ParseIndexed(const std::string& label, const char* prefix, int& index)
{
    // The label must be the prefix, one space and at least one digit, nothing else: with prefix
    // "Child", "Child 12" gives 12 and "Child 007" gives 7, while "Child " and "Child 1a" fail, as
    // does "Vertex Index 3" for prefix "Vertex".
    const std::string_view text(label);
    const std::string_view head(prefix);
    if (text.size() < head.size() + 2 || text.substr(0, head.size()) != head || text[head.size()] != ' ')
        return false;
    long long value = 0;
    for (std::size_t k = head.size() + 1; k < text.size(); ++k)
    {
        if (text[k] < '0' || text[k] > '9')
            return false;
        value = value * 10 + (text[k] - '0');
        // Checked after each digit, while value is at most INT_MAX before the next step, so the
        // long long never overflows; "Child 2147483648" is refused.
        if (value > INT_MAX)
            return false;
    }
    index = int(value);
    return true;
}

// How the files of each kind store the numbers its rows edit, one line per kind. The GPL kinds
// (transformation, distance splitter) keep their reals as singles, which the read-only N2
// objects of the same kinds hold in their length unit; the N4 kinds keep theirs as doubles, but
// for the states of an animated transform, which are singles. A number list's numbers are
// 32-bit words, shown unsigned.
struct Storage
{
    static constexpr StoredNumber Transformation = StoredNumber::Single;
    static constexpr StoredNumber DistanceSplitter = StoredNumber::Single;
    static constexpr StoredNumber Transform = StoredNumber::Double;
    static constexpr StoredNumber AnimatedTransform = StoredNumber::Double;
    static constexpr StoredNumber AnimatedState = StoredNumber::Single;
    static constexpr StoredNumber Billboard = StoredNumber::Double;
    static constexpr StoredNumber TsoReference = StoredNumber::Double;
    static constexpr StoredNumber StateSwitch = StoredNumber::Double;
    static constexpr StoredNumber Vertices = StoredNumber::Double;
    static constexpr StoredNumber Number = StoredNumber::Unsigned32;
};

// The labels of a listing, to find the group a row belongs to.
class LabelCollector : public ThreeDObjectRowSink
{
public:
    // Keeps only the labels, in the order the listing gives them, so StateOfRow can look up a row
    // by its number; the values are dropped.
    void AddRow(const std::string& label, const std::string&) override { labels.push_back(label); }
    std::vector<std::string> labels;
};

} // namespace

// The caption is both the label matched against each kind's rows and the name the dialogs show.
ThreeDObjectEditVisitor::ThreeDObjectEditVisitor(int row, const std::string& caption, ThreeDObjectEditDialogs& dialogs)
    : m_row(row), m_caption(caption), m_dialogs(dialogs)
{
}

bool ThreeDObjectEditVisitor::IsIndexed(const char* prefix, int& index) const
{
    return ParseIndexed(m_caption, prefix, index);
}

void ThreeDObjectEditVisitor::CheckIndex(int index, int count)
{
    // An index parsed from a label must name an item the node holds, 0 to count - 1; the editors
    // below read and write at it without checking again.
    VELMO_ASSERT(index >= 0 && index < count);
}

// ---- The editors -----------------------------------------------------------------------------

void ThreeDObjectEditVisitor::EditFloat(double value, StoredNumber stored, const std::function<void(double)>& write)
{
    // Keeps the value shown so that an OK with nothing changed writes nothing; the comparison is
    // exact, so any change of the double counts.
    const double given = value;
    if (!m_dialogs.EditFloat(m_caption, value, stored) || value == given)
        return;
    // Only here, after OK and a real change, does the node get the new value and the edit count as
    // a modification.
    write(value);
    m_modified = true;
}

// Shows a radian value in degrees: a node holding pi/2 shows 90, an OK on 90 writes nothing, and
// 45 writes pi/4.
void ThreeDObjectEditVisitor::EditRadians(double radians, StoredNumber stored,
                                          const std::function<void(double)>& write)
{
    // Degrees that come back as they were shown write nothing: the radians stay to the last bit,
    // which the conversion there and back need not. The degrees keep to the storage's range,
    // so that the radians, smaller, do too.
    EditFloat(Util::RadiansToDegrees(radians), stored,
              [&](double degrees) { write(Util::DegreesToRadians(degrees)); });
}

void ThreeDObjectEditVisitor::EditInt(std::int64_t value, std::int64_t minimum, std::int64_t maximum,
                                      const std::function<void(std::int64_t)>& write)
{
    const std::int64_t given = value;
    // Cancel, or OK on the value given, leaves the node alone; the dialog has been told the range,
    // minimum to maximum inclusive.
    if (!m_dialogs.EditInt(m_caption, value, minimum, maximum) || value == given)
        return;
    // The dialog accepts nothing else; a value outside would reach the node unchecked.
    VELMO_ASSERT(value >= minimum && value <= maximum);
    write(value);
    m_modified = true;
}

void ThreeDObjectEditVisitor::EditStored(std::int64_t value, StoredNumber stored,
                                         const std::function<void(std::int64_t)>& write)
{
    // The bounds are the whole range of the storage, so the dialog refuses a number the file
    // cannot store.
    EditInt(value, StoredNumbers::Minimum(stored), StoredNumbers::Maximum(stored), write);
}

void ThreeDObjectEditVisitor::EditString(const std::string& value, int maxLength,
                                         const std::function<void(const std::string&)>& write)
{
    std::string text = value;
    // The text compared with the node's value is the one the dialog returns; a text left alone
    // comes back unchanged and writes nothing.
    if (!m_dialogs.EditString(m_caption, text, maxLength) || text == value)
        return;
    // An edited text stops at its length.
    write(ValueParse::CutToLength(text, maxLength));
    m_modified = true;
}

void ThreeDObjectEditVisitor::EditBool(bool value, const std::function<void(bool)>& write)
{
    const bool given = value;
    if (!m_dialogs.EditBool(m_caption, value) || value == given)
        return;
    write(value);
    m_modified = true;
}

void ThreeDObjectEditVisitor::EditVertex(double x, double y, double z, bool noZ, StoredNumber stored,
                                         const std::function<void(double, double, double)>& write)
{
    // With noZ the z that comes back is ignored in the comparison and the write passes the given
    // z, so a change of z alone writes nothing.
    const double givenX = x, givenY = y, givenZ = z;
    if (!m_dialogs.EditVertex(m_caption, x, y, z, noZ, stored) || (x == givenX && y == givenY && (noZ || z == givenZ)))
        return;
    write(x, y, noZ ? givenZ : z);
    m_modified = true;
}

void ThreeDObjectEditVisitor::EditColour(const Colour& value, const std::function<void(const Colour&)>& write)
{
    // Works on a copy, so Cancel leaves the node's colour untouched; Colour's equality decides
    // whether OK changed anything.
    Colour colour = value;
    if (!m_dialogs.EditColour(m_caption, colour) || colour == value)
        return;
    write(colour);
    m_modified = true;
}

void ThreeDObjectEditVisitor::Delete(const std::function<void()>& remove)
{
    // Asks DeleteChildText with OK and Cancel; on Cancel nothing is removed and m_modified stays
    // as it was.
    if (!m_dialogs.AskOkCancel(DeleteChildText))
        return;
    remove();
    m_modified = true;
}

void ThreeDObjectEditVisitor::NotEditable()
{
    // Only a message: nothing is written and m_modified is left as it was.
    m_dialogs.ShowMessage(NotEditableText);
}

// ---- Finding the row -------------------------------------------------------------------------

bool ThreeDObjectEditVisitor::EditIndexed(const char* prefix, int count, const std::function<void(int)>& edit)
{
    // True once the caption has the prefix, even if the edit is cancelled, so callers chain kinds
    // of rows with && and show NotEditable only when no prefix matched.
    int i;
    if (!IsIndexed(prefix, i))
        return false;
    CheckIndex(i, count);
    edit(i);
    return true;
}

bool ThreeDObjectEditVisitor::DeleteIndexed(const char* prefix, int count, const std::function<void(int)>& remove)
{
    // The deletion of an indexed item: the index is checked against count before the question is
    // asked.
    return EditIndexed(prefix, count, [&](int i) { Delete([&] { remove(i); }); });
}

bool ThreeDObjectEditVisitor::DeleteSlot(const char* label, const std::function<void()>& clear)
{
    // For a named child slot such as "Far Child": the slot's clear runs only after OK.
    if (!Is(label))
        return false;
    Delete(clear);
    return true;
}

void ThreeDObjectEditVisitor::SoleRow(const char* label, const std::function<void()>& edit)
{
    // For kinds with a single editable row: any other caption shows the not-editable message.
    if (Is(label))
        edit();
    else
        NotEditable();
}

template <class Field, std::size_t N>
const Field* ThreeDObjectEditVisitor::Find(const Field (&fields)[N]) const
{
    // The first field whose label is the caption; null when none is, and the caller then tries its
    // next kind of row.
    for (const Field& field : fields)
        if (Is(field.label))
            return &field;
    return nullptr;
}

template <class Node, class... Index>
void ThreeDObjectEditVisitor::EditField(Node& node, const FloatField<Node, Index...>& field, Index... index)
{
    // The extra arguments (a state's index for the animated states, none elsewhere) come before
    // the value in both the getter and the setter.
    const auto write = [&](double value) { (node.*field.set)(index..., value); };
    if (field.radians)
        EditRadians((node.*field.get)(index...), field.stored, write);
    else
        EditFloat((node.*field.get)(index...), field.stored, write);
}

template <class Node, std::size_t N>
bool ThreeDObjectEditVisitor::EditFields(Node& node, const FloatField<Node> (&fields)[N])
{
    // True when the caption named one of the fields, even if the dialog was then cancelled.
    const FloatField<Node>* field = Find(fields);
    if (field == nullptr)
        return false;
    EditField(node, *field);
    return true;
}

// ---- Shared rows -----------------------------------------------------------------------------

template <class Node>
bool ThreeDObjectEditVisitor::Translation(Node& node, StoredNumber stored)
{
    // Built at each call, since the storage comes from the kind; the labels are the same for every
    // kind with a translation.
    const FloatField<Node> fields[] = {
        {"X Translation", &Node::GetXTranslation, &Node::SetXTranslation, false, stored},
        {"Y Translation", &Node::GetYTranslation, &Node::SetYTranslation, false, stored},
        {"Z Translation", &Node::GetZTranslation, &Node::SetZTranslation, false, stored},
    };
    return EditFields(node, fields);
}

template <class Node>
bool ThreeDObjectEditVisitor::Rotation(Node& node, bool radians, StoredNumber stored)
{
    // radians is true for the kinds that hold their rotations in radians, shown in degrees; the
    // transformation holds degrees and passes false.
    const FloatField<Node> fields[] = {
        {"X Rotation", &Node::GetXRotation, &Node::SetXRotation, radians, stored},
        {"Y Rotation", &Node::GetYRotation, &Node::SetYRotation, radians, stored},
        {"Z Rotation", &Node::GetZRotation, &Node::SetZRotation, radians, stored},
    };
    return EditFields(node, fields);
}

template <class Node>
void ThreeDObjectEditVisitor::TriangleRun(Node& node)
{
    // The range 0 to INT_MAX makes the int conversion of the accepted value exact.
    if (!EditIndexed("Vertex Index", node.GetIndexCount(), [&](int i) {
            EditInt(node.GetIndex(i), 0, INT_MAX, [&](std::int64_t value) { node.SetIndex(i, int(value)); });
        }))
        NotEditable();
}

template <class Node>
void ThreeDObjectEditVisitor::TextureFile(Node& node)
{
    // Texture and class texture names get the file-name length, unlike Texture2 below, whose names
    // carry their extension and get a name's length.
    SoleRow("MIP", [&] {
        EditString(node.GetTextureName(), FileNameLength, [&](const std::string& name) { node.SetTextureName(name); });
    });
}

template <class Node>
void ThreeDObjectEditVisitor::Children(Node& node)
{
    // Child i rows can only be deleted, after OK; any other row of a group or object list is not
    // editable.
    if (!DeleteIndexed("Child", node.GetChildCount(), [&](int i) { node.RemoveChild(i); }))
        NotEditable();
}

// ---- Kinds without fields --------------------------------------------------------------------

bool ThreeDObjectEditVisitor::Enter(ThreeDObject&)
{
    // For a node handled by the generic Enter nothing is editable; like every Enter here it
    // returns false.
    NotEditable();
    return false;
}

void ThreeDObjectEditVisitor::Visit(ThreeDObject&)
{
    NotEditable();
}

// ---- Transforms ------------------------------------------------------------------------------

int ThreeDObjectEditVisitor::StateOfRow(ThreeDObjectAnimatedTransform& node) const
{
    // Lists the node again with the listing's own visitor, so the labels line up with the rows the
    // user saw.
    LabelCollector rows;
    ThreeDObjectListVisitor list(rows);
    node.Accept(list);
    // When m_row lies outside the listing or its label is not the caption, the row is read as one
    // of the node's own rows.
    if (m_row < 0 || std::size_t(m_row) >= rows.labels.size() || rows.labels[std::size_t(m_row)] != m_caption)
        return -1;
    // Walks up from the row itself to the nearest "State i" label: rows "State 1", "X
    // Translation", "Y Translation" with m_row on the last give 1.
    for (int r = m_row; r >= 0; --r)
    {
        int state;
        if (ParseIndexed(rows.labels[std::size_t(r)], "State", state))
            return state;
    }
    return -1;
}

bool ThreeDObjectEditVisitor::EnterAnimatedTransform(ThreeDObjectAnimatedTransform& node)
{
    const int state = StateOfRow(node);
    if (state < 0)
    {
        // No state above the row: the node's own translation and rotation, held as doubles,
        // rotations in radians.
        if (!Translation(node, Storage::AnimatedTransform) && !Rotation(node, true, Storage::AnimatedTransform))
            NotEditable();
        return false;
    }
    // The rows under "State" i show that state's own translation and rotation.
    typedef ThreeDObjectAnimatedTransform Node;
    // Each state's values are singles, unlike the node's own doubles.
    constexpr StoredNumber s = Storage::AnimatedState;
    // Fields taking the state's index before the value, which EditField passes through; the
    // rotations are radians, edited in degrees.
    static const FloatField<Node, int> fields[] = {
        {"X Translation", &Node::GetStateXTranslation, &Node::SetStateXTranslation, false, s},
        {"Y Translation", &Node::GetStateYTranslation, &Node::SetStateYTranslation, false, s},
        {"Z Translation", &Node::GetStateZTranslation, &Node::SetStateZTranslation, false, s},
        {"X Rotation", &Node::GetStateXRotation, &Node::SetStateXRotation, true, s},
        {"Y Rotation", &Node::GetStateYRotation, &Node::SetStateYRotation, true, s},
        {"Z Rotation", &Node::GetStateZRotation, &Node::SetStateZRotation, true, s},
    };
    if (const FloatField<Node, int>* field = Find(fields))
    {
        // The state comes from a label above the row, so it is checked against the node's states
        // before any read.
        CheckIndex(state, node.GetStateCount());
        EditField(node, *field, state);
    }
    else
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterBillboard(ThreeDObjectBillboard& node)
{
    typedef ThreeDObjectBillboard Node;
    constexpr StoredNumber s = Storage::Billboard;
    // A billboard's rows are its translation and the three components of its rotation axis, all
    // doubles.
    static const FloatField<Node> axes[] = {
        {"Rotation Axis X", &Node::GetRotationAxisX, &Node::SetRotationAxisX, false, s},
        {"Rotation Axis Y", &Node::GetRotationAxisY, &Node::SetRotationAxisY, false, s},
        {"Rotation Axis Z", &Node::GetRotationAxisZ, &Node::SetRotationAxisZ, false, s},
    };
    if (!Translation(node, s) && !EditFields(node, axes))
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterTransform(ThreeDObjectTransform& node)
{
    if (!Translation(node, Storage::Transform) && !Rotation(node, true, Storage::Transform))
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterTransformation(ThreeDObjectTransformation& node)
{
    // The rotations are held, listed and edited in degrees.
    constexpr StoredNumber s = Storage::Transformation;
    // A matched translation or rotation row ends here, even when cancelled; only then is "Scale"
    // tried, and any other row shows the message.
    if (Translation(node, s) || Rotation(node, false, s))
        return false;
    SoleRow("Scale", [&] { EditFloat(node.GetScale(), s, [&](double value) { node.SetScale(value); }); });
    return false;
}

bool ThreeDObjectEditVisitor::EnterTsoReference(ThreeDObjectTsoReference& node)
{
    // Translation, then the wind direction switch, then rotation in radians; the first matching
    // label is the one edited.
    if (Translation(node, Storage::TsoReference))
        return false;
    if (Is("Use Wind Direction"))
        EditBool(node.UsesWindDirection(), [&](bool value) { node.SetUsesWindDirection(value); });
    else if (!Rotation(node, true, Storage::TsoReference))
        NotEditable();
    return false;
}

// ---- Names and texture files -----------------------------------------------------------------

bool ThreeDObjectEditVisitor::EnterAppearance(ThreeDObjectAppearance& node)
{
    SoleRow("Name", [&] {
        EditString(node.GetName(), NameLength, [&](const std::string& name) { node.SetName(name); });
    });
    return false;
}

bool ThreeDObjectEditVisitor::EnterHandle(ThreeDObjectHandle& node)
{
    SoleRow("Name", [&] {
        EditString(node.GetName(), NameLength, [&](const std::string& name) {
            // Reads the name back from the node after setting it, so m_newName is what the node
            // holds; m_nameChanged marks that it changed.
            node.SetName(name);
            m_nameChanged = true;
            m_newName = node.GetName();
        });
    });
    return false;
}

bool ThreeDObjectEditVisitor::EnterClassTexture(ThreeDObjectClassTexture& node)
{
    TextureFile(node);
    return false;
}

bool ThreeDObjectEditVisitor::EnterTexture(ThreeDObjectTexture& node)
{
    TextureFile(node);
    return false;
}

void ThreeDObjectEditVisitor::VisitTexture2(ThreeDObjectTexture2& node)
{
    // The file names of this kind carry their extension ("grass.mip"): a name's length.
    SoleRow("MIP", [&] {
        EditString(node.GetFileName(), NameLength, [&](const std::string& name) { node.SetFileName(name); });
    });
}

void ThreeDObjectEditVisitor::VisitExtObject(ThreeDObjectExtObject& node)
{
    // An external object's sole row, "3DO", holds a file name, up to FileNameLength characters.
    SoleRow("3DO", [&] {
        EditString(node.GetObjectName(), FileNameLength, [&](const std::string& name) { node.SetObjectName(name); });
    });
}

bool ThreeDObjectEditVisitor::EnterMultipleTextures(ThreeDObjectMultipleTextures& node)
{
    // The count row is matched by its whole label first; with a count of 3, "MIP 0" to "MIP 2"
    // edit names and "MIP 3" fails CheckIndex.
    if (Is("MIP Count"))
        EditInt(node.GetTextureCount(), 0, MaxCount, [&](std::int64_t count) { node.SetTextureCount(int(count)); });
    else if (!EditIndexed("MIP", node.GetTextureCount(), [&](int i) {
                 EditString(node.GetTextureName(i), NameLength,
                            [&](const std::string& name) { node.SetTextureName(i, name); });
             }))
        NotEditable();
    return false;
}

// ---- Numbers, states and indices -------------------------------------------------------------

void ThreeDObjectEditVisitor::VisitNumberList(ThreeDObjectNumberList& node)
{
    // Count from 0 to MaxCount, then each number as an unsigned 32-bit word within the storage's
    // range.
    if (Is("Count"))
        EditInt(node.GetNumberCount(), 0, MaxCount, [&](std::int64_t count) { node.SetNumberCount(int(count)); });
    else if (!EditIndexed("Number", node.GetNumberCount(), [&](int i) {
                 // Read as a 64-bit integer, so every unsigned 32-bit word fits; the accepted
                 // value goes back through U32.
                 EditStored(node.GetNumber(i), Storage::Number,
                            [&](std::int64_t value) { node.SetNumber(i, U32(value)); });
             }))
        NotEditable();
}

bool ThreeDObjectEditVisitor::EnterStateSwitch(ThreeDObjectStateSwitch& node)
{
    // One state more than children: the upper end of the last child's range.
    if (!EditIndexed("State", node.GetChildCount() + 1,
                     [&](int i) {
                         EditFloat(node.GetStateValue(i), Storage::StateSwitch,
                                   [&](double value) { node.SetStateValue(i, value); });
                     }) &&
        !DeleteIndexed("Child", node.GetChildCount(), [&](int i) { node.RemoveChild(i); }))
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterDistanceSplitter(ThreeDObjectDistanceSplitter& node)
{
    // One split distance per child, held as singles; children are deleted through DeleteChild.
    if (!EditIndexed("Split Distance", node.GetChildCount(),
                     [&](int i) {
                         EditFloat(node.GetSplitDistance(i), Storage::DistanceSplitter,
                                   [&](double value) { node.SetSplitDistance(i, value); });
                     }) &&
        !DeleteIndexed("Child", node.GetChildCount(), [&](int i) { node.DeleteChild(i); }))
        NotEditable();
    return false;
}

void ThreeDObjectEditVisitor::VisitTriangles(ThreeDObjectTriangles& node)
{
    // An index beyond int shows as a negative number, which the editor refuses until corrected.
    if (!EditIndexed("Vertex Index", node.GetIndexCount(), [&](int i) {
            // Written back as unsigned; the range 0 to INT_MAX keeps it in the lower half of the
            // word.
            EditInt(S32(node.GetIndex(i)), 0, INT_MAX, [&](std::int64_t value) { node.SetIndex(i, U32(value)); });
        }))
        NotEditable();
}

bool ThreeDObjectEditVisitor::EnterTriangleFan(ThreeDObjectTriangleFan& node)
{
    // Fans and strips share TriangleRun: their indices are ints, read and written without
    // conversion.
    TriangleRun(node);
    return false;
}

bool ThreeDObjectEditVisitor::EnterTriangleStrip(ThreeDObjectTriangleStrip& node)
{
    TriangleRun(node);
    return false;
}

// ---- Geometry --------------------------------------------------------------------------------

void ThreeDObjectEditVisitor::VisitPolygon(ThreeDObjectPolygon& node)
{
    // One shade per vertex: "Shade i" takes i below the vertex count.
    if (!EditIndexed("Shade", node.GetVertexCount(), [&](int i) {
            EditColour(node.GetShade(i), [&](const Colour& shade) { node.SetShade(i, shade); });
        }))
        NotEditable();
}

void ThreeDObjectEditVisitor::VisitVertices(ThreeDObjectVertices& node)
{
    // One count bounds all four kinds of row: vertices, normals, texture and specular texture
    // vertices.
    const int count = node.GetVertexCount();
    // A point and a direction edit x, y and z; a texture vertex u and v, with z greyed out.
    const auto point = [&](const auto& p, const std::function<void(double, double, double)>& write) {
        EditVertex(p.GetX(), p.GetY(), p.GetZ(), false, Storage::Vertices, write);
    };
    const auto texture = [&](const TextureVertex& t, const std::function<void(const TextureVertex&)>& write) {
        // Given z 0.0 with noZ: the dialog shows it fixed and the write drops the third value,
        // building a TextureVertex of u and v.
        EditVertex(t.GetU(), t.GetV(), 0.0, true, Storage::Vertices,
                   [&](double u, double v, double) { write(TextureVertex(u, v)); });
    };
    const auto vertex = [&](int i) {
        point(node.GetVertex(i), [&](double x, double y, double z) { node.SetVertex(i, Vertex(x, y, z)); });
    };
    const auto normal = [&](int i) {
        point(node.GetNormal(i), [&](double x, double y, double z) { node.SetNormal(i, Normal(x, y, z)); });
    };
    const auto textureVertex = [&](int i) {
        texture(node.GetTextureVertex(i), [&](const TextureVertex& t) { node.SetTextureVertex(i, t); });
    };
    const auto specular = [&](int i) {
        texture(node.GetSpecularTextureVertex(i), [&](const TextureVertex& t) { node.SetSpecularTextureVertex(i, t); });
    };
    // The prefixes are whole-label matches, so "Texture Vertex 2" never passes as a "Vertex" row;
    // the order of the tries does not matter.
    if (!EditIndexed("Vertex", count, vertex) && !EditIndexed("Normal", count, normal) &&
        !EditIndexed("Texture Vertex", count, textureVertex) &&
        !EditIndexed("Specular Highlight Texture Vertex", count, specular))
        NotEditable();
}

// ---- Children --------------------------------------------------------------------------------

bool ThreeDObjectEditVisitor::EnterGroup(ThreeDObjectGroup& node)
{
    Children(node);
    return false;
}

bool ThreeDObjectEditVisitor::EnterObjectList(ThreeDObjectObjectList& node)
{
    Children(node);
    return false;
}

bool ThreeDObjectEditVisitor::EnterObjectLocator(ThreeDObjectObjectLocator& node)
{
    // An object locator lists "Object i" rows, each deleted after OK through DeleteObject.
    if (!DeleteIndexed("Object", node.GetObjectCount(), [&](int i) { node.DeleteObject(i); }))
        NotEditable();
    return false;
}

// Each named slot clears after OK; the first label that matches is the one acted on, and the bool
// argument is not used.
bool ThreeDObjectEditVisitor::EnterPlaneOrder2(ThreeDObjectPlaneOrder2& node, bool&)
{
    if (!DeleteSlot("Far Child", [&] { node.ClearFarChild(); }) &&
        !DeleteSlot("Near Child", [&] { node.ClearNearChild(); }))
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterPlaneOrder2CullFrontBack(ThreeDObjectPlaneOrder2CullFrontBack& node, bool&)
{
    // Front and back slots, cleared the same way.
    if (!DeleteSlot("Front Child", [&] { node.ClearFrontChild(); }) &&
        !DeleteSlot("Back Child", [&] { node.ClearBackChild(); }))
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterPlaneOrder3(ThreeDObjectPlaneOrder3& node, bool&)
{
    // Far, middle and near slots.
    if (!DeleteSlot("Far Child", [&] { node.ClearFarChild(); }) &&
        !DeleteSlot("Middle Child", [&] { node.ClearMiddleChild(); }) &&
        !DeleteSlot("Near Child", [&] { node.ClearNearChild(); }))
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterPlaneOrder3CullFront(ThreeDObjectPlaneOrder3CullFront& node, bool&)
{
    // Far, front and near slots, each cleared after OK.
    if (!DeleteSlot("Far Child", [&] { node.ClearFarChild(); }) &&
        !DeleteSlot("Front Child", [&] { node.ClearFrontChild(); }) &&
        !DeleteSlot("Near Child", [&] { node.ClearNearChild(); }))
        NotEditable();
    return false;
}

bool ThreeDObjectEditVisitor::EnterPlaneOrder4CullFrontBack(ThreeDObjectPlaneOrder4CullFrontBack& node, bool&)
{
    // Four slots, tried in the listed order; each matches its whole label, so only one can match.
    if (!DeleteSlot("Far Child", [&] { node.ClearFarChild(); }) &&
        !DeleteSlot("Back Child", [&] { node.ClearBackChild(); }) &&
        !DeleteSlot("Front Child", [&] { node.ClearFrontChild(); }) &&
        !DeleteSlot("Near Child", [&] { node.ClearNearChild(); }))
        NotEditable();
    return false;
}
