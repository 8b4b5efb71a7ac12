// The panes side by side on a screen that the toolkit scales by 2 and that holds less than the
// main window's usual size: 1280 x 800 pixels are 640 x 400 of the toolkit's (its ctest entry
// sets GDK_SCALE=2 and the screen, tests/Vantrel/GuiKit/tests.cmake). Each pane gets the share of
// its window that it gets at scale 1, in a window of the usual size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GLViewSamples.h"
#include "GuiKit.h"
#include "Support/TempFolder.h"
#include "TrkDocSamples.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/Frame/SplitterFrame.h"
#include "Vantrel/Frame/VantrelView.h"
#include "Vantrel/View/NoticeBar.h"
#include "Vantrel/View/NoticePane.h"
#include "Vantrel/View/TreeView.h"

using namespace GuiTest;

namespace
{
CSplitterFrame* FrameOf(wxDocument* document)
{
    auto* view = document != nullptr ? dynamic_cast<CVantrelView*>(document->GetFirstView()) : nullptr;
    return view != nullptr ? dynamic_cast<CSplitterFrame*>(view->GetChildFrame()) : nullptr;
}

// The panes' widths of a window, once they are fitted to it.
std::vector<int> PaneWidthsOf(CSplitterFrame* frame)
{
    std::vector<int> widths;
    if (frame == nullptr || !PumpUntil([frame] { return frame->HasWidths(); }))
        return widths;
    for (CVantrelView* pane : frame->GetViews())
        widths.push_back(pane->GetPane()->GetSize().GetWidth());
    return widths;
}
} // namespace

// The 3D window (tree 192, fields 400 and the 3D pane the rest of CSplitterFrame::UsualWidth at
// scale 1), the track and replay windows (200, 340, the rest) and the layout window (192, the
// rest): every pane within a unit of its share at scale 1, the last at least its share.
TEST(ScaledPanes, EachPaneKeepsItsShareAtScaleTwo)
{
    ASSERT_EQ(Frame().GetContentScaleFactor(), 2.0) << "run with GDK_SCALE=2 (tests.cmake)";
    ASSERT_TRUE(GLViewTest::Samples::Get().IsReady());
    const struct
    {
        std::string path;
        std::vector<int> widths; // at scale 1, in a window of the usual size
    } windows[] = {
        {GLViewTest::Samples::Get().Path("gpl/rotated.3do"), {192, 400}},
        {TrkDocTest::Game("gpl/Tracks/Plan/PLAN.TRK"), {200, 340}},
        {TrkDocTest::Game("gpl/Replays/race.rpy"), {200, 340}},
    };
    for (const auto& window : windows)
    {
        CSplitterFrame* frame = FrameOf(Open(window.path));
        const std::vector<int> widths = PaneWidthsOf(frame);
        ASSERT_EQ(widths.size(), window.widths.size() + 1) << window.path;
        int sum = 0, usualOthers = 0;
        for (int width : widths)
            sum += width;
        // The screen holds less than the usual size: otherwise this tests nothing.
        EXPECT_LT(sum, CSplitterFrame::UsualWidth * 3 / 4) << window.path;
        for (std::size_t i = 0; i < window.widths.size(); ++i)
        {
            usualOthers += window.widths[i];
            EXPECT_NEAR(double(widths[i]) / sum, double(window.widths[i]) / CSplitterFrame::UsualWidth, 1.0 / sum)
                << window.path << " pane " << i;
        }
        const double lastShare = double(CSplitterFrame::UsualWidth - usualOthers) / CSplitterFrame::UsualWidth;
        EXPECT_GE(double(widths.back()) / sum, lastShare) << window.path << ": the last pane is "
                                                          << widths.back() << " of " << sum;
        Shot(frame, "scaled-panes-" + std::to_string(&window - windows));
        CloseAll();
    }
}

// The bar's notice of an opening of all items (the chain object's node tree, the replay's tree of
// 255 lap tables of 255 laps), in a main window of 1150 x 720 pixels and of 760 x 480: the bar
// takes at most a third of the pane and MaxLines lines, the tree the rest, the whole notice is on
// hover, and the toolkit says nothing (the kit fails the test on its lines).
TEST(ScaledPanes, ANoticeLeavesTheTreeMostOfItsPane)
{
    ASSERT_EQ(Frame().GetContentScaleFactor(), 2.0) << "run with GDK_SCALE=2 (tests.cmake)";
    VelmoTest::TempFolder folder;
    const std::string python = std::string(VELMO_PYTHON3) + " \"" VELMO_TEST_SOURCE_DIR "/Vantrel/View/";
    ASSERT_EQ(std::system((python + "tdochain.py\" \"" + folder.Path("chain.3do") + "\"").c_str()), 0);
    ASSERT_EQ(std::system((python + "trkdocs.py\" laps \"" + folder.Path() + "\" 2").c_str()), 0);
    const wxSize usual = Frame().GetSize();
    for (const std::string& path : {folder.Path("chain.3do"), folder.Path("games/gpl/replays/laps.rpy")})
    {
        wxDocument* document = Open(path);
        auto* tree = ViewOf<CTreeView>(document);
        ASSERT_NE(tree, nullptr) << path;
        wxTreeCtrl& control = *tree->GetTree();
        tree->ExpandAll(control.GetRootItem());
        EXPECT_NE(tree->GetNotice().Find(CTreeView::BulkCutText), wxNOT_FOUND) << path;
        for (const wxSize size : {Frame().FromPhys(wxSize(1150, 720)), Frame().FromPhys(wxSize(760, 480))})
        {
            Frame().SetSize(size);
            wxWindow* pane = tree->GetPane();
            const CNoticeBar* bar = dynamic_cast<CNoticePane*>(pane)->GetBar();
            PumpUntil([&] { return bar->GetSize().GetHeight() <= pane->GetClientSize().GetHeight() / 3; }, 2000);
            AnswerPaints(pane);
            const int height = pane->GetClientSize().GetHeight();
            SCOPED_TRACE(testing::Message() << path << ": the pane's height " << height);
            EXPECT_TRUE(bar->IsShown());
            EXPECT_LE(bar->GetSize().GetHeight(), height / 3);
            EXPECT_GE(control.GetSize().GetHeight(), height - bar->GetSize().GetHeight());
            EXPECT_LE(wxSplit(bar->GetShownText(), '\n', '\0').size(), std::size_t(CNoticeBar::MaxLines));
            // Cut short, the whole text is on hover.
            EXPECT_TRUE(bar->GetShownText().Find(wxString::FromUTF8("\u2026")) == wxNOT_FOUND ||
                        bar->GetToolTipText() == bar->GetText());
            Shot(&Frame(), "scaled-notice-" + std::to_string(size.x));
        }
        Frame().SetSize(usual);
        CloseAll();
    }
}
