// The tree panes of tracks and replays within their bounds: a track of more segments than the
// tree's codes can name (a GPL track of 32,768 straights made by trk.py) lists the first 32,767
// and says so in its notice bar; every way of opening many items at once (*, the control's own
// expand-all) on the shared-segment track and on a replay of many laps (trkdocs.py) stops at the
// tree's bound and says so; a driver of 255 lap tables of 255 laps opens to its tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/uiaction.h>

#include "GuiKit.h"
#include "Support/TempFolder.h"
#include "TrkDocSamples.h"
#include "Vantrel/Rows/RpyHint.h"
#include "Vantrel/Rows/TrkHint.h"
#include "Vantrel/View/HintListView.h"
#include "Vantrel/View/HintTreeView.h"

using namespace GuiTest;

namespace
{
// A GPL track of the given number of straights, one trace and one strip each, written by trk.py.
std::string WriteLongTrack(const VelmoTest::TempFolder& folder, int segments)
{
    const std::string path = folder.Path("long.trk");
    const std::string script = "import sys; sys.path.insert(0, sys.argv[1]); from trkviews import trk; "
                               "open(sys.argv[2], 'wb').write(trk.write_gpl(trk.build('gpl', "
                               "[('S', 10000)] * int(sys.argv[3]), [0], lambda i: [[-100000, -100000, 1, 0, 0, 0], "
                               "[100000, 100000, 10, 0, 0, 0]])))";
    const std::string line = std::string(VELMO_PYTHON3) + " -c \"" + script + "\" \"" + VELMO_TEST_SOURCE_DIR +
                             "/Vantrel/Rows\" \"" + path + "\" " + std::to_string(segments);
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    return path;
}

// The file that trkdocs.py writes for a command ("shared" with a number of segments, "laps" with a
// number of drivers), at its path below the folder.
std::string Generate(const VelmoTest::TempFolder& folder, const std::string& command, int count,
                     const std::string& path)
{
    const std::string line = std::string(VELMO_PYTHON3) + " \"" + VELMO_TEST_SOURCE_DIR + "/Vantrel/View/trkdocs.py\" " +
                             command + " \"" + folder.Path() + "\" " + std::to_string(count);
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    return folder.Path(path);
}

// Presses * in the tree as the keyboard does: the keypad's key going down, or the character.
void PressStar(wxTreeCtrl& tree, wxEventType type, int key)
{
    PressKey(tree, type, key, 0, '*');
}

// Every way of opening an item and all below it at once.
const struct
{
    const char* how;
    std::function<void(wxTreeCtrl&, const wxTreeItemId&)> open;
} OpenAllWays[] = {
    {"keypad *", [](wxTreeCtrl& tree, const wxTreeItemId&) { PressStar(tree, wxEVT_KEY_DOWN, WXK_NUMPAD_MULTIPLY); }},
    {"typed *", [](wxTreeCtrl& tree, const wxTreeItemId&) { PressStar(tree, wxEVT_CHAR, '*'); }},
    {"multiply *", [](wxTreeCtrl& tree, const wxTreeItemId&) { PressStar(tree, wxEVT_CHAR, WXK_MULTIPLY); }},
    {"ExpandAllChildren", [](wxTreeCtrl& tree, const wxTreeItemId& item) { tree.ExpandAllChildren(item); }},
    {"ExpandAll", [](wxTreeCtrl& tree, const wxTreeItemId&) { tree.ExpandAll(); }},
};

// Opens the file anew, selects root with its children closed and opens everything below it in
// the given way: the items it adds stay within the bound, and the notice bar says it stopped.
void ExpectBoundedOpenings(const std::string& path, std::size_t whole)
{
    for (const auto& way : OpenAllWays)
    {
        SCOPED_TRACE(way.how);
        CVantrelDoc* document = Open(path);
        ASSERT_NE(document, nullptr);
        auto* tree = ViewOf<CHintTreeView>(document);
        ASSERT_NE(tree, nullptr);
        wxTreeCtrl& control = *tree->GetTree();
        const wxTreeItemId root = control.GetRootItem();
        control.SelectItem(root);
        control.Collapse(root);
        Pump();
        const std::size_t before = control.GetCount();
        way.open(control, root);
        Pump();
        const std::size_t added = control.GetCount() - before;
        EXPECT_GT(added, CTreeView::MaxPaneItems / 2);
        EXPECT_LE(control.GetCount(), CTreeView::MaxPaneItems);
        EXPECT_LT(control.GetCount(), whole);
        EXPECT_EQ(tree->GetNotice(), CTreeView::BulkCutText);
        EXPECT_TRUE(control.IsExpanded(root));
        // The bound is the pane's: the same action again adds nothing.
        const std::size_t held = control.GetCount();
        way.open(control, root);
        Pump();
        EXPECT_EQ(control.GetCount(), held);
        EXPECT_EQ(tree->GetNotice(), CTreeView::BulkCutText);
        // The last item the bound left without its children keeps its expander and makes them
        // when it is opened.
        wxTreeItemId left = root;
        while (left.IsOk() && control.GetChildrenCount(left, false) > 0)
        {
            wxTreeItemId child = control.GetLastChild(left);
            while (child.IsOk() && !control.ItemHasChildren(child))
                child = control.GetPrevSibling(child);
            left = child;
        }
        ASSERT_TRUE(left.IsOk());
        control.Expand(left);
        EXPECT_GT(control.GetChildrenCount(left, false), 0u) << control.GetItemText(left);
        Shot(tree->GetPane(), "trk-tree-bounded");
        CloseAll();
    }
}
} // namespace

