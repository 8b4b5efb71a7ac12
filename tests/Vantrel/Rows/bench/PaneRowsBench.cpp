// The rows the panes make, headless, on the largest files of their kind that about 100 KB can
// make, with the time, the rows made and the process's peak resident memory during each step:
//   - the track window's tree and list on the shared-segment track (trkdocs.py shared: one
//     segment of 255 cross and 255 floor sections named 32,767 times, 133 KB): the tree's first
//     level, the parts of one segment, and the list's rows of the root, of every segment and of
//     every part of one segment;
//   - the replay window's tree and list on a replay of 80 drivers of 255 laps (99 KB);
//   - the 3D-object window's tree and field list on the chain object (tdochain.py, 75 groups of
//     316 references to one group of 317 children, 103 KB): the first filling, the opening of
//     the first group, the filling of every group's children on the way to the last (what Find
//     makes), and the field rows of every node.
// Prints figures; asserts nothing.
//
//   PaneRowsBench
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "FakeTree.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Support/PeakMemory.h"
#include "Support/TempFolder.h"
#include "TrkViewsSamples.h"
#include "Util/Exception.h"
#include "Vantrel/Rows/RpyHint.h"
#include "Vantrel/Rows/RpyListRows.h"
#include "Vantrel/Rows/RpyTreeRows.h"
#include "Vantrel/Rows/TrkHint.h"
#include "Vantrel/Rows/TrkListRows.h"
#include "Vantrel/Rows/TrkTreeRows.h"
#include "Vantrel/Visitors/ThreeDObjectFindIdVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectListVisitor.h"
#include "Vantrel/Visitors/ThreeDObjectTreeVisitor.h"

using namespace VelmoTest;
using namespace Velmo;

