// The window keys, pressed on the keyboard with the focus in each pane of a DAT, a layout, a dump
// and a 3D-object window and on the tab strip: Ctrl+Tab and Ctrl+PageDown bring the next window to the
// front, Ctrl+Shift+Tab and Ctrl+PageUp the previous one (round, in the order of the tabs), F6
// and Shift+F6 (and Tab and Shift+Tab in a pane) focus the next and previous pane (the layout's
// field pane included), Ctrl+F4
// closes the window; the Window menu lists the windows, numbered, the active one checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "GuiKit.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/Frame/VantrelView.h"
#include "Vantrel/View/FileViewsGui.h"

using namespace GuiTest;

namespace
{
constexpr int TabStrip = -1;

CDocChildFrame* Window(std::size_t index)
{
    const std::vector<wxMDIChildFrame*> windows = Frame().GetDocumentWindows();
    return index < windows.size() ? dynamic_cast<CDocChildFrame*>(windows[index]) : nullptr;
}

std::size_t ActiveWindow()
{
    const std::vector<wxMDIChildFrame*> windows = Frame().GetDocumentWindows();
    return std::size_t(std::find(windows.begin(), windows.end(), Frame().GetActiveChild()) - windows.begin());
}

// The pane of the window that holds the focus, TabStrip, or -2 for anything else.
int FocusedPane(CDocChildFrame* frame)
{
    wxWindow* focus = wxWindow::FindFocus();
    if (focus != nullptr && focus == Frame().GetClientWindow())
        return TabStrip;
    const int pane = frame != nullptr ? frame->GetPaneIndexOf(focus) : -1;
    return pane >= 0 ? pane : -2;
}

// Brings the window to the front with the focus on the tab strip or in a pane.
void Focus(std::size_t window, int pane)
{
    Frame().ActivateChild(window);
    if (pane == TabStrip)
        Frame().GetClientWindow()->SetFocus();
    else
        Window(window)->FocusPane(std::size_t(pane));
    ASSERT_TRUE(PumpUntil([&] { return ActiveWindow() == window && FocusedPane(Window(window)) == pane; }))
        << "window " << window << ", pane " << pane << ": " << ActiveWindow() << ", " << FocusedPane(Window(window));
}

std::vector<std::string> WindowMenu(CDocChildFrame* frame)
{
    std::vector<std::string> items;
    wxMenu* menu = frame->GetMenuBar()->GetMenu(std::size_t(frame->GetMenuBar()->FindMenu("Window")));
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (item->GetId() >= ID_WINDOW_LIST_FIRST && item->GetId() <= ID_WINDOW_LIST_LAST)
            items.push_back((item->IsChecked() ? "* " : "") + item->GetItemLabel().utf8_string());
    return items;
}
} // namespace

TEST(WindowKeys, EveryKeyFromEveryFocus)
{
    VelmoTest::TempFolder folder;
    std::filesystem::copy_file(VELMO_TEST_SOURCE_DIR "/data/cost-fuzz/gpl/clip-planes.3do", folder.Path("clip-planes.3do"));
    const std::vector<std::string> paths = {FileViewsGui::Copy(folder, "dat", "swap/first.dat", "zz/zz.dat"),
                                            FileViewsGui::Copy(folder, "lyt", "screen.lyt", "gpl/Screens/screen.lyt"),
                                            folder.Write("dump.bin", std::string(1000, 'x')),
                                            folder.Path("clip-planes.3do")};
    for (const std::string& path : paths)
        ASSERT_NE(Open(path), nullptr) << path;
    const std::vector<std::size_t> panes = {1, 2, 1, 3};
    const std::size_t windows = panes.size();
    ASSERT_EQ(Frame().GetDocumentWindows().size(), windows);
    for (std::size_t window = 0; window < windows; ++window)
        ASSERT_EQ(Window(window)->GetViews().size(), panes[window]);

    Focus(1, 0);
    EXPECT_EQ(WindowMenu(Window(1)), (std::vector<std::string>{"&1 zz.dat", "* &2 screen.lyt", "&3 dump.bin", "&4 clip-planes.3do"}));
    Command(ID_WINDOW_LIST_FIRST + 2);
    EXPECT_TRUE(PumpUntil([] { return ActiveWindow() == 2 && FocusedPane(Window(2)) == 0; }));
    EXPECT_EQ(WindowMenu(Window(2)), (std::vector<std::string>{"&1 zz.dat", "&2 screen.lyt", "* &3 dump.bin", "&4 clip-planes.3do"}));

    const struct
    {
        const char* name;
        int key;
        int modifiers;
        int windowStep;
        int paneStep;
    } keys[] = {{"Ctrl+Tab", WXK_TAB, wxMOD_CONTROL, 1, 0},
                {"Ctrl+PageDown", WXK_PAGEDOWN, wxMOD_CONTROL, 1, 0},
                {"Ctrl+Shift+Tab", WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, -1, 0},
                {"Ctrl+PageUp", WXK_PAGEUP, wxMOD_CONTROL, -1, 0},
                {"F6", WXK_F6, wxMOD_NONE, 0, 1},
                {"Shift+F6", WXK_F6, wxMOD_SHIFT, 0, -1},
                {"Tab", WXK_TAB, wxMOD_NONE, 0, 1},
                {"Shift+Tab", WXK_TAB, wxMOD_SHIFT, 0, -1}};
    wxUIActionSimulator keyboard;
    for (std::size_t window = 0; window < windows; ++window)
        for (int focus = TabStrip; focus < int(panes[window]); ++focus)
            for (const auto& key : keys)
            {
                if (key.key == WXK_TAB && key.modifiers != wxMOD_CONTROL && focus == TabStrip)
                    continue;  // the tab strip's Tab is the toolkit's
                Focus(window, focus);
                const int count = int(panes[window]);
                const int from = focus == TabStrip ? int(Window(window)->GetActivePaneIndex()) : focus;
                const std::size_t to = (window + windows + std::size_t(key.windowStep)) % windows;
                keyboard.Char(key.key, key.modifiers);
                EXPECT_TRUE(PumpUntil([&] {
                    const int pane = FocusedPane(Window(to));
                    return ActiveWindow() == to &&
                           (key.paneStep == 0 ? pane >= 0 : pane == (from + count + key.paneStep) % count);
                })) << key.name << " in window " << window << ", pane " << focus << ": window " << ActiveWindow()
                    << ", pane " << FocusedPane(Window(ActiveWindow()));
            }

    // Ctrl+F4 closes the active window: from the tab strip, the layout's field pane, the dump, the
    // 3D pane.
    const struct
    {
        int focus;
        std::size_t left;
    } closes[] = {{TabStrip, 3}, {1, 2}, {0, 1}, {2, 0}};
    for (const auto& close : closes)
    {
        Focus(0, close.focus);
        keyboard.Char(WXK_F4, wxMOD_CONTROL);
        EXPECT_TRUE(PumpUntil([&] { return Frame().GetDocumentWindows().size() == close.left; })) << close.left;
        EXPECT_EQ(DocumentCount(), int(close.left));
    }
}
