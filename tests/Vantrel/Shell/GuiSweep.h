#pragma once
// The sweep of every key and menu command over every window kind, as a monkey tester would: a
// window of each kind is opened on the largest hostile file of its kind that a few hundred
// kilobytes make (sweep_files.py), and in each pane a few items are selected (a tree's root,
// opened and closed, and its first and last child, or of a tree of many items at the top, the
// first, the last and none; a list's first, middle and last row; a text's start and end; other
// panes as they are), each in a fresh window of the file. With each item selected every key a
// user may press there is sent through the display server, so that the controls' own key
// handlers run (the tree's expand-everything key among them). Then every enabled command of
// the window's menus is given (each switch twice, so that it is left as it was; those that
// close the window, end the program or show a file chooser are left out; the dialogs a command
// shows are cancelled, its message boxes answered No, a window it opens closed again).
//
// After each key or command the File menu is opened by its key (Alt+F) through the display
// server: it must be on the screen, with what the window paints in the same turn, within 1 s of
// the key (3 s in the sanitizer build: unoptimised and checking every access, it walks a whole
// object, as Check does, some twenty times slower), and the process must hold at most 300 MB
// more than when the file was shown (its resident set; not checked in the sanitizer build, whose
// quarantine keeps freed memory resident). Each tree pane must hold at most its bound of items
// (CTreeView::MaxPaneItems) and keep at least half its height for the tree under its notice.
// The key must reach the document's window, no check of the toolkit's may fail, and nothing may
// fail the test meanwhile (a line of the toolkit's on the error output, ErrorOutput.h, among
// them). A step that breaks a bound is followed by a fresh window of the file. The
// bounds are times, so the ctest entries run with the machine to themselves (RUN_SERIAL). The
// sanitizer build sweeps a lighter set: at scale 1 only, the items of a pane in one window.
//
// A step that runs away is cut short by the sweep itself, so that one fault does not hide the
// others: past 600 MB added or 5 s, every further tree expansion is refused (vetoed; its figures
// say "cut"), and past 2.5 GB the process ends with the table printed so far.
//
// Each window kind prints its steps that broke a bound (and the messages, dialogs and menus of
// the toolkit's that steps met) and a row of the table: the kind, the main window's size, its
// steps, how many broke a bound, the slowest step (time, memory added), the step that added the
// most memory and the most items a tree pane held after a step. The
// whole table is printed again at the end; VELMO_SWEEP_ALL_STEPS=1 prints every step.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/eventfilter.h>
#include <wx/glcanvas.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "GuiKit.h"
#include "Support/PeakMemory.h"
#include "Support/TempFolder.h"
#include "Vantrel/Dialogs/DialogScript.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/App/VantrelDocManager.h"
#include "Vantrel/Doc/VantrelDoc.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/Frame/MenuTables.h"
#include "Vantrel/Frame/VantrelView.h"
#include "Vantrel/View/3DOTreeView.h"
#include "Vantrel/View/TreeView.h"

namespace GuiSweep
{
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
constexpr double MenuSeconds = Sanitized ? 3.0 : 1.0;
constexpr double MB = 1e6;
constexpr double AddedBound = 300 * MB;
// Where the sweep cuts a runaway step short, and where it gives up.
constexpr double GuardBytes = 600 * MB;
constexpr double GuardSeconds = 5.0;
constexpr double AbortBytes = 2500 * MB;
// How long the File menu is waited for before the step counts as unanswered.
constexpr int MenuCapMilliseconds = 30000;
// How long the File menu's key is waited for before it is taken as lost and sent again.
constexpr int ResendMilliseconds = 2000;

// A window kind: its name in the table and its file, relative to the folder of sweep_files.py.
struct Kind
{
    const char* Name;
    const char* File;
    std::vector<const char*> Others = {}; // the files its sequences open beside it
};

inline const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"track (shared segment)", "games/n4/tracks/Shared/Shared.track"},
        {"3D object (chain)", "n4/chain.3do"},
        {"3D object (shared-segment track)", "n4/shared.ptf"},
        {"replay (255 drivers)", "games/gpl/replays/drivers.rpy"},
        {"replay (255 x 255 laps)", "games/gpl/replays/laps.rpy"},
        {"layout (600 controls)", "gpl/controls.lyt"},
        {"cameras (8,000)", "gpl/cameras.cam"},
        {"DAT (10,000 entries)", "big/big.dat"},
        {"bitmap (4096 x 4096 page)", "n4/page.mip"},
        {"hex dump (500 KB)", "gpl/dump.bin"},
        {"five windows, a layout edited",
         "n4/chain.3do",
         {"gpl/controls.lyt", "big/big.dat", "games/n4/tracks/Shared/Shared.track", "gpl/dump.bin"}},
    };
    return kinds;
}

