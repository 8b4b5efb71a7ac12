// Tree panes of files whose counts multiply: the shared-segment track (one segment of 255 cross
// and 255 floor sections named by every segment, from trkdocs.py) makes the items the user opens,
// not the product; the chain object (tdochain.py: groups of 316 references to one group of 317
// children, each group's last child the next group) is filled within the tree's bound, its cut
// told and left openable, and Find reaches any node of it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "GuiKit.h"
#include "Support/PeakMemory.h"
#include "Support/TempFolder.h"
#include "TdoSupport.h"
#include "TrkDocSamples.h"
#include "Vantrel/Dialogs/FindIdDlg.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Rows/TrkHint.h"
#include "Vantrel/View/HintListView.h"
#include "Vantrel/View/HintTreeView.h"
#include "Vantrel/View/LytTreeView.h"

using namespace GuiTest;
using namespace TdoTest;

namespace
{
// The path of the shared-segment track of that many segments, in the folder.
std::string WriteSharedTrack(const VelmoTest::TempFolder& folder, int segments)
{
    EXPECT_TRUE(Run(Python() + "\"" VELMO_TEST_SOURCE_DIR "/Vantrel/View/trkdocs.py\" shared \"" + folder.Path() +
                    "\" " + std::to_string(segments)));
    return folder.Path("games/n4/tracks/Shared/Shared.track");
}

std::string WriteChain(const VelmoTest::TempFolder& folder)
{
    const std::string path = folder.Path("chain.3do");
    EXPECT_TRUE(Run(Python() + "\"" VELMO_TEST_SOURCE_DIR "/Vantrel/View/tdochain.py\" \"" + path + "\""));
    return path;
}

// Groups `levels` deep of `count` children each, the last the next group (tdochain.py --nested).
std::string WriteNested(const VelmoTest::TempFolder& folder, int levels, int count)
{
    const std::string path = folder.Path("nested.3do");
    EXPECT_TRUE(Run(Python() + "\"" VELMO_TEST_SOURCE_DIR "/Vantrel/View/tdochain.py\" --nested \"" + path + "\" " +
                    std::to_string(levels) + " " + std::to_string(count)));
    return path;
}

void FindThroughDialog(int id)
{
    DialogTest::Script script;
    script.onShow = [&](wxDialog& dialog) { EnterAndOk(dialog, CFindIdDlg::IdId, std::to_string(id)); };
    Command(ID_FIND);
}
} // namespace

// 3,000 segments of 510 sections (the file of 32,767 makes 16.7 million parts): the window holds
// the segments, then the parts of the one segment a code reaches.
TEST(PaneBounds, SharedSegmentTrackMakesWhatIsOpened)
{
    FailOnMessages();
    VelmoTest::TempFolder folder;
    CVantrelDoc* document = Open(WriteSharedTrack(folder, 3000));
    ASSERT_NE(document, nullptr);
    auto* tree = ViewOf<CHintTreeView>(document);
    auto* list = ViewOf<CHintListView>(document);
    ASSERT_TRUE(tree != nullptr && list != nullptr);
    wxTreeCtrl& control = *tree->GetTree();
    EXPECT_EQ(control.GetCount(), 1u + 3000u);
    EXPECT_EQ(tree->GetNotice(), "");
    // 255 floor sections bound 254 surfaces.
    const wxTreeItemId item = tree->FindItem(TrkHint::Part(2999, TrkPart::Surface, 253));
    ASSERT_TRUE(item.IsOk());
    EXPECT_EQ(control.GetItemText(item), "Surface 253");
    EXPECT_EQ(control.GetCount(), 1u + 3000u + 509u);
    control.SelectItem(item);
    EXPECT_FALSE(list->GetRows().empty());
    // Codes of no item make nothing.
    EXPECT_FALSE(tree->FindItem(TrkHint::Part(2999, TrkPart::Wall, 0)).IsOk());
    EXPECT_FALSE(tree->FindItem(TrkHint::Segment(3000)).IsOk());
    EXPECT_EQ(control.GetCount(), 1u + 3000u + 509u);
    Shot(tree->GetPane(), "shared-segment-tree");
    CloseAll();
}

