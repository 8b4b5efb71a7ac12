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
// A kind with others beside it opens them all and draws window keys, editors and clicks on a tree
// besides; a window a step closed is opened again. In the layout's window (a copy of its own,
// gpl/edited.lyt) a field's editor is opened by F2, Return or a double-click and a value typed,
// valid or beyond every field's range; any move may follow. After each step a typed value out
// of its editor is in the document (the window modified or the file saved, the field showing
// it), or the field kept its old value and the refusal was said in a message, or Escape ended
// the editor; an editor left open past a step that moved the focus holds a refused value. A
// window of unsaved edits asks the save question when it closes (answered No). The values taken
// before each save are the truth: at the end the file is opened anew and each read back.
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
    Window, // a key of WindowKeys, to the window that has the focus (an open editor)
    Edit,   // a layout field's editor opened, a value typed
    Click,  // a click on a tree of the window
};

// The keys of a Key move, by weight: openings and moves to the next item most.
inline const std::vector<std::pair<Key, int>>& SequenceKeys()
{
    static const std::vector<std::pair<Key, int>> keys = {
        {{"Right", XK_Right, wxMOD_NONE}, 5}, {{"+", XK_plus, wxMOD_NONE}, 2}, {{"Down", XK_Down, wxMOD_NONE}, 4},
        {{"Up", XK_Up, wxMOD_NONE}, 1},       {{"*", XK_asterisk, wxMOD_NONE}, 1}, {{"F5", XK_F5, wxMOD_NONE}, 1},
        {{"Menu", XK_Menu, wxMOD_NONE}, 1},   {{"Home", XK_Home, wxMOD_NONE}, 1}, {{"Left", XK_Left, wxMOD_NONE}, 1},
    };
    return keys;
}

// The keys of a Window move: the window keys, the close keys, the keys that leave or end an
// editor, save and refresh.
inline const std::vector<std::pair<Key, int>>& WindowKeys()
{
    static const std::vector<std::pair<Key, int>> keys = {
        {{"Ctrl+Tab", XK_Tab, wxMOD_CONTROL}, 3},     {{"Ctrl+Shift+Tab", XK_Tab, wxMOD_CONTROL | wxMOD_SHIFT}, 1},
        {{"Ctrl+PgDn", XK_Next, wxMOD_CONTROL}, 1},   {{"Ctrl+PgUp", XK_Prior, wxMOD_CONTROL}, 1},
        {{"F6", XK_F6, wxMOD_NONE}, 2},               {{"Shift+F6", XK_F6, wxMOD_SHIFT}, 1},
        {{"Ctrl+F4", XK_F4, wxMOD_CONTROL}, 1},       {{"Ctrl+W", XK_w, wxMOD_CONTROL}, 1},
        {{"Tab", XK_Tab, wxMOD_NONE}, 2},             {{"Shift+Tab", XK_Tab, wxMOD_SHIFT}, 1},
        {{"Escape", XK_Escape, wxMOD_NONE}, 2},       {{"Ctrl+S", XK_s, wxMOD_CONTROL}, 2},
        {{"F5", XK_F5, wxMOD_NONE}, 1},
    };
    return keys;
}

// What opens a layout field's editor (a keysym of 0: a double-click on the value), and the
// fields an Edit move types in, by weight.
inline const std::vector<Key> Openers = {{"F2", XK_F2, 0}, {"Return", XK_Return, 0}, {"double-click", 0, 0}};
inline const std::vector<std::pair<std::string, int>> EditFields = {{"X", 3}, {"Y", 1}, {"Width", 1}, {"Group Id", 1}};

