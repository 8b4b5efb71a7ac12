#pragma once
// The sweep's sequences (GuiSweep.h): each window kind, with the main window at a size, is given
// a seeded random sequence of steps in one window, each step under the sweep's bounds. A step is
// a key in the pane that has the focus (opening keys on the selected item and moves to the next,
// *, F5, the Menu key, or any key of the sweep's), Find answered with the id of a node of the file
// (a 3D object's window), an enabled command of the window's menus, a sash dragged through the
// display server, or the focus moved to another pane first. What a step did stays for the next:
// a window is opened afresh only after a step that broke a bound.
//
// The sizes: the whole work area, 1150 x 720 pixels of a scaled screen (a laptop's), and the
// smallest the main window takes.
//
// A kind with others opens them all, draws window keys and edits in the layout (the sweep's own
// copy) besides, opens again each window a step closed, and checks each edit and save (Check).
//
// A broken step prints the seed and the steps of its window since it was opened. The seed of a
// window kind and size is fixed, so a run replays; VELMO_SWEEP_SEED=<seed> gives another (the
// printed one replays that window kind and size), VELMO_SWEEP_STEPS=<n> another length.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <unordered_set>

#include <wx/display.h>
#include <wx/statusbr.h>

#include "GuiSweep.h"
#include "Papy/Model/TdoFile.h"
#include "Papy/Model/ThreeDObject.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/ThreeDObjectVisitor.h"
#include "Vantrel/Dialogs/DialogIds.h"
#include "Vantrel/Dialogs/FindIdDlg.h"
#include "Vantrel/Doc/3DODoc.h"
#include "Vantrel/Doc/LytDoc.h"
#include "Vantrel/Frame/SplitterFrame.h"
#include "Vantrel/View/FieldList.h"
#include "Vantrel/View/LytListView.h"

namespace GuiSweep
{
enum class Size
{
    Screen,
    Laptop,
    Smallest,
};

// Sizes the main window and waits until its size has held for a while; its size then.
inline wxSize SizeMainWindow(Size size)
{
    CMainFrame& frame = GuiTest::Frame();
    const wxRect area = wxDisplay(&frame).GetClientArea();
    const double scale = frame.GetContentScaleFactor();
    // The smallest: the least size the window was given, else its frame round a client of one
    // pixel, which the toolkit takes as the least its contents allow.
    const wxSize least = frame.GetMinSize().IsFullySpecified() ? frame.GetMinSize()
                                                               : frame.GetSize() - frame.GetClientSize() + wxSize(1, 1);
    const wxSize asked = size == Size::Screen   ? area.GetSize()
                         : size == Size::Laptop ? wxSize(int(1150 / scale), int(720 / scale))
                                                : least;
    // A maximised window keeps the screen's size whatever it is asked for.
    if (frame.IsMaximized())
        frame.Maximize(false);
    frame.SetSize(wxRect(area.GetPosition(), asked));
    wxSize last;
    auto since = Clock::now();
    GuiTest::PumpUntil([&] {
        GuiTest::SyncDisplay();
        const wxSize now = frame.GetSize();
        if (now != last)
        {
            last = now;
            since = Clock::now();
        }
        return Seconds(since) >= 0.2;
    });
    return frame.GetSize();
}

// The ids of a 3D object's nodes, each once, in walk order.
class NodeIds : public Velmo::Papy::ThreeDObjectVisitor
{
public:
    bool Enter(Velmo::Papy::ThreeDObject& node) override { return Add(node.GetId()); }
    void Visit(Velmo::Papy::ThreeDObject& node) override { Add(node.GetId()); }