// Find of the deepest group of the chain (id 155, 150 groups down) selects it, and no other node
// on the way.
TEST(PaneBounds, FindReachesANodeBelowTheBound)
{
    VelmoTest::TempFolder folder;
    Panes panes(Open(WriteChain(folder)));
    ASSERT_TRUE(panes.IsOk());
    Messages messages;
    std::vector<int> selected;
    panes.Tree->GetTree()->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent& event) {
        selected.push_back(panes.Tree->GetNodeId(event.GetItem()));
        event.Skip();
    });
    FindThroughDialog(155);
    EXPECT_TRUE(messages.Texts.empty());
    EXPECT_EQ(panes.Tree->GetSelectedId(), 155);
    EXPECT_EQ(selected, std::vector<int>{155});
    EXPECT_LT(panes.Tree->GetTree()->GetCount(), std::size_t(ThreeDObjectTree::MaxInsertedItems));
    Shot(panes.Tree->GetPane(), "chain-find");
    CloseAll();
}

// A node past the items one filling inserts (the last of 200,001 children) cannot be shown: Find
// says why and selects nothing else.
TEST(PaneBounds, FindSaysWhyItCannotReachANode)
{
    VelmoTest::TempFolder folder;
    const std::string path = folder.Path("wide.3do");
    ASSERT_TRUE(TdoTest::Run(Python() + "\"" VELMO_TEST_SOURCE_DIR "/Vantrel/View/tdochain.py\" --wide \"" + path + "\" 200000"));
    Panes panes(Open(path));
    ASSERT_TRUE(panes.IsOk());
    EXPECT_EQ(panes.Tree->GetNotice(), C3DOTreeView::CutText);
    Messages messages;
    FindThroughDialog(5);
    EXPECT_EQ(messages.Texts, std::vector<std::string>{C3DOTreeView::UnreachableText(5)});
    EXPECT_EQ(panes.Tree->GetSelectedId(), -1);
    CloseAll();
}

// Opening the first chain group fills its children's children up to the bound: the notice says
// so, and the children left without theirs keep an expander. Opening the group again adds nothing
// past the pane's bound; a child left without its children fills when it is opened, the branches
// filled before making room.
TEST(PaneBounds, AFillingCutShortSaysSoAndStaysOpenable)
{
    VelmoTest::TempFolder folder;
    Panes panes(Open(WriteChain(folder)));
    ASSERT_TRUE(panes.IsOk());
    wxTreeCtrl& tree = *panes.Tree->GetTree();
    EXPECT_EQ(panes.Tree->GetNotice(), "");
    wxTreeItemId group = RootItem(tree);
    while (group.IsOk() && tree.GetChildrenCount(group, false) < 316)
        group = Child(tree, group, 0);
    ASSERT_TRUE(group.IsOk());
    tree.Expand(group);
    EXPECT_EQ(panes.Tree->GetNotice(), C3DOTreeView::CutText);
    EXPECT_LE(tree.GetCount(), CTreeView::MaxPaneItems);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(group, cookie); child.IsOk(); child = tree.GetNextChild(group, cookie))
        EXPECT_TRUE(tree.ItemHasChildren(child)) << tree.GetItemText(child);
    const std::size_t held = tree.GetCount();
    tree.Collapse(group);
    tree.Expand(group);
    EXPECT_EQ(tree.GetCount(), held);
    const wxTreeItemId left = tree.GetPrevSibling(tree.GetLastChild(group));
    ASSERT_TRUE(left.IsOk());
    EXPECT_EQ(tree.GetChildrenCount(left, false), 0u);
    tree.SelectItem(left);
    tree.Expand(left);
    EXPECT_EQ(tree.GetChildrenCount(left, false), 317u);
    EXPECT_LE(tree.GetCount(), CTreeView::MaxPaneItems);
    EXPECT_NE(panes.Tree->GetNotice().Find(CTreeView::ClosedText), wxNOT_FOUND);
    CloseAll();
}

