#pragma once
// The sweep's disk step, for every window kind: with the focus in a pane of the window, or on
// the main window's tab strip, the window's file is replaced on disk by another valid file of
// its kind (a new file renamed over it, as another program saves; sweep_files.py writes it under
// others/), and F5 is pressed; then the file is deleted, F5; then it is put back, F5. After each
// F5, what the window shows (its trees' first level, its lists' rows, its text, its dump's lines,
// its bitmap page's lines) and what it said are held against the rule of its kind:
// - a window that follows its file shows what a fresh window of the file as it now is shows and
//   says nothing, or, for a deleted file, shows nothing and says "File not found";
// - a window that keeps its document as it was read shows what it showed before the change and
//   says nothing.
// The focus is given before the file changes, since giving it may activate the window, which a
// following window answers by itself. A focus whose F5 broke the rule is followed by a fresh
// window. The table (window kind, focus, the outcome after each change) is printed at the end.
#include <filesystem>
#include <map>

#include "GuiSweep.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/View/BinCanvas.h"
#include "Vantrel/View/BitmapCanvas.h"

namespace GuiSweep
{
// A window kind's rule: F5 shows its file as it is now (the window follows it) or its document
// as it was read (the window keeps it).
enum class OnDisk
{
    Keeps,
    Follows
};

// The changes made to the file in turn: the folder of what is put in its place (under the files'
// folder), or null for none.
struct Change
{
    const char* Name;
    const char* From;
};
inline const std::vector<Change> Changes = {{"replaced", "others/"}, {"deleted", nullptr}, {"put back", "originals/"}};

// What a window shows: lines, each beginning with its pane's name. Of a long list, the first
// rows, the last and the count.
using Shown = std::vector<std::string>;
constexpr long ShownRows = 20;

inline void AddRows(Shown& lines, const std::string& pane, long count, const std::function<std::string(long)>& row)
{
    for (long i = 0; i < count; i = i + 1 == ShownRows ? std::max(count - 1, i + 1) : i + 1)
        lines.push_back(pane + " " + std::to_string(i) + ": " + row(i));
    if (count > 0)
        lines.push_back(pane + " " + std::to_string(count) + " rows");
}

// What one control of a pane shows; nothing for one that shows no text (an OpenGL canvas).
inline void AddShown(Shown& lines, const std::string& pane, wxWindow* window)
{
    const auto utf8 = [](const wxString& text) { return text.utf8_string(); };
    if (auto* tree = dynamic_cast<wxTreeCtrl*>(window))
    {
        std::vector<wxTreeItemId> top = TopItems(*tree);
        std::erase_if(top, [](const wxTreeItemId& item) { return !item.IsOk(); });
        AddRows(lines, pane, long(top.size()), [&](long i) {
            std::string line = utf8(tree->GetItemText(top[i]));
            wxTreeItemIdValue cookie;
            long shown = 0;
            for (wxTreeItemId child = tree->GetFirstChild(top[i], cookie);
                 tree->IsExpanded(top[i]) && child.IsOk() && shown++ < ShownRows; child = tree->GetNextChild(top[i], cookie))
                line += " / " + utf8(tree->GetItemText(child));
            return line + " / " + std::to_string(tree->GetChildrenCount(top[i], false)) + " children";
        });
    }
    else if (auto* list = dynamic_cast<wxListCtrl*>(window))
        AddRows(lines, pane, list->GetItemCount(), [&](long row) {
            std::string line;
            for (int column = 0; column < list->GetColumnCount(); ++column)
                line += utf8(list->GetItemText(row, column)) + " | ";
            return line;
        });
    else if (auto* rows = dynamic_cast<wxDataViewListCtrl*>(window))
        AddRows(lines, pane, rows->GetItemCount(), [&](long row) {
            std::string line;
            for (unsigned column = 0; column < rows->GetColumnCount(); ++column)
            {
                wxVariant value;
                rows->GetValue(value, unsigned(row), column);
                line += utf8(value.MakeString()) + " | ";
            }
            return line;
        });
    else if (auto* text = dynamic_cast<wxTextCtrl*>(window); text != nullptr && text->GetLastPosition() > 0)
        lines.push_back(pane + " " + std::to_string(text->GetLastPosition()) + " characters: " +
                        utf8(text->GetRange(0, std::min(text->GetLastPosition(), 2000L))));
    else if (auto* dump = dynamic_cast<CBinCanvas*>(window))
    {
        try
        {
            for (const std::string& line : dump->GetVisibleLines())
                lines.push_back(pane + " " + line);
        }
        catch (...)
        {
            // A dump that cannot read its file shows no lines.
        }
    }
    else if (auto* page = dynamic_cast<CBitmapCanvas*>(window))
        for (const BitmapViewItem& item : page->GetItems())
            if (item.What == BitmapViewItem::Text)
                lines.push_back(pane + " " + item.Line);
}

inline Shown ShownBy(CDocChildFrame* frame)
{
    Shown lines;
    for (CVantrelView* view : frame->GetViews())
    {
        std::vector<wxWindow*> queue{view->GetPane()};
        for (std::size_t i = 0; i < queue.size(); ++i)
        {
            AddShown(lines, PaneName(view), queue[i]);
            for (wxWindow* child : queue[i]->GetChildren())
                queue.push_back(child);
        }
    }
    return lines;
}

// The first line where a window shows other than expected, or nothing.
inline std::string Difference(const Shown& shown, const Shown& expected)
{
    const auto line = [](const Shown& lines, std::size_t i) {
        return i < lines.size() ? "\"" + lines[i].substr(0, 80) + "\"" : std::string("nothing");
    };
    for (std::size_t i = 0; i < std::max(shown.size(), expected.size()); ++i)
        if (i >= shown.size() || i >= expected.size() || shown[i] != expected[i])
            return line(shown, i) + " where " + line(expected, i) + " was expected";
    return std::string();
}

// A row of the table: a window kind, the focus, and the outcome of F5 after each change.
struct DiskRow
{
    std::string Kind;
    std::string Focus;
    std::vector<std::string> Outcomes;
};

inline std::vector<DiskRow>& DiskTable()
{
    static std::vector<DiskRow> rows;
    return rows;
}

// The disk step of one window kind.
class DiskStep
{
public:
    DiskStep(const std::string& folder, const Kind& kind, OnDisk rule, const char* changed)
        : m_kind(kind), m_follows(rule == OnDisk::Follows), m_folder(folder), m_changed(changed ? changed : kind.File)
    {
    }