    std::vector<int> Ids;

private:
    bool Add(int id)
    {
        if (!m_seen.insert(id).second)
            return false;
        Ids.push_back(id);
        return true;
    }
    std::unordered_set<int> m_seen;
};

// The moves a step is drawn from, each by its weight: a move that does not apply to the window
// (Find without a 3D object, a sash without a splitter, another pane of a window of one) is drawn
// again.
enum class Move
{
    Key,     // a key of SequenceKeys
    AnyKey,  // any key of the sweep's
    Find,
    Command,
    Sash,
    Pane,
    Edit, // several windows only: a layout field's editor opened, a value typed
};

// The keys of a Key move, by weight: openings and moves to the next item most.
inline const std::vector<std::pair<Key, int>>& SequenceKeys()
{
    static const std::vector<std::pair<Key, int>> keys = {
        {{"Right", XK_Right, wxMOD_NONE}, 5},       {{"+", XK_plus, wxMOD_NONE}, 2},
        {{"Down", XK_Down, wxMOD_NONE}, 4},         {{"Up", XK_Up, wxMOD_NONE}, 1},
        {{"*", XK_asterisk, wxMOD_NONE}, 1},        {{"F5", XK_F5, wxMOD_NONE}, 1},
        {{"Menu", XK_Menu, wxMOD_NONE}, 1},         {{"Home", XK_Home, wxMOD_NONE}, 1},
        {{"Left", XK_Left, wxMOD_NONE}, 1},         {{"Ctrl+Tab", XK_Tab, wxMOD_CONTROL}, 3},
        {{"Ctrl+PgDn", XK_Next, wxMOD_CONTROL}, 1}, {{"F6", XK_F6, 0}, 2}, // several windows
        {{"Shift+F6", XK_F6, wxMOD_SHIFT}, 1},      {{"Ctrl+F4", XK_F4, wxMOD_CONTROL}, 1},
        {{"Ctrl+W", XK_w, wxMOD_CONTROL}, 1},       {{"Tab", XK_Tab, 0}, 2},
        {{"Shift+Tab", XK_Tab, wxMOD_SHIFT}, 1},    {{"Escape", XK_Escape, 0}, 3},
        {{"Ctrl+S", XK_s, wxMOD_CONTROL}, 3},
    };
    return keys;
}

inline const std::vector<std::pair<Move, int>>& Moves()
{
    static const std::vector<std::pair<Move, int>> moves = {
        {Move::Key, 12}, {Move::AnyKey, 3}, {Move::Find, 4},  {Move::Command, 1},
        {Move::Sash, 1}, {Move::Pane, 2},   {Move::Edit, 12},
    };
    return moves;
}

// What opens a layout field's editor (no key: a double-click), and the fields an edit types in.
inline const std::vector<Key> Openers = {{"F2", XK_F2, 0}, {"Return", XK_Return, 0}, {"double-click", 0, 0}};
inline const std::vector<std::string> EditFields = {"X", "X", "Y", "Width", "Group Id"};

class SequenceSweep : public Sweep
{
public:
    // A sequence ends after this many broken steps (each followed by a fresh window), this long,
    // or at a step the File menu did not answer at all, so that a window kind that breaks a
    // bound at every step costs no more than that.
    static constexpr int MaxBroken = 3;
    static constexpr double MaxSeconds = Sanitized ? 120 : 90;

    SequenceSweep(const std::string& folder, const Kind& kind, Size size, int steps, std::uint32_t seed)
        : Sweep(folder, kind), m_size(size), m_steps(steps), m_seed(seed), m_random(seed)
    {
        // The Find dialog is given the step's id; other dialogs are cancelled.
        m_script.onShow = [this](wxDialog& dialog) {
            if (m_findId && dialog.FindWindow(CFindIdDlg::IdId) != nullptr)
            {
                DialogTest::Text(dialog, CFindIdDlg::IdId).SetValue(std::to_string(*m_findId));
                DialogTest::Click(dialog, DialogId::Ok);
                return;
            }
            m_dialogs.push_back(dialog.GetTitle().utf8_string());
            dialog.EndModal(wxID_CANCEL);
        };
    }