// The moves of one window, and of several.
inline const std::vector<std::pair<Move, int>>& Moves(bool several)
{
    static const std::vector<std::pair<Move, int>> moves = {
        {Move::Key, 12}, {Move::AnyKey, 3}, {Move::Find, 4}, {Move::Command, 1}, {Move::Sash, 1}, {Move::Pane, 2},
    };
    static const std::vector<std::pair<Move, int>> windows = {
        {Move::Key, 8},  {Move::AnyKey, 2}, {Move::Find, 2}, {Move::Command, 1}, {Move::Sash, 1},
        {Move::Pane, 2}, {Move::Window, 8}, {Move::Edit, 4}, {Move::Click, 2},
    };
    return several ? windows : moves;
}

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
        if (!m_others.empty())
        {
            const std::string copy = m_path.substr(0, m_path.rfind('/')) + "/edited.lyt";
            std::filesystem::copy_file(m_path, copy, std::filesystem::copy_options::overwrite_existing);
            m_path = copy;
        }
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
        Reopen(true);
        for (wxDocument* open : GuiTest::Manager().GetDocumentsVector())
            if (auto* document = dynamic_cast<C3DODoc*>(open); document != nullptr && document->GetFile().Get())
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
                Reopen(true);
            }
            Reopen(false);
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
        }
        if (!m_others.empty())
            ReadBack();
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
        for (;;)
        {
            // An Edit move goes to the layout's window.
            const std::vector<CVantrelView*>& views = m_frame->GetViews();
            const Move move = Weighted(Moves(!m_others.empty()));
            m_keeps = move == Move::Sash;
            m_cancels = false;
            if (move == Move::Pane && views.size() > 1)
            {
                m_pane = Pick(views.size());
                continue;
            }
            const std::string where = (m_others.empty() ? "" : m_document->GetUserReadableName().utf8_string() + ", ") +
                                      PaneName(views[m_pane]) + ": ";
            wxWindow* window = PaneWindow(m_pane);
            if (move == Move::Key || move == Move::AnyKey)
            {
                const Key key = move == Move::Key ? Weighted(SequenceKeys()) : Keys()[Pick(Keys().size())];
                Focus(window);
                RunStep(where + key.Name, [key] { Input().Key(key.Keysym, key.Modifiers); }, true);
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
            if (move == Move::Window)
            {
                const Key key = Weighted(WindowKeys());
                m_cancels = key.Keysym == XK_Escape;
                // The focus may be on the tab strip, outside the document's window.
                RunStep(key.Name, [key] { Input().Key(key.Keysym, key.Modifiers); });
                return key.Name;
            }
            if (move == Move::Edit && !m_typed)
                if (const std::string name = Edit(); !name.empty())
                    return name;
            if (move == Move::Click)
                for (CVantrelView* view : views)
                    if (auto* tree = dynamic_cast<wxTreeCtrl*>(KeyWindow(view->GetPane())))
                    {
                        const wxRect rect = GuiTest::ScreenRect(tree);
                        const wxPoint at = rect.GetPosition() + wxPoint(int(Pick(std::size_t(rect.GetWidth() / 2 + 1))),
                                                                        int(Pick(std::size_t(rect.GetHeight() + 1))));
                        const std::string name = PaneName(view) + ": click at " + std::to_string(at.x - rect.GetLeft()) +
                                                 "," + std::to_string(at.y - rect.GetTop());
                        RunStep(name, [at] { Click(at, 1); });
                        return name;
                    }
            if (move == Move::Command)
                return Command();
            if (move == Move::Sash)
                if (auto* splitters = dynamic_cast<CSplitterFrame*>(m_frame))
                    return Drag(*splitters);
        }
    }

    // An enabled command of the window's menus (as the sweep's commands: those that close the
    // window, end the program or show a file chooser left out; with several windows, paste and
    // delete too, which renumber the controls the sweep's truth is kept by).
    std::string Command()
    {
        m_frame->UpdateMenus();
        std::vector<std::pair<int, std::string>> commands;
        wxMenuBar* bar = m_frame->GetMenuBar();
        for (std::size_t m = 0; bar != nullptr && m < bar->GetMenuCount(); ++m)
            for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
                if (!item->IsSeparator() && !item->IsSubMenu() && item->IsEnabled() && !IsLeftOut(item->GetId()) &&
                    (m_others.empty() || (item->GetId() != ID_EDIT_PASTE && item->GetId() != ID_EDIT_DELETE)))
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

    static void Click(const wxPoint& at, int count)
    {
        Input().MoveTo(at);
        GuiTest::Pump();
        for (int i = 0; i < 2 * count; ++i)
            Input().Button(i % 2 == 0);
        GuiTest::SyncDisplay();
        GuiTest::Pump();
    }

    // A point near the start of a cell of a list's row, on the screen; the row scrolled into view.
    static wxPoint Cell(wxListCtrl* list, int row, int column)
    {
        wxRect cell;
        list->EnsureVisible(row);
        list->GetSubItemRect(row, column, cell);
        const wxRect screen = GuiTest::ScreenRect(list);
        const double scale = screen.GetWidth() / std::max(1.0, double(list->GetSize().GetWidth()));
        const wxPoint at = list->GetClientAreaOrigin() + cell.GetPosition() +
                           wxPoint(std::min(cell.GetWidth() / 2, 30), cell.GetHeight() / 2);
        return screen.GetPosition() + wxPoint(int(at.x * scale), int(at.y * scale));
    }

    // The sequences of several windows: the windows a step closed are opened again (the layout's
    // reads what was saved), and the next step goes to the window that is active. A fresh start
    // drops what was not saved.
    void Reopen(bool fresh)
    {
        if (m_others.empty())
            return;
        if (fresh)
        {
            m_windows = {{m_path, m_document}};
            for (const std::string& other : m_others)
                m_windows.emplace_back(other, nullptr);
            m_typed.reset();
            m_pending = m_saved;
            m_modified = false;
            m_asked = m_script.messages.size();
            m_stamp = std::filesystem::last_write_time(m_path);
        }
        bool opened = false;
        for (auto& [path, document] : m_windows)
            if (!IsOpen(document))
            {
                if (!fresh)
                    m_done.push_back("   " + path.substr(path.rfind('/') + 1) + " opened again");
                document = Open(path);
                opened = true;
            }
        auto* frame = dynamic_cast<CDocChildFrame*>(GuiTest::Frame().GetActiveChild());
        ASSERT_NE(frame, nullptr);
        if (frame != m_frame || opened)
        {
            m_frame = frame;
            m_document = dynamic_cast<CVantrelDoc*>(frame->GetDocument());
            m_pane = 0;
            GuiTest::AnswerPaints(m_frame);
            m_baseline = Resident();
            m_watch.SetBaseline(m_baseline);
        }
    }

    CLytDoc* Layout() const
    {
        return m_windows.empty() || !IsOpen(m_windows[0].second) ? nullptr : dynamic_cast<CLytDoc*>(m_windows[0].second);
    }
    CLytListView* Fields() const { return GuiTest::ViewOf<CLytListView>(Layout()); }
    // The field's value in the document.
    static std::string Value(CLytDoc& layout, int control, const std::string& field)
    {
        for (const LytFieldRow& row : MakeLytFieldRows(*layout.GetEditor().GetFile(), control))
            if (row.Label == field)
                return row.Value;
        return "no field";
    }
    wxTextCtrl* Editor() const { return Fields() != nullptr ? Fields()->GetEditor() : nullptr; }

    // In the layout's window, a field of the control shown (of the tree's first item when none
    // is) clicked, its editor opened and a value typed over its text: one every numeric field
    // holds, or one beyond every field's range. Empty when the field pane has no such row.
    std::string Edit()
    {
        CLytListView* fields = Fields();
        m_frame = fields->GetChildFrame();
        m_document = Layout();
        m_pane = 0;
        m_frame->Activate();
        if (fields->GetShownControl() < 0)
            SelectInTrees();
        const std::vector<std::pair<std::string, std::string>> rows = fields->GetRows();
        const std::string field = Weighted(EditFields);
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == field; });
        if (fields->GetShownControl() < 0 || found == rows.end())
            return {};
        const Key opener = Openers[Pick(Openers.size())];
        std::string text = Pick(3) == 0 ? "99999999999" : std::to_string(Pick(30000));
        if (text == found->second)
            text = std::to_string((std::stoi(text) + 1) % 30000);
        m_typed = Typed{fields->GetShownControl(), field, text, found->second, Fits(text),
                        m_messages.Texts.size() + m_script.messages.size(), true};
        m_keeps = true;
        wxListCtrl* list = fields->GetList();
        const int row = int(found - rows.begin());
        const std::string name = "layout, control " + std::to_string(m_typed->Control) + ", " + field + ": " +
                                 opener.Name + ", " + text;
        Focus(list);
        RunStep(name, [this, list, row, opener, text] {
            Click(Cell(list, row, 0), 1);
            GuiTest::PumpUntil([&] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED) == row; }, 500);
            if (opener.Keysym != 0)
                Input().Key(opener.Keysym);
            else
                Click(Cell(list, row, 1), 2);
            if (!GuiTest::PumpUntil([this] { return Editor() != nullptr; }, 1000))
                return;
            Input().Key(XK_a, wxMOD_CONTROL);
            for (char digit : text)
                Input().Key(XK_0 + (digit - '0'));
        }, opener.Keysym != 0);
        return name;
    }

    // Whether the text's number fits every field the sweep types in (16-bit), none (beyond 32
    // bits), or only some (empty).
    static std::optional<bool> Fits(const std::string& text)
    {
        const std::int64_t number = LytEditor::ParseNumber(text);
        if (number >= -32768 && number <= 32767)
            return true;
        if (number < INT32_MIN || number > INT32_MAX)
            return false;
        return std::nullopt;
    }

    // After each step of several windows: the value typed, the save question, the saves.
    void Check(Step& step) override
    {
        if (m_windows.empty())
            return;
        CLytDoc* layout = Layout();
        const auto lost = [&step](const std::string& why) {
            step.Lost = true;
            step.Notes.push_back(why);
        };
        const bool asked = m_script.messages.size() > m_asked;
        m_asked = m_script.messages.size();
        std::error_code error;
        const auto stamp = std::filesystem::last_write_time(m_path, error);
        const bool saved = stamp != m_stamp;
        m_stamp = stamp;
        bool unsaved = m_modified;
        if (m_typed)
        {
            Typed typed = *m_typed;
            m_typed.reset();
            const std::string what = "\"" + typed.Text + "\" in " + typed.Field + " of control " +
                                     std::to_string(typed.Control) + ": ";
            const std::string taken = std::to_string(LytEditor::ParseNumber(typed.Text));
            // A value that not every field holds, with a message said since it was typed.
            const bool refused = m_messages.Texts.size() + m_script.messages.size() > typed.Said && typed.Valid != true;
            wxTextCtrl* editor = layout != nullptr ? Editor() : nullptr;
            unsaved = unsaved || (typed.Valid != false && taken != typed.Old);
            if (editor != nullptr && typed.Opening && editor->GetValue().utf8_string() != typed.Text)
                lost(what + "its editor holds \"" + editor->GetValue().utf8_string() + "\"");
            else if (editor != nullptr && !m_keeps && !refused)
                lost(what + "the step left its editor open, the value neither taken nor refused in words");
            else if (editor != nullptr)
            {
                // Keys may have gone on into the editor kept open.
                typed.Text = editor->GetValue().utf8_string();
                typed.Valid = Fits(typed.Text);
                typed.Opening = false;
                m_typed = typed;
            }
            else if (typed.Opening)
                lost(what + "no editor opened");
            else if (layout == nullptr && typed.Valid == false)
                lost(what + "the window closed with the refused value in its editor");
            else if (layout != nullptr)
            {
                const std::string value = Value(*layout, typed.Control, typed.Field);
                std::string shown = value;
                for (const auto& [field, text] : Fields()->GetRows())
                    if (Fields()->GetShownControl() == typed.Control && field == typed.Field)
                        shown = text;
                if (value == taken && value != typed.Old && !layout->IsModified() && !saved)
                    lost(what + "taken, the window not marked modified");
                else if (value == taken && shown != value)
                    lost(what + "taken, the field shows \"" + shown + "\"");
                else if (value == taken)
                    m_pending[{typed.Control, typed.Field}] = value;
                else if (value != typed.Old)
                    lost(what + "the field holds " + value);
                else if (!m_cancels && !refused)
                    lost(what + "dropped: the field kept " + value + ", nothing said, no Escape");
            }
        }
        if (layout == nullptr)
        {
            if (unsaved && !asked)
                lost("the layout's window closed with unsaved edits, no save question asked");
            m_pending = m_saved;
            m_modified = false;
            return;
        }
        if (saved)
            m_saved = m_pending;
        m_modified = layout->IsModified();
    }

    // Every value the sweep saw taken before a save, read back from the file in a window opened
    // on it anew.
    void ReadBack()
    {
        CloseWindow();
        auto* layout = dynamic_cast<CLytDoc*>(Open(m_path));
        ASSERT_NE(layout, nullptr) << m_path;
        for (const auto& [at, value] : m_saved)
            EXPECT_EQ(Value(*layout, at.first, at.second), value)
                << "control " << at.first << ", " << at.second << " as saved; VELMO_SWEEP_SEED=" << m_seed << " replays";
        std::printf("  %zu values saved, read back from %s\n", m_saved.size(), m_path.c_str());
        CloseWindow();
    }

    // A value typed in a layout field's editor, until the editor closes.
    struct Typed
    {
        int Control;
        std::string Field, Text, Old;
        std::optional<bool> Valid; // Fits(Text)
        std::size_t Said; // the messages and questions shown before it was typed
        bool Opening;     // the step that opens the editor
    };

    Size m_size;
    int m_steps;
    std::uint32_t m_seed;
    std::mt19937 m_random;
    std::vector<int> m_ids;
    std::optional<int> m_findId;
    std::size_t m_pane = 0;
    std::vector<std::string> m_done; // the steps since the window was opened
    // The sequences of several windows: each window's file and document, the layout's first.
    std::vector<std::pair<std::string, CVantrelDoc*>> m_windows;
    std::optional<Typed> m_typed;
    bool m_keeps = false;   // the step's move leaves the focus where it was
    bool m_cancels = false; // the step's key is Escape
    bool m_modified = false;
    std::size_t m_asked = 0; // the questions answered before the step
    std::filesystem::file_time_type m_stamp;
    // The sweep's truth: (control, field) to the value taken, and to the value saved.
    std::map<std::pair<int, std::string>, std::string> m_pending, m_saved;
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