    void Run()
    {
        ASSERT_TRUE(Input().IsOk()) << "the display's test extension cannot be reached";
        std::filesystem::create_directories(std::filesystem::path(m_folder + "/originals/" + m_changed).parent_path());
        std::filesystem::copy_file(m_folder + "/" + m_changed, m_folder + "/originals/" + m_changed,
                                   std::filesystem::copy_options::overwrite_existing);
        // What fresh windows show of the other file and of the file.
        std::map<std::string, Shown> fresh;
        for (const char* from : {"others/", "originals/"})
        {
            Put(from);
            ASSERT_TRUE(OpenWindow()) << "the file from " << from << " does not open" << Said();
            fresh[from] = ShownBy(m_frame);
            if (from == std::string("others/"))
                CloseWindow();
        }
        // Else a window that followed its file or kept its document might pass either rule.
        ASSERT_NE(Difference(fresh["others/"], fresh["originals/"]), "") << "the other file shows as the file";
        const std::size_t panes = m_frame->GetViews().size();
        for (std::size_t f = 0; f <= panes; ++f)
        {
            if (m_frame == nullptr)
            {
                ASSERT_TRUE(OpenWindow()) << Said();
            }
            DiskRow row{m_kind.Name, f < panes ? PaneName(m_frame->GetViews()[f]) : "tab strip", {}};
            wxWindow* window = f < panes ? KeyWindow(m_frame->GetViews()[f]->GetPane()) : GuiTest::Frame().GetClientWindow();
            Focus(m_frame, window);
            const bool focused = GuiTest::PumpUntil([window] { return wxWindow::FindFocus() == window; }, 500);
            const Shown before = ShownBy(m_frame);
            bool broke = false;
            for (const Change& change : Changes)
            {
                if (change.From != nullptr)
                    Put(change.From);
                else
                    std::filesystem::remove(m_folder + "/" + m_changed);
                // A following window shows what a fresh one shows of the file now, nothing when it
                // is gone.
                const Shown expected = !m_follows ? before : change.From != nullptr ? fresh[change.From] : Shown();
                auto [cell, detail] = focused ? PressRefresh(expected, change.From == nullptr)
                                              : std::pair<std::string, std::string>("no focus", "no focus there");
                if (!cell.empty())
                    ADD_FAILURE() << m_kind.Name << ", focus on " << row.Focus << ", file " << change.Name
                                  << ", F5: " << detail;
                broke = broke || !cell.empty();
                row.Outcomes.push_back(cell.empty() ? "ok" : cell);
            }
            DiskTable().push_back(row);
            if (broke)
                CloseWindow();
        }
        CloseWindow();
    }

private:
    // Puts the file of that folder in the file's place as another program saves: a new file
    // renamed over it.
    void Put(const std::string& from)
    {
        const std::string path = m_folder + "/" + m_changed;
        std::filesystem::copy_file(m_folder + "/" + from + m_changed, path + ".new",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(path + ".new", path);
    }

    bool OpenWindow()
    {
        m_messages.Texts.clear();
        auto* view = GuiTest::ViewOf<CVantrelView>(GuiTest::Open(m_folder + "/" + m_kind.File));
        m_frame = view != nullptr ? view->GetChildFrame() : nullptr;
        if (m_frame == nullptr)
            return false;
        // A tree of one item at the top shows its first level, as a user opens it first; the
        // first item of that level (or of the top, in a tree of many) is selected, so that the
        // pane of its fields shows them.
        for (CVantrelView* pane : m_frame->GetViews())
            if (auto* tree = dynamic_cast<wxTreeCtrl*>(KeyWindow(pane->GetPane())))
            {
                const std::vector<wxTreeItemId> top = TopItems(*tree);
                wxTreeItemId first = top.empty() ? wxTreeItemId() : top[0];
                if (top.size() == 1 && first.IsOk())
                {
                    tree->Expand(first);
                    wxTreeItemIdValue cookie;
                    first = tree->GetFirstChild(first, cookie);
                }
                if (first.IsOk())
                    tree->SelectItem(first);
            }
        GuiTest::AnswerPaints(m_frame);
        m_messages.Texts.clear();
        return true;
    }

    void CloseWindow()
    {
        GuiTest::CloseAll();
        m_frame = nullptr;
    }

    std::string Said() const
    {
        std::string said;
        for (const std::string& text : m_messages.Texts)
            said += "\n" + text;
        return said;
    }

    // Presses F5 where the focus is and holds what the window then shows and says against what
    // is expected: the faults' names for the table and their details, or nothing.
    std::pair<std::string, std::string> PressRefresh(const Shown& expected, bool gone)
    {
        m_messages.Texts.clear();
        m_watch.Begin("F5", m_frame);
        Input().Key(XK_F5);
        GuiTest::PumpUntil([this] { return m_watch.Commands > 0 || m_watch.KeyReached; }, 300);
        GuiTest::SyncDisplay();
        GuiTest::Pump();
        GuiTest::AnswerPaints(m_frame);
        GuiTest::Pump();
        const Shown shown = ShownBy(m_frame);
        std::string cell, detail;
        const auto fault = [&](const std::string& name, const std::string& more) {
            cell += (cell.empty() ? "" : ", ") + name;
            detail += (detail.empty() ? "" : "; ") + name + more;
        };
        const bool saysSo = m_follows && gone;
        if (saysSo && Said().find("File not found") == std::string::npos)
            fault("no \"File not found\"", Said());
        if (!saysSo && !m_messages.Texts.empty())
            fault("said something", ":" + Said());
        if (const std::string difference = Difference(shown, expected); !difference.empty())
            fault(!m_follows ? "not as read" : gone ? "shows the deleted file" : "not as on disk", ": " + difference);
        if (!m_watch.Checks.empty())
            fault("toolkit check", ": " + m_watch.Checks[0]);
        return {cell, detail};
    }

    const Kind& m_kind;
    bool m_follows;
    std::string m_folder;
    std::string m_changed;
    Watch m_watch;
    GuiTest::Messages m_messages;
    CDocChildFrame* m_frame = nullptr;
};

// The disk step of the window kind of that name, whose file is changed (or the file given, which
// its window was read from).
inline void SweepDisk(const std::string& name, OnDisk rule, const char* changed = nullptr)
{
    for (const Kind& kind : Kinds())
        if (name == kind.Name)
            return DiskStep(Files(), kind, rule, changed).Run();
    ADD_FAILURE() << "no window kind " << name;
}

// Prints the table once every kind has run.
class DiskTableAtTheEnd : public testing::Environment
{
public:
    void TearDown() override
    {
        std::printf("\nThe disk step: F5 after the file was replaced, deleted and put back\n%-34s %-20s", "window kind",
                    "focus");
        for (const Change& change : Changes)
            std::printf(" %-40s", change.Name);
        for (const DiskRow& row : DiskTable())
        {
            std::printf("\n%-34s %-20s", row.Kind.c_str(), row.Focus.c_str());
            for (const std::string& outcome : row.Outcomes)
                std::printf(" %-40s", outcome.c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
};
inline const testing::Environment* const DiskTableEnvironment = testing::AddGlobalTestEnvironment(new DiskTableAtTheEnd);
} // namespace GuiSweep