// Keys and pointer moves through the display server's test extension, as the toolkit's own
// simulator sends them but without its waits: the control that has the focus gets them from the
// display server as a user's, and its own handlers run. A key's character that needs Shift on
// the display's keyboard (* and + on the usual one) is typed with Shift. The interfaces are
// found at run time, as the kit finds the display's.
class DisplayInput
{
public:
    DisplayInput()
    {
        using GetDefault = void* (*)();
        using GetXDisplay = void* (*)(void*);
        const auto getDefault = reinterpret_cast<GetDefault>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
        const auto getXDisplay = reinterpret_cast<GetXDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_display_get_xdisplay"));
        m_toKeycode = reinterpret_cast<ToKeycode>(dlsym(RTLD_DEFAULT, "XKeysymToKeycode"));
        m_toKeysym = reinterpret_cast<ToKeysym>(dlsym(RTLD_DEFAULT, "XkbKeycodeToKeysym"));
        m_fakeKey = reinterpret_cast<FakeKey>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
        m_fakeMotion = reinterpret_cast<FakeMotion>(dlsym(RTLD_DEFAULT, "XTestFakeMotionEvent"));
        m_fakeButton = reinterpret_cast<FakeKey>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
        m_flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
        if (getDefault != nullptr && getXDisplay != nullptr && getDefault() != nullptr)
            m_display = getXDisplay(getDefault());
    }
    bool IsOk() const
    {
        return m_display != nullptr && m_toKeycode != nullptr && m_toKeysym != nullptr && m_fakeKey != nullptr &&
               m_fakeMotion != nullptr && m_fakeButton != nullptr && m_flush != nullptr;
    }

    // Presses and releases the key of the keysym with the modifiers (wxMOD_CONTROL, wxMOD_SHIFT,
    // wxMOD_ALT) held.
    void Key(unsigned long keysym, int modifiers = wxMOD_NONE)
    {
        const unsigned char code = m_toKeycode(m_display, keysym);
        if (code == 0)
        {
            ADD_FAILURE() << "the display's keyboard has no key for keysym " << keysym;
            return;
        }
        if (m_toKeysym(m_display, code, 0, 0) != keysym && m_toKeysym(m_display, code, 0, 1) == keysym)
            modifiers |= wxMOD_SHIFT;
        std::vector<unsigned char> held;
        for (const auto& [modifier, sym] : {std::pair{wxMOD_CONTROL, XK_Control_L}, std::pair{wxMOD_SHIFT, XK_Shift_L},
                                            std::pair{wxMOD_ALT, XK_Alt_L}})
            if ((modifiers & modifier) != 0)
                held.push_back(m_toKeycode(m_display, sym));
        for (unsigned char modifier : held)
            m_fakeKey(m_display, modifier, 1, 0);
        m_fakeKey(m_display, code, 1, 0);
        m_fakeKey(m_display, code, 0, 0);
        for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
            m_fakeKey(m_display, *modifier, 0, 0);
        m_flush(m_display);
    }

    // Moves the pointer to a point of the screen, in the screen's pixels.
    void MoveTo(const wxPoint& point)
    {
        m_fakeMotion(m_display, -1, point.x, point.y, 0);
        m_flush(m_display);
    }

    // Presses or releases the pointer's first button.
    void Button(bool press)
    {
        m_fakeButton(m_display, 1, press ? 1 : 0, 0);
        m_flush(m_display);
    }

private:
    using ToKeycode = unsigned char (*)(void*, unsigned long);
    using ToKeysym = unsigned long (*)(void*, unsigned char, unsigned, unsigned);
    using FakeKey = int (*)(void*, unsigned, int, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using Flush = int (*)(void*);
    void* m_display = nullptr;
    ToKeycode m_toKeycode = nullptr;
    ToKeysym m_toKeysym = nullptr;
    FakeKey m_fakeKey = nullptr;
    FakeMotion m_fakeMotion = nullptr;
    FakeKey m_fakeButton = nullptr;
    Flush m_flush = nullptr;
};

inline DisplayInput& Input()
{
    static DisplayInput input;
    return input;
}

struct Key
{
    const char* Name;
    unsigned long Keysym;
    int Modifiers;
};

// Every key a user may press in a pane: the tree's keys (typed and on the keypad), moves, the
// selection, activation, deletion, the menus' function keys and the two context-menu keys.
inline const std::vector<Key>& Keys()
{
    static const std::vector<Key> keys = {
        {"*", XK_asterisk, wxMOD_NONE},
        {"keypad *", XK_KP_Multiply, wxMOD_NONE},
        {"+", XK_plus, wxMOD_NONE},
        {"keypad +", XK_KP_Add, wxMOD_NONE},
        {"-", XK_minus, wxMOD_NONE},
        {"keypad -", XK_KP_Subtract, wxMOD_NONE},
        {"Left", XK_Left, wxMOD_NONE},
        {"Right", XK_Right, wxMOD_NONE},
        {"Home", XK_Home, wxMOD_NONE},
        {"End", XK_End, wxMOD_NONE},
        {"PgUp", XK_Prior, wxMOD_NONE},
        {"PgDn", XK_Next, wxMOD_NONE},
        {"Ctrl+A", XK_a, wxMOD_CONTROL},
        {"Enter", XK_Return, wxMOD_NONE},
        {"Delete", XK_Delete, wxMOD_NONE},
        {"F3", XK_F3, wxMOD_NONE},
        {"F4", XK_F4, wxMOD_NONE},
        {"F5", XK_F5, wxMOD_NONE},
        {"Menu", XK_Menu, wxMOD_NONE},
        {"Shift+F10", XK_F10, wxMOD_SHIFT},
    };
    return keys;
}

// Commands left out: they close the window, end the program or show a file chooser; the
// recent-file list (a submenu) is left out with them.
inline bool IsLeftOut(int id)
{
    return id == ID_FILE_OPEN || id == ID_FILE_CLOSE || id == ID_WINDOW_CLOSE || id == ID_APP_EXIT ||
           id == ID_FILE_NEW || id == ID_FILE_SAVE ||
           (id >= wxID_FILE1 && id <= wxID_FILE9);
}

inline double Resident()
{
    return double(TestSupport::StatusBytes("VmRSS").value_or(0));
}

inline double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// One key or command and what it cost.
struct Step
{
    std::string Name;
    double Time = 0;  // seconds from the key to the File menu on the screen
    double Added = 0; // bytes above the resident set when the file was shown
    bool Answered = true;
    bool Guarded = false; // the sweep refused expansions to end it
    bool Reached = true;  // the key reached a window of the document
    bool Checked = false; // a check of the toolkit's failed
    bool Failed = false;  // something failed the test during the step
    bool Squeezed = false; // a tree pane's notice took more than half of it
    std::size_t Items = 0; // the most items a tree pane held after the step
    std::vector<std::string> Notes;

