// The window keys from every pane of four windows and from the tab strip; the Window menu's list.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "GuiKit.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/View/FileViewsGui.h"

using namespace GuiTest;

namespace
{
// Stands for the focus on the tab strip, the frame's client window, in place of a pane index;
// Where reports -2 when the focus is on neither.
constexpr int TabStrip = -1;

// The at() throws for an index past the open windows, and the cast gives null for a window that is
// not a CDocChildFrame.
CDocChildFrame* Window(std::size_t index)
{
    return dynamic_cast<CDocChildFrame*>(Frame().GetDocumentWindows().at(index));
}

// The active window's index, and its pane that holds the focus (TabStrip, or -2 for neither).
std::pair<std::size_t, int> Where()
{
    const auto windows = Frame().GetDocumentWindows();
    // An active child missing from the list gives windows.size(), so the pane lookup is skipped
    // and the result counts as no pane.
    const std::size_t active = std::size_t(std::find(windows.begin(), windows.end(), Frame().GetActiveChild()) - windows.begin());
    wxWindow* focus = wxWindow::FindFocus();
    const int pane = active < windows.size() ? Window(active)->GetPaneIndexOf(focus) : -1;
    return {active, focus != nullptr && focus == Frame().GetClientWindow() ? TabStrip : pane >= 0 ? pane : -2};
}
} // namespace

TEST(WindowKeys, EveryKeyFromEveryFocus)
{
    VelmoTest::TempFolder folder;
    std::filesystem::copy_file(VELMO_TEST_SOURCE_DIR "/data/cost-fuzz/gpl/clip-planes.3do", folder.Path("o.3do"));
    for (const std::string& path : {FileViewsGui::Copy(folder, "dat", "swap/first.dat", "zz/zz.dat"),
                                    FileViewsGui::Copy(folder, "lyt", "screen.lyt", "gpl/Screens/screen.lyt"),
                                    folder.Write("dump.bin", std::string(1000, 'x')), folder.Path("o.3do")})
        ASSERT_NE(Open(path), nullptr) << path;
    // The pane count the test expects for each window, in the order the four files were opened;
    // the wrap-around checks below divide by these.
    const std::vector<int> panes = {1, 2, 1, 3};
    const std::size_t windows = panes.size();
    // Activates the window, focuses the pane or the tab strip, and waits until Where reports
    // exactly that pair.
    const auto focus = [](std::size_t window, int pane) {
        Frame().ActivateChild(window);
        pane == TabStrip ? Frame().GetClientWindow()->SetFocus() : Window(window)->FocusPane(std::size_t(pane));
        ASSERT_TRUE(PumpUntil([&] { return Where() == std::make_pair(window, pane); })) << window << ", " << pane;
    };

    focus(1, 0);
    wxMenu* menu = Window(1)->GetMenuBar()->GetMenu(std::size_t(Window(1)->GetMenuBar()->FindMenu("Window")));
    // The list holds one entry per window in opening order, so the fourth entry names the 3D
    // object; with window 1 active, only its entry is checked.
    EXPECT_EQ(menu->GetLabel(ID_WINDOW_LIST_FIRST + 3), "&4 o.3do");
    EXPECT_TRUE(menu->IsChecked(ID_WINDOW_LIST_FIRST + 1) && !menu->IsChecked(ID_WINDOW_LIST_FIRST));
    Command(ID_WINDOW_LIST_FIRST + 2);
    EXPECT_TRUE(PumpUntil([] { return Where() == std::make_pair(std::size_t(2), 0); }));

    const struct
    {
        const char* name;
        int key, modifiers, windowStep, paneStep;
    } keys[] = {{"Ctrl+Tab", WXK_TAB, wxMOD_CONTROL, 1, 0},       {"Ctrl+PageDown", WXK_PAGEDOWN, wxMOD_CONTROL, 1, 0},
                {"Ctrl+Shift+Tab", WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, -1, 0},
                {"Ctrl+PageUp", WXK_PAGEUP, wxMOD_CONTROL, -1, 0}, {"F6", WXK_F6, wxMOD_NONE, 0, 1},
                {"Shift+F6", WXK_F6, wxMOD_SHIFT, 0, -1},          {"Tab", WXK_TAB, wxMOD_NONE, 0, 1},
                {"Shift+Tab", WXK_TAB, wxMOD_SHIFT, 0, -1}};
    wxUIActionSimulator keyboard;
    for (std::size_t window = 0; window < windows; ++window)
        for (int pane = TabStrip; pane < panes[window]; ++pane)
            for (const auto& key : keys)
            {
                // On the tab strip, plain Tab and Shift+Tab belong to the strip itself; Ctrl+Tab
                // is still tested there.
                if (pane == TabStrip && key.key == WXK_TAB && key.modifiers != wxMOD_CONTROL)
                    continue; // the tab strip's own Tab
                focus(window, pane);
                // From the tab strip, pane steps count from the window's active pane.
                const int from = pane == TabStrip ? int(Window(window)->GetActivePaneIndex()) : pane;
                // The step, cast to size_t, wraps for -1, and adding the window count keeps the
                // sum right modulo it: from window 0, Ctrl+Shift+Tab gives (0 + 4 - 1) % 4 = 3.
                const std::size_t to = (window + windows + std::size_t(key.windowStep)) % windows;
                keyboard.Char(key.key, key.modifiers);
                EXPECT_TRUE(PumpUntil([&] {
                    const auto [active, now] = Where();
                    const int count = panes[to];
                    // A window step only needs some pane focused; a pane step wraps within the
                    // window, e.g. Shift+F6 from pane 0 of window 3 gives (0 + 3 - 1) % 3 = 2.
                    return active == to && (key.paneStep == 0 ? now >= 0 : now == (from + count + key.paneStep) % count);
                })) << key.name << " in window " << window << ", pane " << pane;
            }

    // Ctrl+F4 from the tab strip, the layout's field pane, the dump, the 3D pane.
    for (const int pane : {TabStrip, 1, 0, 2})
    {
        // Each round closes window 0, so the next file's window becomes window 0 for the following
        // round.
        const int left = DocumentCount() - 1;
        focus(0, pane);
        keyboard.Char(WXK_F4, wxMOD_CONTROL);
        EXPECT_TRUE(PumpUntil([&] { return DocumentCount() == left; })) << pane;
    }
}
