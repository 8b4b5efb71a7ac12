// libFuzzer harness of the cost of the panes' rows: the input is not a file but the choices of a
// generator of models as large as about 100 KB of file can describe, whose counts multiply: a
// track naming a few segments up to 25,000 times, each with up to 2,000 cross, floor and wall
// sections (more than the tree's codes can name); a replay of up to 10,000 drivers, 1,000 lap
// tables and 10,000 laps a table; a GPL object of object lists each naming the next up to 12,000
// times (paths grow as the powers of the sharing). The panes' row builders then run as the panes
// run them: the track and replay trees a level at a time (root's children, then the children of
// items the input opens), the lists of the items opened; the 3D tree's first filling, the
// openings of items the input picks, a child-level filling and Find's search, and the field rows
// of the nodes the input picks.
//
// A finding, printed and aborted on (libFuzzer keeps the input as a crash-* file):
//   - a level of the track or replay tree, or one filling of the 3D tree, that makes more items
//     than its bound (32,767 segments; 3 x 255 parts; 255 drivers; 255 x 255 laps; the 3D tree's
//     MaxInsertedItems, or a node's children for a child-level filling);
//   - a step that runs past 1 s (COST_FUZZ_FLOOR) and more than 20 microseconds (COST_FUZZ_UNIT)
//     an item or row made, per thousand counted of what the model holds: work the file's size
//     does not predict;
//   - an assertion that refuses no file (Judge.h): the models are built, and the rows made,
//     under the load's rule.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Papy/GPL/GPLTdoFile.h"
#include "Papy/Model/ThreeDObjectObjectList.h"
#include "Papy/Model/ThreeDObjectPolygon.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Util/Exception.h"
#include "Vantrel/Rows/RpyHint.h"
#include "Vantrel/Rows/RpyListRows.h"
#include "Vantrel/Rows/RpyTreeRows.h"
#include "Vantrel/Rows/TrkHint.h"
#include "Vantrel/Rows/TrkListRows.h"
#include "Vantrel/Rows/TrkTreeRows.h"
#include "Vantrel/Rows/TrkFakes.h"
#include "Vantrel/Visitors/FakeTree.h"
#include "Vantrel/Visitors/ThreeDObjectFindIdVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectListVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectTreeVisitor.h"
#include "Judge.h"

using namespace Velmo;
using namespace VelmoTest;