namespace
{
// Runs the step once and prints its time, what it made and the process's peak resident memory
// while it ran.
void Step(const char* what, const std::function<std::string()>& step)
{
    TestSupport::PeakMegabytesSinceLastCall();
    const auto start = std::chrono::steady_clock::now();
    const std::string made = step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-58s %9.1f ms  peak %7.1f MB  %s\n", what, ms, TestSupport::PeakMegabytesSinceLastCall(), made.c_str());
}

void Generate(const std::string& command)
{
    const std::string line = std::string(VELMO_PYTHON3) + " " + command;
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error("failed: " + line);
}

class CountingSink : public ThreeDObjectRowSink
{
public:
    void AddRow(const std::string&, const std::string&) override { ++Rows; }
    std::size_t Rows = 0;
};

std::string Count(std::size_t n, const char* what)
{
    return std::to_string(n) + " " + what;
}

void Track(const std::string& path)
{
    auto track = LoadPtfTrack(path);
    std::printf("shared-segment track: %d segments\n", track->GetSegmentCount());
    std::vector<TrkTreeItem> segments;
    Step("track tree: root and its segments", [&] {
        const TrkTreeItem root = TrkTreeRows::Root(track.Get());
        TrkTreeRows::AddChildren(track.Get(), root.Hint, segments);
        return Count(1 + segments.size(), "items");
    });
    std::vector<TrkTreeItem> parts;
    Step("track tree: the parts of the last segment", [&] {
        TrkTreeRows::AddChildren(track.Get(), segments.back().Hint, parts);
        return Count(parts.size(), "items");
    });
    Step("track list: the root's rows", [&] {
        std::vector<TrkRow> rows;
        TrkListRows::Add(*track, TrkHint::Whole, rows);
        return Count(rows.size(), "rows");
    });
    // The list's rows of each item in turn, as selecting each would make them.
    const auto rowsOf = [&](const std::vector<TrkTreeItem>& items) {
        std::size_t count = 0;
        for (const TrkTreeItem& item : items)
        {
            std::vector<TrkRow> rows;
            TrkListRows::Add(*track, item.Hint, rows);
            count += rows.size();
        }
        return Count(count, "rows");
    };
    Step("track list: the rows of every segment in turn", [&] { return rowsOf(segments); });
    Step("track list: the rows of every part of one segment in turn", [&] { return rowsOf(parts); });
}

void Replay(const std::string& path)
{
    auto replay = LoadReplay(path);
    std::printf("replay: %d drivers, %d lap tables\n", replay->GetDriverCount(), replay->GetLapTableCount());
    std::vector<TrkTreeItem> drivers;
    Step("replay tree: root and its drivers", [&] {
        RpyTreeRows::AddChildren(replay.get(), RpyHint::Whole, drivers);
        return Count(1 + drivers.size(), "items");
    });
    std::vector<TrkTreeItem> laps;
    Step("replay tree: the laps of every driver in turn", [&] {
        std::size_t count = 0;
        for (const TrkTreeItem& driver : drivers)
        {
            laps.clear();
            RpyTreeRows::AddChildren(replay.get(), driver.Hint, laps);
            count += laps.size();
        }
        return Count(count, "items");
    });
    Step("replay list: the rows of the root and every driver", [&] {
        std::size_t count = 0;
        std::vector<TrkRow> rows;
        RpyListRows::Add(*replay, RpyHint::Whole, rows);
        for (const TrkTreeItem& driver : drivers)
            RpyListRows::Add(*replay, driver.Hint, rows);
        count = rows.size();
        return Count(count, "rows");
    });
    Step("replay list: the rows of every lap of the last driver", [&] {
        std::vector<TrkRow> rows;
        for (const TrkTreeItem& lap : laps)
            RpyListRows::Add(*replay, lap.Hint, rows);
        return Count(rows.size(), "rows");
    });
}

void Chain(const std::string& path)
{
    const Bytes bytes = ReadBytes(path);
    Util::CountedPointer<Util::BinaryStream> stream(new Util::MemoryStream(bytes, path));
    Util::CountedPointer<Papy::TdoFile> file(new Papy::N4TdoFile(stream, Papy::GetN4TdoArchivers(), nullptr));
    FakeTree tree;
    Step("3D tree: the first filling", [&] {
        ThreeDObjectTreeVisitor fill(tree, tree.GetRootItem());
        file->GetRoot()->Accept(fill);
        return Count(fill.GetInsertedCount(), "items");
    });
    // The first group: the first item with children below "Root".
    TreeItem group = tree.Children(tree.GetRootItem()).at(0);
    while (tree.Children(group).size() == 1)
        group = tree.Children(group).at(0);
    Step("3D tree: opening the first group (bound 100,000)", [&] {
        ThreeDObjectTreeVisitor fill(tree, group);
        file->GetSubObject(tree.Get(group).id)->Accept(fill);
        return Count(fill.GetInsertedCount(), "items") + (fill.IsBudgetSpent() ? ", cut" : "");
    });
    int deepest = -1;
    Step("3D tree: every group's children down the chain (Find)", [&] {
        std::size_t count = 0, levels = 0;
        for (TreeItem item = group; item.IsOk(); ++levels)
        {
            deepest = tree.Get(item).id;
            ThreeDObjectTreeVisitor fill(tree, item, ThreeDObjectTree::MaxInsertedItems, ThreeDObjectTreeVisitor::ChildLevels);
            file->GetSubObject(tree.Get(item).id)->Accept(fill);
            count += fill.GetInsertedCount();
            const std::vector<TreeItem> children = tree.Children(item);
            item = children.size() == 317 ? children.back() : TreeItem();
        }
        return Count(count, "items") + " on " + std::to_string(levels) + " levels";
    });
    Step("3D find: the path to the last group", [&] {
        ThreeDObjectFindIdVisitor find(deepest);
        file->GetRoot()->Accept(find);
        return Count(find.GetPath().size(), "ids on the path");
    });
    Step("3D fields: the rows of every node", [&] {
        CountingSink sink;
        std::size_t nodes = 0;
        // Ids in the file's order, up to a long run of ids not there.
        for (int id = 0, missing = 0; missing < 1000; ++id)
        {
            Papy::TdoFile::Node node;
            try
            {
                node = file->GetSubObject(id);
                missing = 0;
            }
            catch (const Util::Exception&)
            {
                ++missing;
                continue;
            }
            ThreeDObjectListVisitor list(sink);
            node->Accept(list);
            ++nodes;
        }
        return Count(sink.Rows, "rows") + " of " + Count(nodes, "nodes");
    });
    std::printf("3D tree: %zu items held\n", tree.GetInsertedCount() - tree.GetDeletedCount());
}
} // namespace

int main()
{
    try
    {
        VelmoTest::TempFolder folder;
        const std::string source = VELMO_TEST_SOURCE_DIR;
        Generate("\"" + source + "/Vantrel/View/trkdocs.py\" shared \"" + folder.Path() + "\"");
        Generate("\"" + source + "/Vantrel/View/tdochain.py\" \"" + folder.Path("chain.3do") + "\" 74");
        Generate("-c \"import sys; sys.path.insert(0, sys.argv[1]); import trkviews; "
                 "open(sys.argv[2], 'wb').write(trkviews.big_replay(drivers=80, laps=255))\" \"" +
                 source + "/Vantrel/Rows\" \"" + folder.Path("big.rpy") + "\"");
        Track(folder.Path("shared.ptf"));
        Replay(folder.Path("big.rpy"));
        Chain(folder.Path("chain.3do"));
    }
    catch (const Util::Exception& e)
    {
        std::printf("failed: %s\n", e.GetText().c_str());
        return 1;
    }
    catch (const std::exception& e)
    {
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