    bool Broken() const
    {
        return !Answered || Guarded || !Reached || Checked || Failed || Squeezed || Time > MenuSeconds ||
               Items > CTreeView::MaxPaneItems || (TestSupport::ResidentFiguresHold && Added > AddedBound);
    }
};

// A row of the table.
struct Row
{
    std::string Kind;
    std::string Size; // the main window's, in the toolkit's pixels
    int Steps = 0;
    int Broken = 0;
    Step Slowest;
    Step Largest;
    std::size_t Items = 0;
};

inline std::vector<Row>& Table()
{
    static std::vector<Row> rows;
    return rows;
}

inline std::string Figures(const Step& step)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.2f s%s, %+.0f MB%s", step.Time, step.Answered ? "" : " (no menu)",
                  step.Added / MB, step.Guarded ? " (cut)" : "");
    return text;
}

inline void PrintTable(const char* title)
{
    std::printf("\n%s (File menu within %.0f s, at most %.0f MB added%s)\n", title, MenuSeconds, AddedBound / MB,
                TestSupport::ResidentFiguresHold ? "" : "; memory not checked under the sanitizers");
    std::printf("%-34s %-28s %6s %6s  %-44s %-22s  %-44s %-22s %s\n", "window kind", "size", "steps", "broken",
                "slowest step", "", "most memory", "", "items");
    for (const Row& row : Table())
        std::printf("%-34s %-28s %6d %6d  %-44.44s %-22s  %-44.44s %-22s %zu\n", row.Kind.c_str(), row.Size.c_str(),
                    row.Steps, row.Broken, row.Slowest.Name.c_str(), Figures(row.Slowest).c_str(),
                    row.Largest.Name.c_str(), Figures(row.Largest).c_str(), row.Items);
    std::fflush(stdout);
}