// 400 segments of 510 sections: 204,401 items opened whole.
TEST(TrkTree, EveryExpandAllOfTheSharedSegmentTrackStopsAtTheBound)
{
    FailOnMessages();
    VelmoTest::TempFolder folder;
    ExpectBoundedOpenings(Generate(folder, "shared", 400, "games/n4/tracks/Shared/Shared.track"), 1 + 400 * 511);
}

// Two drivers of 255 lap tables of 255 laps (and a driver without laps): 130,564 items opened whole.
TEST(TrkTree, EveryExpandAllOfAReplayOfManyLapsStopsAtTheBound)
{
    FailOnMessages();
    VelmoTest::TempFolder folder;
    ExpectBoundedOpenings(Generate(folder, "laps", 2, "games/gpl/replays/laps.rpy"), 1 + 3 + 2 * 255 * 256);
}

// Right on a driver of 255 lap tables of 255 laps opens its tables; Right on a table its laps.
TEST(TrkTree, ADriverOfManyLapsOpensOneTableAtATime)
{
    FailOnMessages();
    VelmoTest::TempFolder folder;
    CVantrelDoc* document = Open(Generate(folder, "laps", 1, "games/gpl/replays/laps.rpy"));
    ASSERT_NE(document, nullptr);
    auto* tree = ViewOf<CHintTreeView>(document);
    ASSERT_NE(tree, nullptr);
    wxTreeCtrl& control = *tree->GetTree();
    const wxTreeItemId driver = tree->FindItem(RpyHint::Driver(0));
    ASSERT_TRUE(driver.IsOk());
    wxUIActionSimulator input;
    control.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return control.HasFocus(); }));
    const struct
    {
        int code;
        const char* first;
        const char* last;
    } steps[] = {
        {RpyHint::Driver(0), "Lap table 0", "Lap table 254"},
        {RpyHint::Table(0, 254), "Lap 254:0", "Lap 254:254"},
    };
    for (const auto& step : steps)
    {
        const wxTreeItemId item = tree->FindItem(step.code);
        ASSERT_TRUE(item.IsOk());
        control.SelectItem(item);
        Pump();
        const std::size_t before = control.GetCount();
        input.Char(WXK_RIGHT);
        EXPECT_TRUE(PumpUntil([&] { return control.IsExpanded(item); })) << step.first;
        EXPECT_EQ(control.GetCount() - before, 255u) << step.first;
        wxTreeItemIdValue cookie;
        EXPECT_EQ(control.GetItemText(control.GetFirstChild(item, cookie)), step.first);
        EXPECT_EQ(control.GetItemText(control.GetLastChild(item)), step.last);
    }
    EXPECT_EQ(tree->GetNotice(), "");
    Shot(tree->GetPane(), "rpy-tree-many-laps");
    CloseAll();
}

TEST(TrkTree, ATreeCutShortSaysSoInItsNoticeBar)
{
    FailOnMessages();
    VelmoTest::TempFolder folder;
    CVantrelDoc* document = Open(WriteLongTrack(folder, 32768));
    ASSERT_NE(document, nullptr);
    auto* tree = ViewOf<CHintTreeView>(document);
    auto* list = ViewOf<CHintListView>(document);
    ASSERT_TRUE(tree != nullptr && list != nullptr);
    wxTreeCtrl& control = *tree->GetTree();
    const wxTreeItemId root = control.GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(control.GetChildrenCount(root, false), 32767u);
    EXPECT_EQ(tree->GetNotice(), "The first 32,767 segments are listed.");
    const wxTreeItemId last = control.GetLastChild(root);
    EXPECT_EQ(control.GetItemText(last), "Segment 32766");
    EXPECT_EQ(tree->GetItemCode(last), TrkHint::Segment(32766));
    // The segments' parts are made when a segment is opened: one trace and one strip each.
    EXPECT_EQ(control.GetCount(), 1u + 32767u);
    // The root's rows tell how many segments the track has.
    const std::vector<TrkRow> whole = list->GetRows();
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole.back(), (TrkRow{"Segments", "32768"}));

    // End selects the last segment listed, with its values; opening it makes its parts.
    wxUIActionSimulator input;
    control.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return control.HasFocus(); }));
    input.Char(WXK_END);
    EXPECT_TRUE(PumpUntil([&] { return control.GetSelection() == last; }));
    EXPECT_TRUE(PumpUntil([&] { return !list->GetRows().empty() && list->GetRows() != whole; }));
    Shot(tree->GetPane(), "trk-tree-cut");
    control.Expand(last);
    EXPECT_EQ(control.GetChildrenCount(last, false), 2u);
    EXPECT_EQ(control.GetCount(), 1u + 32767u + 2u);
    CloseAll();
}