    void Run()
    {
        ASSERT_TRUE(Input().IsOk()) << "the display's test extension cannot be reached";
        const wxSize size = SizeMainWindow(m_size);
        const bool statusBar = StatusBarShown();
        m_row.Size = (m_size == Size::Screen ? "screen " : m_size == Size::Laptop ? "laptop " : "smallest ") +
                     SizeText();
        if (!OpenWindow())
            return;
        if (auto* document = dynamic_cast<C3DODoc*>(m_document); document != nullptr && document->GetFile().Get())
        {
            NodeIds ids;
            document->GetFile()->GetRoot()->Accept(ids);
            m_ids = ids.Ids;
        }
        int broken = 0;
        const Clock::time_point start = Clock::now();
        for (int n = 1; n <= m_steps; ++n)
        {
            if (m_row.Broken >= MaxBroken || Seconds(start) > MaxSeconds || !m_row.Slowest.Answered)
            {
                std::printf("  the sequence ends at step %d: %d steps broke a bound, %.0f s\n", n, m_row.Broken,
                            Seconds(start));
                break;
            }
            if (m_frame == nullptr)
            {
                if (!OpenWindow())
                    return;
                m_pane = 0;
                m_done.clear();
                m_typed.reset();
            }
            Reopen();
            const std::string name = Draw();
            m_done.push_back(std::to_string(n) + ". " + name);
            if (m_row.Broken > broken)
            {
                broken = m_row.Broken;
                std::string steps;
                for (const std::string& done : m_done)
                    steps += "\n    " + done;
                std::printf("  replay: VELMO_SWEEP_SEED=%u (%s, %s), the steps since the window opened:%s\n", m_seed,
                            m_row.Kind.c_str(), m_row.Size.c_str(), steps.c_str());
                std::fflush(stdout);
            }
            else if (!m_others.empty())
                Check(n, name);
        }
        auto* layout = m_others.empty() ? nullptr : (CloseWindow(), dynamic_cast<CLytDoc*>(Open(m_others[0])));
        EXPECT_TRUE(layout == nullptr || m_saved.empty() || Values(*layout) == m_saved)
            << "the layout read back is as saved";
        CloseWindow();
        // The main window's own switch is left as it was.
        if (StatusBarShown() != statusBar)
            GuiTest::Command(ID_VIEW_STATUS_BAR);
        Report();
        if (m_row.Broken > 0)
            ADD_FAILURE() << m_row.Kind << " at " << m_row.Size << ": " << m_row.Broken
                          << " steps broke a bound; VELMO_SWEEP_SEED=" << m_seed << " replays them";
        EXPECT_EQ(GuiTest::Frame().GetSize(), size) << "the main window kept its size";
    }

private:
    static bool StatusBarShown()
    {
        return GuiTest::Frame().GetStatusBar() != nullptr && GuiTest::Frame().GetStatusBar()->IsShown();
    }

    std::size_t Pick(std::size_t count) { return count == 0 ? 0 : std::size_t(m_random() % count); }

    template <class T>
    const T& Weighted(const std::vector<std::pair<T, int>>& choices)
    {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.second;
        int drawn = int(Pick(std::size_t(total)));
        for (const auto& choice : choices)
            if ((drawn -= choice.second) < 0)
                return choice.first;
        return choices.back().first;
    }

    // Draws a move, makes it, and gives its name.
    std::string Draw()
    {
        const std::vector<CVantrelView*>& views = m_frame->GetViews();
        for (;;)
        {
            const Move move = Weighted(m_others.empty() ? std::vector(Moves().begin(), Moves().end() - 1) : Moves());
            if (move == Move::Pane && views.size() > 1)
            {
                m_pane = Pick(views.size());
                continue;
            }
            const std::string where = PaneName(views[m_pane]) + ": ";
            wxWindow* window = PaneWindow(m_pane);
            if (move == Move::Key || move == Move::AnyKey)
            {
                const auto& keys = SequenceKeys(); // its rows after the ninth for several windows only
                const Key key = move == Move::AnyKey
                                    ? Keys()[Pick(Keys().size())]
                                    : Weighted(m_others.empty() ? std::vector(keys.begin(), keys.begin() + 9) : keys);
                if (!m_typed) // with an editor open, the key goes to it
                    Focus(window);
                RunStep(
                    where + key.Name, [key] { Input().Key(key.Keysym, key.Modifiers); }, m_others.empty());
                return where + key.Name;
            }
            if (move == Move::Find && !m_ids.empty() && dynamic_cast<C3DOTreeView*>(views[m_pane]) != nullptr)
            {
                m_findId = m_ids[Pick(m_ids.size())];
                const std::string name = where + "F3, Find " + std::to_string(*m_findId);
                Focus(window);
                RunStep(name, [] { Input().Key(XK_F3); }, true);
                m_findId.reset();
                return name;
            }
            if (move == Move::Edit && !m_typed && m_document == Layout())
                return Edit();
            if (move == Move::Command)
                return Command();
            if (move == Move::Sash)
                if (auto* splitters = dynamic_cast<CSplitterFrame*>(m_frame))
                    return Drag(*splitters);
        }
    }

    // An enabled command of the window's menus (as the sweep's commands: those that close the
    // window, end the program or show a file chooser left out).
    std::string Command()
    {
        m_frame->UpdateMenus();
        std::vector<std::pair<int, std::string>> commands;
        wxMenuBar* bar = m_frame->GetMenuBar();
        for (std::size_t m = 0; bar != nullptr && m < bar->GetMenuCount(); ++m)
            for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
                if (!item->IsSeparator() && !item->IsSubMenu() && item->IsEnabled() && !IsLeftOut(item->GetId()))
                    commands.emplace_back(item->GetId(), (wxMenuItem::GetLabelText(bar->GetMenuLabel(m)) + " > " +
                                                          item->GetItemLabelText())
                                                             .utf8_string());
        if (commands.empty())
            return "no command";
        const std::size_t drawn = Pick(commands.size());
        const int id = commands[drawn].first;
        const std::string label = commands[drawn].second;
        m_frame->Activate();
        GuiTest::Pump();
        RunStep(label, [id] { GuiTest::Command(id); });
        return label;
    }

