#include "Vantrel/Drawing/ThreeDObjectCheckVisitor.h"

#include <algorithm>

#include "Papy/Bitmap/MipFile.h"
#include "Papy/Bitmap/SrbFile.h"
#include "Papy/Model/TdoFile.h"
#include "Papy/Model/ThreeDObjectExtObject.h"
#include "Papy/Model/ThreeDObjectMultipleTextures.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/ThreeDObjectScaledBitmap.h"
#include "Papy/Model/ThreeDObjectTexture.h"
#include "Papy/Model/ThreeDObjectTexture2.h"
#include "Papy/Model/ThreeDObjectTracksideObject.h"
#include "Papy/Model/ThreeDObjectWalk.h"
#include "Util/Exception.h"
#include "Vantrel/Drawing/FileErrors.h"
#include "Vantrel/Visitors/ThreeDObjectListVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectRowSink.h"

using namespace Velmo::Papy;
using Velmo::Util::CountedPointer;

// The check's side of a node's listing: the texts are not read; each value of numbers is charged
// and tested.
class ThreeDObjectCheckVisitor::ValueSink : public ThreeDObjectRowSink
{
public:
    // Thrown out of the listing once the budget is spent.
    struct Spent
    {
    };

    ValueSink(ThreeDObjectCheckVisitor& check, int nodeId) : m_check(check), m_nodeId(nodeId) {}

    void AddRow(const std::string&, const std::string&) override {}
    void AddValue(const char* label, int index, const ThreeDObjectRowValue& value) override
    {
        if (!value.HasNumbers())
            return;
        if (!m_check.Spend(FrameBudget::Vertices, 1))
            throw Spent();
        if (!value.IsFinite())
            m_check.GetReport().Add(NotFiniteMessage(m_nodeId, Label(label, index)));
    }

private:
    ThreeDObjectCheckVisitor& m_check;
    int m_nodeId;
};

std::string ThreeDObjectCheckVisitor::NotFiniteMessage(int nodeId, const std::string& field)
{
    return "Node " + std::to_string(nodeId) + " has a value that is not a finite number: " + field;
}

bool ThreeDObjectCheckVisitor::CheckValues(ThreeDObject& node)
{
    // A node met again on another path has the values it had: it is read once a run (once its
    // reads succeeded, so that a failing one fails again on the next walk). Nodes of no id of
    // the file's own (roots, handles) are read at each visit; they hold few values.
    const int id = node.GetId();
    std::vector<bool>* read = nullptr;
    if (id >= 0)
    {
        if (m_read.size() <= std::size_t(m_file))
            m_read.resize(std::size_t(m_file) + 1);
        read = &m_read[std::size_t(m_file)];
        // Ids are numbered within a file from 0 (GPL: the record's offset): the flags grow with
        // the file.
        if (read->size() <= std::size_t(id))
            read->resize(std::max(std::size_t(id) + 1, 2 * read->size()));
        if ((*read)[std::size_t(id)])
            return true;
    }
    ValueSink sink(*this, id);
    ThreeDObjectListVisitor listing(sink);
    try
    {
        // The listing lists the node alone: it enters no child.
        node.Accept(listing);
    }
    catch (const ValueSink::Spent&)
    {
        return false;
    }
    if (read != nullptr)
        (*read)[std::size_t(id)] = true;
    return true;
}

ThreeDObjectCheckVisitor::ThreeDObjectCheckVisitor(const CountedPointer<FileFactory>& factory)
    : BudgetedVisitor(DrawingMessages::CheckedInPart()), m_factory(factory)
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
    m_read.clear();
    m_file = 0;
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

bool ThreeDObjectCheckVisitor::Enter(ThreeDObject& node)
{
    return CheckValues(node);
}

void ThreeDObjectCheckVisitor::Visit(ThreeDObject& node)
{
    CheckValues(node);
}

bool ThreeDObjectCheckVisitor::EnterTexture(ThreeDObjectTexture& node)
{
    if (!CheckValues(node))
        return false;
    if (Spend(FrameBudget::Names, 1))
        CheckTexture(node.GetTextureName());
    return true;
}

void ThreeDObjectCheckVisitor::VisitTexture2(ThreeDObjectTexture2& node)
{
    if (CheckValues(node) && Spend(FrameBudget::Names, 1))
        CheckTexture(node.GetFileName());
}

bool ThreeDObjectCheckVisitor::EnterMultipleTextures(ThreeDObjectMultipleTextures& node)
{
    const int count = node.GetTextureCount();
    if (!CheckValues(node) || !Spend(FrameBudget::Names, count))
        return false;
    for (int i = 0; i < count; ++i)
        CheckTexture(node.GetTextureName(i));
    return true;
}

void ThreeDObjectCheckVisitor::VisitScaledBitmap(ThreeDObjectScaledBitmap& node)
{
    if (!CheckValues(node))
        return;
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
    if (!CheckValues(node))
        return;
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
            int& file;
            const int outer;
            ~Scope()
            {
                chain.Leave();
                file = outer;
            }
        };
        m_chain.Enter(name, object.Get());
        Scope scope{m_chain, m_file, m_file};
        // Each object is walked once a run (or fails as a cycle): its nodes are numbered apart.
        m_read.resize(std::max(m_read.size(), std::size_t(m_file) + 1));
        m_file = int(m_read.size());
        m_read.emplace_back();
        ThreeDObjectWalk::Descend(*this, root);
    }
    m_objects.insert(name);
}

void ThreeDObjectCheckVisitor::VisitTracksideObject(ThreeDObjectTracksideObject& node)
{
    if (!CheckValues(node))
        return;
    const std::string name = node.GetObjectName();
    if (m_objects.contains(name))
        return;
    CountedPointer<TdoFile> object;
    if (MakeOnce(*m_makeTdo, object, name, m_failedObjects, GetReport()))
        m_objects.insert(name);
}