// Watches the step that runs: its tree expansions are vetoed once it has run away (checked every
// 64 expansions), popup menus are closed as they open, and the File menu's opening and closing
// are seen. Ends the process past the last bound (a separate thread, since a runaway step holds
// the toolkit's thread).
class Watch : public wxEventFilter
{
public:
    Watch()
    {
        wxEvtHandler::AddFilter(this);
        Active() = this;
        m_previousChecks = wxSetAssertHandler(OnCheck);
        m_thread = std::thread([this] {
            while (!m_stop)
            {
                const double baseline = m_baseline;
                if (baseline > 0 && Resident() - baseline > AbortBytes)
                {
                    std::lock_guard<std::mutex> lock(m_nameLock);
                    std::printf("\nthe step \"%s\" added more than %.0f MB: the sweep ends the program\n",
                                m_stepName.c_str(), AbortBytes / MB);
                    PrintTable("The sweep so far");
                    std::fflush(stdout);
                    _exit(3);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~Watch() override
    {
        m_stop = true;
        m_thread.join();
        wxSetAssertHandler(m_previousChecks);
        Active() = nullptr;
        wxEvtHandler::RemoveFilter(this);
    }

    void Begin(const std::string& name, wxWindow* frame)
    {
        {
            std::lock_guard<std::mutex> lock(m_nameLock);
            m_stepName = name;
        }
        m_frame = frame;
        m_start = Clock::now();
        m_expansions = 0;
        Guarded = false;
        KeyReached = false;
        MenuOpen = false;
        MenuShown = false;
        Popups = 0;
        Commands = 0;
        Checks.clear();
    }
    void SetBaseline(double baseline) { m_baseline = baseline; }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_TREE_ITEM_EXPANDING)
        {
            if (Guarded || (++m_expansions % 64 == 0 && Runaway()))
            {
                Guarded = true;
                static_cast<wxTreeEvent&>(event).Veto();
                return Event_Processed;
            }
        }
        else if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR)
        {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            const int code = static_cast<wxKeyEvent&>(event).GetKeyCode();
            if (m_frame != nullptr && window != nullptr && (window == m_frame || m_frame->IsDescendant(window)) &&
                code != WXK_SHIFT && code != WXK_CONTROL && code != WXK_ALT)
                KeyReached = true;
        }
        else if (type == wxEVT_MENU)
            ++Commands; // an accelerator takes its key before the pane
        else if (type == wxEVT_MENU_OPEN)
        {
            if (static_cast<wxMenuEvent&>(event).IsPopup())
            {
                // A popup menu holds the program in its own loop until it is left.
                ++Popups;
                wxTheApp->CallAfter([] { Input().Key(XK_Escape); });
            }
            else
            {
                MenuOpen = true;
                MenuShown = true;
            }
        }
        else if (type == wxEVT_MENU_CLOSE && !static_cast<wxMenuEvent&>(event).IsPopup())
            MenuOpen = false;
        return Event_Skip;
    }

    bool Guarded = false;
    bool KeyReached = false; // a key other than a modifier reached a window of the document
    bool MenuOpen = false;
    bool MenuShown = false;
    int Popups = 0;
    int Commands = 0;
    // The toolkit's failed checks (a control asked to do what it cannot) during the step.
    std::vector<std::string> Checks;

private:
    static Watch*& Active()
    {
        static Watch* watch = nullptr;
        return watch;
    }
    static void OnCheck(const wxString& file, int line, const wxString&, const wxString& condition,
                        const wxString& message)
    {
        if (Active() != nullptr)
            Active()->Checks.push_back((file + ":" + std::to_string(line) + ": " + condition + " " + message).utf8_string());
    }

    bool Runaway() const
    {
        return Seconds(m_start) > GuardSeconds || Resident() - m_baseline > GuardBytes;
    }

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_baseline{0};
    std::mutex m_nameLock;
    std::string m_stepName;
    wxWeakRef<wxWindow> m_frame; // a step may close the window
    Clock::time_point m_start;
    int m_expansions = 0;
    wxAssertHandler_t m_previousChecks = nullptr;
};

// The pane's window that takes its keys: its tree, list, text or OpenGL canvas, else the first
// window in it that takes the focus, else the pane.
inline wxWindow* KeyWindow(wxWindow* pane)
{
    std::vector<wxWindow*> queue{pane};
    for (std::size_t i = 0; i < queue.size(); ++i)
    {
        wxWindow* window = queue[i];
        if (dynamic_cast<wxTreeCtrl*>(window) || dynamic_cast<wxListCtrl*>(window) ||
            dynamic_cast<wxDataViewCtrl*>(window) || dynamic_cast<wxTextCtrl*>(window) ||
            dynamic_cast<wxGLCanvas*>(window))
            return window;
        for (wxWindow* child : window->GetChildren())
            queue.push_back(child);
    }
    for (wxWindow* window : queue)
        if (window->AcceptsFocus())
            return window;
    return pane;
}

// An item of a pane to select before a key: its name and how to select it again.
struct Target
{
    std::string Name;
    std::function<void()> Select;
};

// The items at the top of a tree: its root, or the children of a hidden root.
inline std::vector<wxTreeItemId> TopItems(wxTreeCtrl& tree)
{
    const wxTreeItemId root = tree.GetRootItem();
    if (!root.IsOk() || !tree.HasFlag(wxTR_HIDE_ROOT))
        return {root};
    std::vector<wxTreeItemId> items;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(root, cookie); item.IsOk(); item = tree.GetNextChild(root, cookie))
        items.push_back(item);
    return items;
}

// A tree of one item at the top: that item opened and closed, and its first and last child,
// each closed. A tree of many: the first and last of them, and nothing selected.
inline std::vector<Target> TreeTargets(wxTreeCtrl* tree)
{
    // Each is found again when selected: a step may have made the items anew.
    const auto select = [tree](int which, bool open) {
        return [tree, which, open] {
            const std::vector<wxTreeItemId> top = TopItems(*tree);
            if (top.empty() || !top[0].IsOk())
                return;
            wxTreeItemId item = which == 2 ? top.back() : top[0];
            if (top.size() == 1 && which != 0)
            {
                wxTreeItemIdValue cookie;
                item = which == 1 ? tree->GetFirstChild(item, cookie) : tree->GetLastChild(item);
            }
            if (!item.IsOk())
                return;
            if (open)
                tree->Expand(item);
            else if (tree->IsExpanded(item))
                tree->Collapse(item);
            tree->SelectItem(item);
            tree->EnsureVisible(item);
        };
    };
    if (TopItems(*tree).size() == 1)
        return {{"root", select(0, true)},
                {"root closed", select(0, false)},
                {"first child", select(1, false)},
                {"last child", select(2, false)}};
    return {{"first item", select(1, false)},
            {"last item", select(2, false)},
            {"nothing selected", [tree] { tree->UnselectAll(); }}};
}

inline std::vector<long> Rows(long count)
{
    std::vector<long> rows;
    for (long row : {0L, count / 2, count - 1})
        if (row >= 0 && row < count && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    return rows;
}

inline std::vector<Target> Targets(wxWindow* window)
{
    if (auto* tree = dynamic_cast<wxTreeCtrl*>(window))
        return TreeTargets(tree);
    std::vector<Target> targets;
    if (auto* list = dynamic_cast<wxListCtrl*>(window))
        for (long row : Rows(list->GetItemCount()))
            targets.push_back({"row " + std::to_string(row), [list, row] {
                                   if (row >= list->GetItemCount())
                                       return;
                                   for (long selected = -1; (selected = list->GetNextItem(selected, wxLIST_NEXT_ALL,
                                                                                          wxLIST_STATE_SELECTED)) >= 0;)
                                       list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
                                   list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
                                   list->EnsureVisible(row);
                               }});
    else if (auto* rows = dynamic_cast<wxDataViewListCtrl*>(window))
        for (long row : Rows(rows->GetItemCount()))
            targets.push_back({"row " + std::to_string(row), [rows, row] {
                                   if (row >= rows->GetItemCount())
                                       return;
                                   rows->SelectRow(unsigned(row));
                                   rows->SetCurrentItem(rows->RowToItem(int(row)));
                                   rows->EnsureVisible(rows->RowToItem(int(row)));
                               }});
    else if (auto* text = dynamic_cast<wxTextCtrl*>(window))
    {
        targets.push_back({"start", [text] { text->SetInsertionPoint(0); }});
        targets.push_back({"end", [text] { text->SetInsertionPointEnd(); }});
    }
    if (targets.empty())
        targets.push_back({"pane", [] {}});
    return targets;
}

inline std::string PaneName(CVantrelView* view)
{
    std::string name = wxString(view->GetClassInfo()->GetClassName()).utf8_string();
    if (name.size() > 1 && name[0] == 'C')
        name.erase(0, 1);
    return name;
}

// The window of the frame takes the keys: the pointer over it (without a window manager the keys
// go to the window under the pointer), the focus in it.
inline void Focus(wxMDIChildFrame* frame, wxWindow* window)
{
    frame->Activate();
    const wxRect rect = GuiTest::ScreenRect(window);
    Input().MoveTo(rect.GetPosition() + wxPoint(rect.GetWidth() / 2, rect.GetHeight() / 2));
    window->SetFocus();
    GuiTest::PumpUntil([window] { return wxWindow::FindFocus() == window || window->IsDescendant(wxWindow::FindFocus()); },
                       500);
}

// The main window's size in the toolkit's pixels, and the screen's scale when it is not 1.
inline std::string SizeText()
{
    const wxSize size = GuiTest::Frame().GetSize();
    const double scale = GuiTest::Frame().GetContentScaleFactor();
    return std::to_string(size.GetWidth()) + "x" + std::to_string(size.GetHeight()) +
           (scale != 1 ? " at scale " + std::to_string(int(scale)) : "");
}

// The sweep of one window kind.
class Sweep
{
public:
    Sweep(const std::string& folder, const Kind& kind) : m_path(folder + "/" + kind.File)
    {
        for (const char* other : kind.Others)
            m_others.push_back(folder + "/" + other);
        m_row.Kind = kind.Name;
        m_script.answer = wxID_NO;
        m_script.onShow = [this](wxDialog& dialog) {
            m_dialogs.push_back(dialog.GetTitle().utf8_string());
            dialog.EndModal(wxID_CANCEL);
        };
        m_presenter = C3DOTreeView::SetPopupPresenter([this](wxWindow&, wxMenu&, const wxPoint&) {
            ++m_watch.Popups;
            return int(wxID_NONE);
        });
    }
    virtual ~Sweep() { C3DOTreeView::SetPopupPresenter(m_presenter); }

    void Run()
    {
        ASSERT_TRUE(Input().IsOk()) << "the display's test extension cannot be reached";
        if (!OpenWindow())
            return;
        // The panes as they were made: a fresh window has the same ones.
        const std::size_t panes = m_frame->GetViews().size();
        for (std::size_t p = 0; p < panes; ++p)
            for (std::size_t t = 0;; ++t)
            {
                // Each item in a fresh window: what one item's keys made (a level filled) does
                // not hide the cost of the next item's. The sanitizer build, five times as slow,
                // opens one window for the items of a pane.
                if (p + t > 0 && (!Sanitized || t == 0))
                    CloseWindow();
                if (!OpenWindow())
                    return;
                if (t >= Targets(PaneWindow(p)).size())
                    break;
                for (const Key& key : Keys())
                {
                    // A step may have needed a fresh window.
                    if (m_frame == nullptr && !OpenWindow())
                        return;
                    wxWindow* window = PaneWindow(p);
                    const std::vector<Target> targets = Targets(window);
                    if (t >= targets.size())
                        break;
                    targets[t].Select();
                    Focus(window);
                    const std::string name = PaneName(m_frame->GetViews()[p]) + ", " + targets[t].Name + ": " + key.Name;
                    RunStep(name, [&key] { Input().Key(key.Keysym, key.Modifiers); }, true);
                }
            }
        CloseWindow();
        RunCommands();
        CloseWindow();
        Report();
    }

protected:
    bool OpenWindow()
    {
        if (m_frame != nullptr)
            return true;
        const std::size_t messages = m_messages.Texts.size();
        m_document = Open(m_path);
        std::string said;
        for (std::size_t i = messages; i < m_messages.Texts.size(); ++i)
            said += "\n" + m_messages.Texts[i];
        EXPECT_NE(m_document, nullptr) << m_path << said;
        if (m_document == nullptr)
            return false;
        auto* view = GuiTest::ViewOf<CVantrelView>(m_document);
        m_frame = view != nullptr ? view->GetChildFrame() : nullptr;
        EXPECT_NE(m_frame, nullptr);
        if (m_frame == nullptr)
            return false;
        GuiTest::AnswerPaints(m_frame);
        m_baseline = Resident();
        m_watch.SetBaseline(m_baseline);
        return true;
    }

    static CVantrelDoc* Open(const std::string& path) { return GuiTest::Open(path); }

    void CloseWindow()
    {
        // What a step changed is not saved.
        for (wxDocument* document : GuiTest::Manager().GetDocumentsVector())
            document->Modify(false);
        GuiTest::CloseAll();
        m_frame = nullptr;
        m_document = nullptr;
    }

    // The window of the pane that takes its keys; a pane other than a tree with the trees'
    // selection shown in it.
    wxWindow* PaneWindow(std::size_t pane)
    {
        wxWindow* window = KeyWindow(m_frame->GetViews()[pane]->GetPane());
        if (dynamic_cast<wxTreeCtrl*>(window) == nullptr)
            SelectInTrees();
        return window;
    }

    // The panes that show what a tree selects (a layout's fields) have rows: a tree of the
    // window gets its first item selected anew when it has nothing selected (or only its
    // hidden root), or that item without the other panes hearing of it.
    void SelectInTrees()
    {
        for (CVantrelView* view : m_frame->GetViews())
            if (auto* tree = dynamic_cast<wxTreeCtrl*>(KeyWindow(view->GetPane())))
            {
                const std::vector<wxTreeItemId> top = TopItems(*tree);
                if (top.empty() || !top[0].IsOk())
                    continue;
                const wxTreeItemId selected = tree->HasFlag(wxTR_MULTIPLE) ? wxTreeItemId() : tree->GetSelection();
                if (selected.IsOk() && selected != top[0] && selected != tree->GetRootItem() && tree->IsSelected(selected))
                    continue;
                tree->UnselectAll();
                tree->SelectItem(top[0]);
            }
        GuiTest::Pump();
    }

    void Focus(wxWindow* window) { GuiSweep::Focus(m_frame, window); }

    // Sends the key (or gives the command), then opens the File menu by its key and waits for it.
    void RunStep(const std::string& name, const std::function<void()>& action, bool isKey = false)
    {
        Step step;
        step.Name = name;
        const std::size_t documents = GuiTest::Manager().GetDocumentsVector().size();
        const std::size_t messages = m_messages.Texts.size();
        const int failures = FailureCount();
        m_dialogs.clear();
        m_watch.Begin(name, m_frame);
        const Clock::time_point start = Clock::now();
        action();
        // The key's own events first (a key that reaches no window is waited for a little).
        if (isKey)
            step.Reached = GuiTest::PumpUntil([this] { return m_watch.Commands > 0 || m_watch.KeyReached; }, 300);
        // The File menu's key goes to the main window once it has the input again: a dialog the
        // step showed gives it back through the window manager, in the manager's own time, which
        // the step's time leaves out. A key that opened nothing once everything the display sent
        // is handled was lost, and is sent again. A menu of the toolkit's own that the key showed
        // (a text's context menu) holds the input: it is left, and the File menu asked for again.
        double excluded = 0;
        const auto askForMenu = [&] {
            GuiTest::Pump();
            if (!GuiTest::Frame().IsActive())
            {
                const Clock::time_point waited = Clock::now();
                GuiTest::PumpUntil([] { return GuiTest::Frame().IsActive(); }, 5000);
                excluded += Seconds(waited);
            }
            Input().Key(XK_f, wxMOD_ALT);
        };
        askForMenu();
        for (int left = 0, resent = 0;;)
        {
            const int wait = MenuCapMilliseconds - int(Seconds(start) * 1000);
            step.Answered = GuiTest::PumpUntil([this] { return m_watch.MenuShown || Grabbed(); },
                                               std::clamp(wait, 0, ResendMilliseconds));
            if (!step.Answered)
            {
                if (wait <= ResendMilliseconds)
                    break;
                GuiTest::SyncDisplay();
                GuiTest::Pump();
                if (!m_watch.MenuShown && !Grabbed() && resent++ < 3)
                    askForMenu();
                continue;
            }
            if (m_watch.MenuShown)
                break;
            step.Answered = false;
            if (left++ == 3)
                break;
            step.Notes.push_back("left what the toolkit showed itself (" + GrabbedBy() + ")");
            Input().Key(XK_Escape);
            GuiTest::PumpUntil([] { return !Grabbed(); }, 2000);
            askForMenu();
        }
        // The menu is on the screen with what the window paints in the same turn (a tree of
        // many new items among it).
        if (m_watch.MenuShown && std::ranges::count(GuiTest::Manager().GetDocumentsVector(), m_document) > 0)
        {
            m_frame->Update();
            GuiTest::SyncDisplay();
        }
        step.Time = Seconds(start) - excluded;
        if (m_watch.MenuOpen)
        {
            Input().Key(XK_Escape);
            GuiTest::PumpUntil([this] { return !m_watch.MenuOpen; }, 2000);
        }
        step.Added = Resident() - m_baseline;
        Panes(step);
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = failures; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).failed())
            {
                // The message, without the word gtest puts before what a failure says.
                std::string message = result.GetTestPartResult(i).message();
                if (message.rfind("Failed\n", 0) == 0)
                    message.erase(0, 7);
                step.Failed = true;
                step.Notes.push_back("failed: " + message.substr(0, message.find('\n')).substr(0, 200));
            }
        step.Guarded = m_watch.Guarded;
        step.Checked = !m_watch.Checks.empty();
        for (const std::string& check : m_watch.Checks)
            step.Notes.push_back("toolkit check: " + check);
        for (std::size_t i = messages; i < m_messages.Texts.size(); ++i)
            step.Notes.push_back("message: " + m_messages.Texts[i].substr(0, 100));
        for (const std::string& dialog : m_dialogs)
            step.Notes.push_back("dialog cancelled: " + dialog);
        if (m_watch.Popups > 0)
            step.Notes.push_back("popup menu left");
        if (step.Guarded)
            step.Notes.push_back("runaway: expansions refused past " + std::to_string(int(GuardBytes / MB)) + " MB or " +
                                 std::to_string(int(GuardSeconds)) + " s");
        if (!step.Reached)
            step.Notes.push_back("the key reached no window of the document");
        Record(step);
        // A window the step opened (an entry of a DAT, the folder's track) is closed again.
        const wxDocVector now = GuiTest::Manager().GetDocumentsVector();
        for (std::size_t i = documents; i < now.size(); ++i)
        {
            now[i]->Modify(false);
            GuiTest::Manager().CloseDocument(now[i], true);
        }
        GuiTest::Pump();
        // A document the step closed, or a bound it broke, means a fresh window.
        if ((GuiTest::Manager().GetDocumentsVector().size() < documents && m_others.empty()) || step.Broken())
            CloseWindow();
    }