namespace
{
double Setting(const char* name, double fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atof(value) : fallback;
}

// Runs a step that makes `made` items or rows (what it returns) and judges its time.
template <class Step>
std::size_t Judge(const char* what, std::size_t bound, Step step)
{
    static const double floor = Setting("COST_FUZZ_FLOOR", 1.0);
    static const double unit = Setting("COST_FUZZ_UNIT", 20e-6);
    const auto start = std::chrono::steady_clock::now();
    const std::size_t made = step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (made > bound)
    {
        std::fprintf(stderr, "unbounded rows: %s made %zu, past its bound %zu\n", what, made, bound);
        std::abort();
    }
    if (seconds > floor && seconds > unit * double(made + 1000))
    {
        std::fprintf(stderr, "uncharged work: %s ran %.2f s for %zu made\n", what, seconds, made);
        std::abort();
    }
    return made;
}

void Track(FuzzedDataProvider& in)
{
    FakeTrack track;
    const int kinds = in.ConsumeIntegralInRange(1, 4);
    for (int k = 0; k < kinds; ++k)
    {
        FakeSegment& segment = track.Add(in.ConsumeIntegralInRange(1, 1000));
        segment.Corner = in.ConsumeBool();
        segment.Traces = in.ConsumeIntegralInRange(0, 2000);
        segment.Surfaces = in.ConsumeIntegralInRange(0, 2000);
        segment.Walls = in.ConsumeIntegralInRange(0, 2000);
    }
    track.Count = in.ConsumeIntegralInRange(0, 25000);
    const TrkTreeItem root = TrkTreeRows::Root(&track);
    std::vector<TrkTreeItem> segments;
    Judge("the track tree's segments", std::size_t(TrkHint::MaxSegments), [&] {
        TrkTreeRows::AddChildren(&track, root.Hint, segments);
        return segments.size();
    });
    for (int opened = in.ConsumeIntegralInRange(0, 8); opened > 0 && !segments.empty(); --opened)
    {
        const TrkTreeItem& segment = segments[in.ConsumeIntegralInRange<std::size_t>(0, segments.size() - 1)];
        std::vector<TrkTreeItem> parts;
        Judge("a segment's parts", std::size_t(3 * TrkHint::MaxParts), [&] {
            TrkTreeRows::AddChildren(&track, segment.Hint, parts);
            return parts.size();
        });
        Judge("the rows of a segment and its parts", 10000, [&] {
            std::vector<TrkRow> rows;
            TrkListRows::Add(track, segment.Hint, rows);
            for (const TrkTreeItem& part : parts)
            {
                std::vector<TrkRow> partRows;
                TrkListRows::Add(track, part.Hint, partRows);
                rows.insert(rows.end(), partRows.begin(), partRows.end());
            }
            return rows.size() / (parts.size() + 1);
        });
    }
}

void Replay(FuzzedDataProvider& in)
{
    FakeReplay replay;
    replay.Drivers = in.ConsumeIntegralInRange(0, 10000);
    replay.Tables = in.ConsumeIntegralInRange(0, 1000);
    replay.Laps = in.ConsumeIntegralInRange(-1, 10000);
    std::vector<TrkTreeItem> drivers;
    Judge("the replay tree's drivers", std::size_t(RpyHint::MaxDrivers), [&] {
        RpyTreeRows::AddChildren(&replay, RpyHint::Whole, drivers);
        return drivers.size();
    });
    for (int opened = in.ConsumeIntegralInRange(0, 4); opened > 0 && !drivers.empty(); --opened)
    {
        const TrkTreeItem& driver = drivers[in.ConsumeIntegralInRange<std::size_t>(0, drivers.size() - 1)];
        std::vector<TrkTreeItem> laps;
        Judge("a driver's laps", std::size_t(RpyHint::MaxLapTables) * RpyHint::MaxLaps, [&] {
            RpyTreeRows::AddChildren(&replay, driver.Hint, laps);
            return laps.size();
        });
        Judge("the rows of a driver and of one lap", 10000, [&] {
            std::vector<TrkRow> rows;
            RpyListRows::Add(replay, driver.Hint, rows);
            if (!laps.empty())
                RpyListRows::Add(replay, laps.back().Hint, rows);
            return rows.size();
        });
    }
}

class CountingSink : public ThreeDObjectRowSink
{
public:
    void AddRow(const std::string&, const std::string&) override { ++Rows; }
    std::size_t Rows = 0;
};

void Object(FuzzedDataProvider& in)
{
    using Papy::GPLTdoFile;
    GPLTdoFile file;
    std::vector<GPLTdoFile::Node> nodes;
    GPLTdoFile::Node below = file.CreatePolygon(file.NewId(), {Papy::Vertex(0, 0, 0), Papy::Vertex(1, 0, 0), Papy::Vertex(0, 1, 0)},
                                                Papy::Colour(1, 0, 0, 1), false, {}, false, {}, false, {});
    nodes.push_back(below);
    // Lists of about 100 KB of references at most (4 bytes each).
    std::size_t references = 0;
    for (int levels = in.ConsumeIntegralInRange(1, 40); levels > 0 && references < 25000; --levels)
    {
        const int count = in.ConsumeIntegralInRange(1, 12000);
        references += std::size_t(count);
        std::vector<GPLTdoFile::Node> children(std::size_t(count), below);
        if (in.ConsumeBool())
            children.front() = nodes.front();
        below = file.CreateObjectList(file.NewId(), children);
        nodes.push_back(below);
    }
    file.CreateRoot(GPLTdoFile::RootId, {below});
    file.CreateHandle("top", below);
    FakeTree tree;
    Judge("the 3D tree's first filling", ThreeDObjectTree::MaxInsertedItems, [&] {
        ThreeDObjectTreeVisitor fill(tree, tree.GetRootItem());
        file.GetRoot()->Accept(fill);
        return fill.GetInsertedCount();
    });
    // Items opened down the tree, as the user or Find opens them.
    TreeItem item = tree.GetRootItem();
    for (int opened = in.ConsumeIntegralInRange(0, 12); opened > 0; --opened)
    {
        const std::vector<TreeItem> children = tree.Children(item);
        if (children.empty())
            break;
        item = children[in.ConsumeIntegralInRange<std::size_t>(0, children.size() - 1)];
        const bool childLevel = in.ConsumeBool();
        Judge(childLevel ? "a child-level filling" : "an opening of the 3D tree",
              childLevel ? references + 2 : ThreeDObjectTree::MaxInsertedItems, [&] {
                  ThreeDObjectTreeVisitor fill(tree, item, ThreeDObjectTree::MaxInsertedItems,
                                               childLevel ? ThreeDObjectTreeVisitor::ChildLevels
                                                          : ThreeDObjectTreeVisitor::MaxLevels);
                  file.GetSubObject(tree.Get(item).id)->Accept(fill);
                  return fill.GetInsertedCount();
              });
    }
    Judge("Find's search", nodes.size() + 2, [&] {
        ThreeDObjectFindIdVisitor find(nodes[in.ConsumeIntegralInRange<std::size_t>(0, nodes.size() - 1)]->GetId());
        file.GetRoot()->Accept(find);
        return find.GetPath().size();
    });
    Judge("the field rows of some nodes", 10 * references + 1000, [&] {
        CountingSink sink;
        for (int listed = in.ConsumeIntegralInRange(0, 4); listed > 0; --listed)
        {
            ThreeDObjectListVisitor list(sink);
            nodes[in.ConsumeIntegralInRange<std::size_t>(0, nodes.size() - 1)]->Accept(list);
        }
        return sink.Rows;
    });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // A model the library's builders refuse (the generator's own fault) and a row step that
    // refuses what it meets end the input; any other assertion is a finding (Judge.h).
    VelmoFuzz::Judge judge("PaneRowsCostFuzz");
    judge.Load([&] {
        switch (in.ConsumeIntegralInRange(0, 2))
        {
        case 0:
            Track(in);
            break;
        case 1:
            Replay(in);
            break;
        default:
            Object(in);
            break;
        }
    });
    return 0;
}
