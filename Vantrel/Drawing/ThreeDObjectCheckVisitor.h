#pragma once
// Checks the 3D-object tree below a node: reads every value of each node that the node's field
// pane lists (its listing, ThreeDObjectListVisitor, whose reads fail as the pane's would) and
// opens every file the tree names (textures, scaled bitmaps, external and trackside objects),
// each at most once a run. The first failing read leaves the walk as the exception that found
// it. A file that cannot be opened (missing or unreadable) is passed over as the drawing walk
// passes it over: its error goes to the report, once, and the walk checks the rest; so does a
// walk past its budget (FrameBudget), which stops there. A walk that ends normally with an
// empty report means the tree passed.
//
// A number the field pane shows that is not finite (a float the file holds as an infinity or
// NaN, or a value worked out of one) is told in the report (NotFiniteMessage, once for each
// node and row label) and the walk goes on. The numbers are the listing's own, so a field that
// a kind's listing shows is checked with it. Each row of numbers costs a vertex value read; a
// node shared by several paths is read once a run.
//
// An external object met again inside its own walk (a file that names itself, directly or
// round a cycle) fails with CycleMessage and the chain of names; a scaled bitmap in a folder
// whose game has no scaled bitmaps fails with NoScaledBitmapsMessage. Both name the file.
#include <set>
#include <string>
#include <vector>

#include "Papy/Factory/FileFactory.h"
#include "Papy/Factory/MakeFacets.h"
#include "Papy/Model/ThreeDObjectVisitor.h"
#include "Util/CountedPointer.h"
#include "Vantrel/Drawing/BudgetedVisitor.h"
#include "Vantrel/Drawing/DrawingReport.h"
#include "Vantrel/Drawing/ExternalObjectChain.h"

class ThreeDObjectCheckVisitor : public BudgetedVisitor
{
public:
    static constexpr const char* CycleMessage = "External object refers to itself: ";
    static constexpr const char* NoScaledBitmapsMessage = "Scaled bitmap in a folder without scaled bitmaps";
    // "Node 12 has a value that is not a finite number: Position 0", the field named as the
    // field pane labels it.
    static std::string NotFiniteMessage(int nodeId, const std::string& field);

    explicit ThreeDObjectCheckVisitor(const Velmo::Util::CountedPointer<Velmo::Papy::FileFactory>& factory);

    // Forgets the names already checked or failed, the nodes read and the report, so that the
    // next run opens every file and reads every node again.
    void ClearRecords();

    // GetReport: the files passed over, each error once, in the order met.

    // Every node: its listing's values; the kinds below then open the files they name.
    bool Enter(Velmo::Papy::ThreeDObject& node) override;
    void Visit(Velmo::Papy::ThreeDObject& node) override;
    bool EnterTexture(Velmo::Papy::ThreeDObjectTexture& node) override;
    void VisitTexture2(Velmo::Papy::ThreeDObjectTexture2& node) override;
    bool EnterMultipleTextures(Velmo::Papy::ThreeDObjectMultipleTextures& node) override;
    void VisitScaledBitmap(Velmo::Papy::ThreeDObjectScaledBitmap& node) override;
    void VisitExtObject(Velmo::Papy::ThreeDObjectExtObject& node) override;
    void VisitTracksideObject(Velmo::Papy::ThreeDObjectTracksideObject& node) override;

private:
    class ValueSink;

    // Reads the node's listing and tells its numbers that are not finite: false when the budget
    // was spent on them.
    bool CheckValues(Velmo::Papy::ThreeDObject& node);
    void CheckTexture(const std::string& name);

    Velmo::Util::CountedPointer<Velmo::Papy::FileFactory> m_factory;
    Velmo::Util::CountedPointer<Velmo::Papy::MakeMip> m_makeMip;
    Velmo::Util::CountedPointer<Velmo::Papy::MakeSrb> m_makeSrb;
    Velmo::Util::CountedPointer<Velmo::Papy::MakeTdo> m_makeTdo;
    std::set<std::string> m_textures;
    std::set<std::string> m_scaledBitmaps;
    std::set<std::string> m_objects;
    // The names that could not be made, one set per kind of file.
    std::set<std::string> m_failedTextures;
    std::set<std::string> m_failedScaledBitmaps;
    std::set<std::string> m_failedObjects;
    ExternalObjectChain m_chain;
    // The nodes whose values were read this run, by file (0: the walk's own, then each external
    // object walked, in the order met) and id; the file being walked.
    std::vector<std::vector<bool>> m_read;
    int m_file = 0;
};