    static int FailureCount()
    {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    // The items each tree pane of the window holds, and the height its notice leaves the tree.
    void Panes(Step& step)
    {
        const wxDocVector documents = GuiTest::Manager().GetDocumentsVector();
        if (m_frame == nullptr || std::find(documents.begin(), documents.end(), m_document) == documents.end())
            return;
        for (CVantrelView* view : m_frame->GetViews())
            if (auto* tree = dynamic_cast<CTreeView*>(view); tree != nullptr && tree->GetTree() != nullptr)
            {
                step.Items = std::max<std::size_t>(step.Items, tree->GetTree()->GetCount());
                const int pane = view->GetPane()->GetSize().GetHeight();
                const int left = tree->GetTree()->GetSize().GetHeight();
                if (left < pane / 2)
                {
                    step.Squeezed = true;
                    step.Notes.push_back("the notice leaves the tree " + std::to_string(left) + " of its pane's " +
                                         std::to_string(pane) + " pixels");
                }
            }
        if (step.Items > CTreeView::MaxPaneItems)
            step.Notes.push_back(std::to_string(step.Items) + " items in a tree pane");
    }

    // Whether a widget of the toolkit holds the input (a menu it shows itself).
    static bool Grabbed() { return !GrabbedBy().empty(); }
    // The kind of widget that holds the input, empty for none.
    static std::string GrabbedBy()
    {
        using Current = void* (*)();
        using TypeName = const char* (*)(void*);
        static const auto current = reinterpret_cast<Current>(dlsym(RTLD_DEFAULT, "gtk_grab_get_current"));
        static const auto typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
        void* widget = current != nullptr ? current() : nullptr;
        if (widget == nullptr)
            return std::string();
        const char* name = typeName != nullptr ? typeName(widget) : nullptr;
        return name != nullptr ? name : "a widget";
    }

    void RunCommands()
    {
        std::vector<std::pair<int, std::string>> commands;
        {
            if (m_frame == nullptr && !OpenWindow())
                return;
            m_frame->UpdateMenus();
            wxMenuBar* bar = m_frame->GetMenuBar();
            for (std::size_t m = 0; bar != nullptr && m < bar->GetMenuCount(); ++m)
                for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
                    if (!item->IsSeparator() && !item->IsSubMenu() && item->IsEnabled() && !IsLeftOut(item->GetId()))
                    {
                        const std::string label = (wxMenuItem::GetLabelText(bar->GetMenuLabel(m)) + " > " +
                                                   item->GetItemLabelText())
                                                      .utf8_string();
                        commands.emplace_back(item->GetId(), label);
                        if (item->IsCheckable())
                            commands.emplace_back(item->GetId(), label + " (again)");
                    }
        }
        for (const auto& [id, label] : commands)
        {
            if (m_frame == nullptr && !OpenWindow())
                return;
            m_frame->Activate();
            GuiTest::Pump();
            const int command = id;
            RunStep(label, [command] { GuiTest::Command(command); });
        }
    }

    void Record(const Step& step)
    {
        ++m_row.Steps;
        if (m_row.Steps == 1 || step.Time > m_row.Slowest.Time)
            m_row.Slowest = step;
        if (m_row.Steps == 1 || step.Added > m_row.Largest.Added)
            m_row.Largest = step;
        m_row.Items = std::max(m_row.Items, step.Items);
        if (step.Broken())
        {
            ++m_row.Broken;
            std::string notes;
            for (const std::string& note : step.Notes)
                notes += "; " + note;
            std::printf("  BROKEN %s / %s: %s%s\n", m_row.Kind.c_str(), step.Name.c_str(), Figures(step).c_str(),
                        notes.c_str());
            ADD_FAILURE() << m_row.Kind << ", " << step.Name << ": " << Figures(step) << notes;
        }
        else if (!step.Notes.empty() || std::getenv("VELMO_SWEEP_ALL_STEPS") != nullptr)
        {
            std::string notes;
            for (const std::string& note : step.Notes)
                notes += (notes.empty() ? "" : "; ") + note;
            std::printf("  note %s / %s: %s (%s)\n", m_row.Kind.c_str(), step.Name.c_str(), notes.c_str(),
                        Figures(step).c_str());
        }
        std::fflush(stdout);
    }

    void Report()
    {
        if (m_row.Size.empty())
            m_row.Size = SizeText();
        Table().push_back(m_row);
        std::printf("%s at %s: %d steps, %d broken; slowest %s (%s); most memory %s (%s); at most %zu items in a "
                    "tree pane\n",
                    m_row.Kind.c_str(), m_row.Size.c_str(), m_row.Steps, m_row.Broken, m_row.Slowest.Name.c_str(),
                    Figures(m_row.Slowest).c_str(), m_row.Largest.Name.c_str(), Figures(m_row.Largest).c_str(),
                    m_row.Items);
        std::fflush(stdout);
    }

    std::string m_path;
    std::vector<std::string> m_others; // the files of the windows open beside it
    Row m_row;
    Watch m_watch;
    GuiTest::Messages m_messages;
    DialogTest::Script m_script;
    std::vector<std::string> m_dialogs;
    C3DOTreeView::PopupPresenter m_presenter;
    CVantrelDoc* m_document = nullptr;
    CDocChildFrame* m_frame = nullptr;
    double m_baseline = 0;
};

// The folder of the hostile files, written once per program.
inline const std::string& Files()
{
    static VelmoTest::TempFolder folder;
    static const std::string path = [] {
        const std::string command = std::string(VELMO_PYTHON3) + " \"" VELMO_TEST_SOURCE_DIR
                                    "/Vantrel/Shell/Gui/sweep_files.py\" \"" + folder.Path() + "\"";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return folder.Path();
    }();
    return path;
}

// Whether the screen is scaled (the second registration). The sanitizer build, five times as
// slow, sweeps once, at scale 1: what a scale changes is the panes' layout, which the optimised
// build's sweep covers.
inline bool IsScaled()
{
    const char* scale = std::getenv("GDK_SCALE");
    return scale != nullptr && std::string(scale) != "1";
}

// Sweeps the window kind of that name.
inline void SweepKind(const std::string& name)
{
    if (IsScaled() && Sanitized)
        GTEST_SKIP() << "the sanitizer build sweeps at scale 1 only";
    for (const Kind& kind : Kinds())
        if (name == kind.Name)
        {
            Sweep(Files(), kind).Run();
            return;
        }
    ADD_FAILURE() << "no window kind " << name;
}

// Prints the whole table once every kind has run (registered once for the program).
class TableAtTheEnd : public testing::Environment
{
public:
    void TearDown() override
    {
        if (!Table().empty())
            PrintTable("The sweep");
    }
};
inline const testing::Environment* const TableEnvironment = testing::AddGlobalTestEnvironment(new TableAtTheEnd);
} // namespace GuiSweep