    // A sash pressed, moved by up to a third of its splitter's width either way, and let go.
    std::string Drag(CSplitterFrame& frame)
    {
        const std::size_t which = Pick(frame.GetSplitters().size());
        wxSplitterWindow* splitter = frame.GetSplitters()[which];
        const int by = int(Pick(std::size_t(splitter->GetClientSize().GetWidth() * 2 / 3 + 1))) -
                       splitter->GetClientSize().GetWidth() / 3;
        const std::string name = "sash " + std::to_string(which + 1) + " by " + std::to_string(by);
        const wxRect rect = GuiTest::ScreenRect(splitter);
        const double scale = rect.GetWidth() / std::max(1.0, double(splitter->GetSize().GetWidth()));
        const wxPoint from(rect.GetLeft() + int((splitter->GetSashPosition() + splitter->GetSashSize() / 2) * scale),
                           rect.GetTop() + rect.GetHeight() / 2);
        RunStep(name, [from, by, scale] {
            Input().MoveTo(from);
            GuiTest::Pump();
            Input().Button(true);
            GuiTest::Pump();
            for (int part = 1; part <= 4; ++part)
            {
                Input().MoveTo(from + wxPoint(int(by * scale * part / 4), 0));
                GuiTest::Pump();
            }
            Input().Button(false);
        });
        return name;
    }

    void Reopen() // with several windows: each a step closed opened again, the next step in the active one
    {
        for (const std::string& path : m_others)
            if (GuiTest::Manager().FindDocumentByPath(path) == nullptr)
                m_done.push_back("   " + path.substr(path.rfind('/') + 1) +
                                 (Open(path) ? " opened again" : " not opened"));
        auto* frame = dynamic_cast<CDocChildFrame*>(GuiTest::Frame().GetActiveChild());
        if (m_others.empty() || frame == nullptr || frame == m_frame)
            return;
        m_frame = frame;
        m_document = dynamic_cast<CVantrelDoc*>(frame->GetDocument());
        m_pane = 0;
        GuiTest::AnswerPaints(m_frame);
        m_watch.SetBaseline(m_baseline = Resident());
    }

    CLytDoc* Layout() const { return dynamic_cast<CLytDoc*>(GuiTest::Manager().FindDocumentByPath(m_others[0])); }
    using FieldValues = std::map<std::pair<int, std::string>, std::string>; // (control, field) to value
    static FieldValues Values(CLytDoc& layout)
    {
        FieldValues values;
        for (int control = 0; control < layout.GetEditor().GetFile()->GetControlCount(); ++control)
            for (const LytFieldRow& row : MakeLytFieldRows(*layout.GetEditor().GetFile(), control))
                values[{control, row.Label}] = row.Value;
        return values;
    }