// Root, * (bounded), then 26 times Home, Find the next group of the chain, Right: the pane never
// holds more than its bound, the branches opened before make room (said in the bar), and the
// process grows by less than 300 MB.
TEST(PaneBounds, FindAndOpenAgainAndAgainKeepThePaneWithinItsBound)
{
    VelmoTest::TempFolder folder;
    Panes panes(Open(WriteChain(folder)));
    ASSERT_TRUE(panes.IsOk());
    Messages messages;
    wxTreeCtrl& tree = *panes.Tree->GetTree();
    const double before = double(TestSupport::StatusBytes("VmRSS").value_or(0));
    tree.SelectItem(RootItem(tree));
    panes.Tree->ExpandAll(RootItem(tree));
    EXPECT_LE(tree.GetCount(), CTreeView::MaxPaneItems);
    // The groups of the chain: 1, then 6 up.
    for (int id = 6; id < 6 + 26; ++id)
    {
        PressKey(tree, wxEVT_CHAR, WXK_HOME);
        FindThroughDialog(id);
        ASSERT_EQ(panes.Tree->GetSelectedId(), id);
        PressKey(tree, wxEVT_CHAR, WXK_RIGHT);
        EXPECT_LE(tree.GetCount(), CTreeView::MaxPaneItems) << id;
    }
    EXPECT_GT(tree.GetCount(), CTreeView::MaxPaneItems / 2);
    EXPECT_NE(panes.Tree->GetNotice().Find(CTreeView::ClosedText), wxNOT_FOUND);
    EXPECT_TRUE(messages.Texts.empty());
    const double added = double(TestSupport::StatusBytes("VmRSS").value_or(0)) - before;
    EXPECT_TRUE(!TestSupport::ResidentFiguresHold || added < 300e6) << added;
    const auto start = std::chrono::steady_clock::now();
    FindThroughDialog(6 + 26);
    const auto found = std::chrono::steady_clock::now();
    PressKey(tree, wxEVT_CHAR, WXK_DOWN);
    const std::chrono::duration<double, std::milli> find = found - start;
    const std::chrono::duration<double, std::milli> down = std::chrono::steady_clock::now() - found;
    std::printf("26 finds and openings: %zu items in the pane, %.0f MB added; then Find %.0f ms, Down %.0f ms\n",
                std::size_t(tree.GetCount()), added / 1e6, find.count(), down.count());
    CloseAll();
}

// Find's fillings on the way to a node share one opening's budget: groups of 38,000 three deep
// are past it (the node cannot be shown, and at most the budget was added); two of 20,000 are
// within it (the node is selected, and nothing is said cut).
TEST(PaneBounds, FindFillsItsWayWithinOneBudget)
{
    const struct { int levels, count; bool reached; } cases[] = {{3, 38000, false}, {2, 20000, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.levels << " x " << c.count);
        VelmoTest::TempFolder folder;
        Panes panes(Open(WriteNested(folder, c.levels, c.count)));
        ASSERT_TRUE(panes.IsOk());
        wxTreeCtrl& tree = *panes.Tree->GetTree();
        tree.SelectItem(RootItem(tree));
        const std::size_t before = tree.GetCount();
        const int innermost = 4 + c.levels;
        Messages messages;
        FindThroughDialog(innermost);
        EXPECT_LE(tree.GetCount() - before, std::size_t(ThreeDObjectTree::MaxInsertedItems));
        EXPECT_LE(tree.GetCount(), CTreeView::MaxPaneItems);
        // Root (-2) stays selected when the node cannot be shown.
        EXPECT_EQ(panes.Tree->GetSelectedId(), c.reached ? innermost : -2);
        EXPECT_EQ(messages.Texts, c.reached ? std::vector<std::string>{}
                                            : std::vector<std::string>{C3DOTreeView::UnreachableText(innermost)});
        EXPECT_TRUE(!c.reached || panes.Tree->GetNotice().empty()) << panes.Tree->GetNotice();
        CloseAll();
    }
}

// 60,000 controls (race.py's records): the tree lists the first 50,000, says so, and a delete brings the next in.
TEST(PaneBounds, ALayoutListsTheControlsThePaneHolds)
{
    VelmoTest::TempFolder folder;
    const std::string path = folder.Path("controls.lyt");
    ASSERT_TRUE(TdoTest::Run(Python() + "-c \"import sys; sys.path.insert(0, '" VELMO_TEST_SOURCE_DIR "/Papy/Race'); "
                             "from race import *; open(sys.argv[1], 'wb').write(lyt_file([lyt_record('C%d' % i, 1, i, "
                             "0, 1, 1, 0, 0, 0, -1, 0, (0,) * 4) for i in range(60000)]))\" " + path));
    auto* tree = ViewOf<CLytTreeView>(Open(path));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetNotice(), CLytTreeView::CutText);
    tree->SelectControl(0);
    tree->Delete();
    tree->SelectControl(49999);
    EXPECT_EQ(tree->GetTree()->GetCount(), CTreeView::MaxPaneItems);
    EXPECT_EQ(tree->GetTree()->GetItemText(tree->GetTree()->GetSelection()), "C50000");
    tree->GetDocument()->Modify(false);
    CloseAll();
}