    // A field of the control shown clicked, its editor opened, a value typed: one it may hold or one beyond all.
    std::string Edit()
    {
        CLytListView* fields = GuiTest::ViewOf<CLytListView>(Layout());
        const auto rows = fields->GetRows();
        const auto found =
            std::ranges::find(rows, EditFields[Pick(EditFields.size())], &std::pair<std::string, std::string>::first);
        if (fields->GetShownControl() < 0 || found == rows.end())
            return Draw();
        const Key opener = Openers[Pick(Openers.size())];
        const std::string text = Pick(3) == 0 ? "99999999999" : std::to_string(Pick(30000));
        m_typed = Typed{fields->GetShownControl(), found->first, text, found->second,
                        m_messages.Texts.size() + m_script.messages.size()};
        const std::string name =
            "control " + std::to_string(m_typed->Control) + ", " + found->first + ": " + opener.Name + ", " + text;
        RunStep(
            name,
            [=, list = fields->GetList(), row = found - rows.begin()] {
                wxRect cell;
                list->EnsureVisible(row);
                list->GetSubItemRect(row, 1, cell);
                Input().MoveTo(GuiTest::ScreenRect(list).GetPosition() +
                               (list->GetClientAreaOrigin() + cell.GetPosition() + wxPoint(20, cell.GetHeight() / 2)) *
                                   list->GetContentScaleFactor());
                for (int i = 0; i < (opener.Keysym != 0 ? 2 : 4); ++i) // a click on the value, or a double-click
                    Input().Button(i % 2 == 0);
                if (GuiTest::PumpUntil(
                        [&] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED) == row; }, 500) &&
                    opener.Keysym != 0)
                    Input().Key(opener.Keysym);
                GuiTest::PumpUntil([fields] { return fields->GetEditor() != nullptr; }, 500);
                for (char digit : text)
                    Input().Key(XK_0 + (digit - '0'));
            },
            opener.Keysym != 0);
        return name;
    }

    // After each step of several windows: a value typed, out of its editor, is taken (the window modified or saved, the
    // field showing it), refused in words or cancelled by Escape; an editor a window key left open refused it. A save
    // notes the layout.
    void Check(int n, const std::string& name)
    {
        CLytDoc* layout = Layout();
        CLytListView* fields = GuiTest::ViewOf<CLytListView>(layout);
        wxTextCtrl* editor = fields != nullptr ? fields->GetEditor() : nullptr;
        const auto stamp = std::filesystem::last_write_time(m_others[0]);
        const bool saved = std::exchange(m_stamp, stamp) != stamp;
        if (saved && layout != nullptr && !layout->IsModified())
            m_saved = Values(*layout);
        if (!m_typed)
            return;
        const bool said = m_messages.Texts.size() + m_script.messages.size() > m_typed->Said;
        const std::string value =
            layout != nullptr ? Values(*layout)[{m_typed->Control, m_typed->Field}] : m_typed->Old;
        const bool shown = fields == nullptr || fields->GetShownControl() != m_typed->Control ||
                           std::ranges::count(fields->GetRows(), std::pair(m_typed->Field, value)) > 0;
        const bool leaves = std::any_of(SequenceKeys().begin() + 9, SequenceKeys().end(),
                                        [&](const auto& key) { return name.ends_with(key.first.Name); });
        EXPECT_TRUE(editor != nullptr ? m_typed->Opening || said || !leaves
                    : layout == nullptr || value == m_typed->Old
                        ? !m_typed->Opening && (said || name.ends_with("Escape"))
                        : value == std::to_string(LytEditor::ParseNumber(m_typed->Text)) &&
                              (layout->IsModified() || saved) && shown)
            << "step " << n << " (" << name << "): " << m_typed->Text << " in " << m_typed->Field << " of control "
            << m_typed->Control << ": editor " << (editor != nullptr) << ", window " << (layout != nullptr)
            << ", field " << value << ", shown " << shown << ", said " << said << ", seed " << m_seed;
        if (editor == nullptr)
            return m_typed.reset();
        m_typed->Text = editor->GetValue().utf8_string(); // keys may go on into it
        m_typed->Opening = false;
    }

    struct Typed
    {
        int Control;
        std::string Field, Text, Old;
        std::size_t Said;
        bool Opening = true;
    };
    std::optional<Typed> m_typed; // a value typed in a layout field's editor until it closes, the messages said before
    std::filesystem::file_time_type m_stamp; // the layout file's
    FieldValues m_saved;                     // the layout as saved
    Size m_size;
    int m_steps;
    std::uint32_t m_seed;
    std::mt19937 m_random;
    std::vector<int> m_ids;
    std::optional<int> m_findId;
    std::size_t m_pane = 0;
    std::vector<std::string> m_done; // the steps since the window was opened
};

// A window kind's name as a test's: its words capitalised, letters and digits only.
inline std::string TestName(const std::string& kind)
{
    std::string name;
    bool start = true;
    for (char c : kind)
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += start ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        start = !std::isalnum(static_cast<unsigned char>(c));
    }
    return name;
}

// Gives every window kind its sequence at a size: steps (or VELMO_SWEEP_STEPS) steps, seeded by
// the kind and the size (or VELMO_SWEEP_SEED).
inline void SweepSequence(const std::string& name, Size size, int steps)
{
    if (const char* given = std::getenv("VELMO_SWEEP_STEPS"))
        steps = std::atoi(given);
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (name == Kinds()[k].Name)
        {
            const char* given = std::getenv("VELMO_SWEEP_SEED");
            const std::uint32_t seed =
                given != nullptr ? std::uint32_t(std::strtoul(given, nullptr, 10)) : std::uint32_t(1000 + 10 * k + int(size));
            SequenceSweep(Files(), Kinds()[k], size, steps, seed).Run();
            return;
        }
    ADD_FAILURE() << "no window kind " << name;
}
} // namespace GuiSweep
