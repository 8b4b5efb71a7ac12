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
// window. Each kind prints its rows of the table (window kind, focus, the outcome after each
// change); the whole table is printed again at the end.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GuiSweep.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/View/BinCanvas.h"
#include "Vantrel/View/BitmapCanvas.h"

namespace GuiSweep
{
enum class OnDisk
{
    Keeps,
    Follows
};

struct DiskKind
{
    const char* Kind;     // a kind of Kinds()
    const char* Replaced; // the file changed on disk when it is not the window's own
    OnDisk Rule;
};

inline const std::vector<DiskKind>& DiskKinds()
{
    static const std::vector<DiskKind> kinds = {
        {"track (shared segment)", "games/n4/tracks/Shared/Shared.dat", OnDisk::Keeps},
        {"3D object (chain)", nullptr, OnDisk::Keeps},
        {"3D object (shared-segment track)", nullptr, OnDisk::Keeps},
        {"replay (255 drivers)", nullptr, OnDisk::Keeps},
        {"replay (255 x 255 laps)", nullptr, OnDisk::Keeps},
        {"layout (600 controls)", nullptr, OnDisk::Keeps},
        {"cameras (8,000)", nullptr, OnDisk::Keeps},
        {"DAT (10,000 entries)", nullptr, OnDisk::Follows},
        {"bitmap (4096 x 4096 page)", nullptr, OnDisk::Keeps},
        {"hex dump (500 KB)", nullptr, OnDisk::Follows},
    };
    return kinds;
}

// Of a long list, the rows shown: the first ones and the last, and the count.
constexpr long ShownRows = 20;

inline void AddRows(std::vector<std::string>& lines, long count, const std::function<std::string(long)>& row)
{
    for (long i = 0; i < count; ++i)
    {
        if (i == ShownRows)
            i = count - 1;
        lines.push_back(std::to_string(i) + ": " + row(i));
    }
    if (count > 0)
        lines.push_back(std::to_string(count) + " rows");
}

// What one control shows, as lines; nothing for a control that shows no text (an OpenGL pane).
inline void AddShown(std::vector<std::string>& lines, wxWindow* window)
{
    const auto utf8 = [](const wxString& text) { return text.utf8_string(); };
    if (auto* tree = dynamic_cast<wxTreeCtrl*>(window))
    {
        std::vector<wxTreeItemId> top = TopItems(*tree);
        std::erase_if(top, [](const wxTreeItemId& item) { return !item.IsOk(); });
        AddRows(lines, long(top.size()), [&](long i) {
            std::string line = utf8(tree->GetItemText(top[i]));
            if (!tree->IsExpanded(top[i]))
                return line;
            wxTreeItemIdValue cookie;
            long shown = 0;
            for (wxTreeItemId child = tree->GetFirstChild(top[i], cookie); child.IsOk() && shown < ShownRows;
                 child = tree->GetNextChild(top[i], cookie), ++shown)
                line += " / " + utf8(tree->GetItemText(child));
            return line + " / " + std::to_string(tree->GetChildrenCount(top[i], false)) + " children";
        });
    }
    else if (auto* list = dynamic_cast<wxListCtrl*>(window))
        AddRows(lines, list->GetItemCount(), [&](long row) {
            std::string line;
            for (int column = 0; column < list->GetColumnCount(); ++column)
                line += utf8(list->GetItemText(row, column)) + " | ";
            return line;
        });
    else if (auto* rows = dynamic_cast<wxDataViewListCtrl*>(window))
        AddRows(lines, rows->GetItemCount(), [&](long row) {
            std::string line;
            for (unsigned column = 0; column < rows->GetColumnCount(); ++column)
            {
                wxVariant value;
                rows->GetValue(value, unsigned(row), column);
                line += utf8(value.MakeString()) + " | ";
            }
            return line;
        });
    else if (auto* text = dynamic_cast<wxTextCtrl*>(window))
    {
        const long length = text->GetLastPosition();
        if (length > 0)
            lines.push_back(std::to_string(length) + " characters: " + utf8(text->GetRange(0, std::min(length, 2000L))));
    }
    else if (auto* dump = dynamic_cast<CBinCanvas*>(window))
    {
        try
        {
            for (const std::string& line : dump->GetVisibleLines())
                lines.push_back(line);
        }
        catch (...)
        {
            // A dump that cannot read its file shows no lines.
        }
    }
    else if (auto* page = dynamic_cast<CBitmapCanvas*>(window))
    {
        for (const BitmapViewItem& item : page->GetItems())
            if (item.What == BitmapViewItem::Text)
                lines.push_back(item.Line);
    }
}

// What each pane of a window shows: the pane's name and its controls' lines.
using Shown = std::vector<std::pair<std::string, std::vector<std::string>>>;

inline Shown ShownBy(CDocChildFrame* frame)
{
    Shown shown;
    for (CVantrelView* view : frame->GetViews())
    {
        std::vector<std::string> lines;
        std::vector<wxWindow*> queue{view->GetPane()};
        for (std::size_t i = 0; i < queue.size(); ++i)
        {
            AddShown(lines, queue[i]);
            for (wxWindow* child : queue[i]->GetChildren())
                queue.push_back(child);
        }
        shown.emplace_back(PaneName(view), std::move(lines));
    }
    return shown;
}

// The first line a window shows, or nothing when it shows none.
inline std::string FirstLine(const Shown& shown)
{
    for (const auto& [name, lines] : shown)
        if (!lines.empty())
            return name + ": \"" + lines[0].substr(0, 70) + "\"";
    return std::string();
}

// The first line where two showings differ, or nothing when they are the same.
inline std::string Difference(const Shown& shown, const Shown& expected)
{
    const auto cut = [](const std::string& line) { return "\"" + line.substr(0, 70) + "\""; };
    for (std::size_t p = 0; p < std::max(shown.size(), expected.size()); ++p)
    {
        if (p >= shown.size() || p >= expected.size())
            return "another number of panes";
        const auto& [name, lines] = shown[p];
        const auto& wanted = expected[p].second;
        for (std::size_t i = 0; i < std::max(lines.size(), wanted.size()); ++i)
            if (i >= lines.size() || i >= wanted.size() || lines[i] != wanted[i])
                return name + " line " + std::to_string(i) + ": " + (i < lines.size() ? cut(lines[i]) : "nothing") +
                       " where " + (i < wanted.size() ? cut(wanted[i]) : "nothing") + " was expected";
    }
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

// The changes made to the file, in turn: what is on disk after each.
enum class OnDiskNow
{
    Other,
    Nothing,
    Original
};

struct Change
{
    const char* Name;
    OnDiskNow Now;
};

inline const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes = {
        {"replaced", OnDiskNow::Other}, {"deleted", OnDiskNow::Nothing}, {"put back", OnDiskNow::Original}};
    return changes;
}

inline void PrintDiskRows(const std::vector<DiskRow>& rows)
{
    std::printf("%-34s %-22s", "window kind", "focus");
    for (const Change& change : Changes())
        std::printf(" %-40s", change.Name);
    std::printf("\n");
    for (const DiskRow& row : rows)
    {
        std::printf("%-34s %-22s", row.Kind.c_str(), row.Focus.c_str());
        for (const std::string& outcome : row.Outcomes)
            std::printf(" %-40s", outcome.c_str());
        std::printf("\n");
    }
    std::fflush(stdout);
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The disk step of one window kind.
class DiskStep
{
public:
    DiskStep(const std::string& folder, const Kind& kind, const DiskKind& disk)
        : m_kind(kind.Name), m_path(folder + "/" + kind.File), m_rule(disk.Rule)
    {
        const std::string replaced = disk.Replaced != nullptr ? disk.Replaced : kind.File;
        m_replaced = folder + "/" + replaced;
        m_original = ReadBytes(m_replaced);
        m_other = ReadBytes(folder + "/others/" + replaced);
    }

    void Run()
    {
        ASSERT_TRUE(Input().IsOk()) << "the display's test extension cannot be reached";
        ASSERT_FALSE(m_original.empty() || m_other.empty()) << m_replaced;
        // What a fresh window shows of the other file and of the file: a following window must
        // show the same after each change.
        Put(m_other);
        ASSERT_TRUE(OpenWindow()) << "the other file does not open" << Said();
        const Shown other = ShownBy(m_frame);
        CloseWindow();
        Put(m_original);
        ASSERT_TRUE(OpenWindow()) << Said();
        const Shown original = ShownBy(m_frame);
        // Else a window that wrongly followed (or kept) its file would pass.
        ASSERT_NE(Difference(other, original), "") << "the other file shows as the file does";
        const std::size_t panes = m_frame->GetViews().size();
        std::vector<DiskRow> rows;
        for (std::size_t f = 0; f <= panes; ++f)
        {
            if (m_frame == nullptr)
            {
                ASSERT_TRUE(OpenWindow());
            }
            DiskRow row{m_kind, f < panes ? PaneName(m_frame->GetViews()[f]) : "tab strip", {}};
            wxWindow* window = f < panes ? KeyWindow(m_frame->GetViews()[f]->GetPane()) : GuiTest::Frame().GetClientWindow();
            GuiSweep::Focus(m_frame, window);
            const bool focused = GuiTest::PumpUntil([window] { return wxWindow::FindFocus() == window; }, 500);
            const Shown before = ShownBy(m_frame);
            bool broke = false;
            for (const Change& change : Changes())
            {
                if (change.Now == OnDiskNow::Nothing)
                    std::filesystem::remove(m_replaced);
                else
                    Put(change.Now == OnDiskNow::Other ? m_other : m_original);
                const Shown& expected = m_rule == OnDisk::Keeps            ? before
                                        : change.Now == OnDiskNow::Other ? other
                                                                         : original;
                const std::string outcome = focused ? PressRefresh(expected, change) : "the focus went elsewhere";
                if (!outcome.empty())
                {
                    broke = true;
                    ADD_FAILURE() << m_kind << ", focus on " << row.Focus << ", file " << change.Name << ", F5: " << outcome;
                }
                row.Outcomes.push_back(outcome.empty() ? "ok" : Short(outcome));
            }
            rows.push_back(row);
            if (broke)
                CloseWindow();
        }
        CloseWindow();
        PrintDiskRows(rows);
        DiskTable().insert(DiskTable().end(), rows.begin(), rows.end());
    }

private:
    // Puts the bytes in the file's place as another program saves: a new file renamed over it.
    void Put(const std::string& bytes)
    {
        const std::string temporary = m_replaced + ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), std::streamsize(bytes.size()));
            ASSERT_TRUE(out.good()) << temporary;
        }
        std::filesystem::rename(temporary, m_replaced);
    }

    bool OpenWindow()
    {
        m_messages.Texts.clear();
        CVantrelDoc* document = GuiTest::Open(m_path);
        auto* view = GuiTest::ViewOf<CVantrelView>(document);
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
                if (top.empty() || !top[0].IsOk())
                    continue;
                wxTreeItemId first = top[0];
                if (top.size() == 1)
                {
                    tree->Expand(first);
                    wxTreeItemIdValue cookie;
                    first = tree->GetFirstChild(top[0], cookie);
                }
                if (first.IsOk())
                    tree->SelectItem(first);
            }
        GuiTest::AnswerPaints(m_frame);
        m_messages.Texts.clear();
        return true;
    }

    std::string Said() const
    {
        std::string said;
        for (const std::string& text : m_messages.Texts)
            said += "\n" + text;
        return said;
    }

    void CloseWindow()
    {
        GuiTest::CloseAll();
        m_frame = nullptr;
    }

    // Presses F5 where the focus is and holds what the window shows and says against the
    // expected: what is wrong, or nothing.
    std::string PressRefresh(const Shown& expected, const Change& change)
    {
        m_messages.Texts.clear();
        m_watch.Begin(std::string("F5, file ") + change.Name, m_frame);
        Input().Key(XK_F5);
        GuiTest::PumpUntil([this] { return m_watch.Commands > 0 || m_watch.KeyReached; }, 300);
        GuiTest::SyncDisplay();
        GuiTest::Pump();
        GuiTest::AnswerPaints(m_frame);
        GuiTest::Pump();
        const Shown shown = ShownBy(m_frame);
        std::vector<std::string> wrong;
        const bool follows = m_rule == OnDisk::Follows;
        if (follows && change.Now == OnDiskNow::Nothing)
        {
            if (std::none_of(m_messages.Texts.begin(), m_messages.Texts.end(),
                             [](const std::string& text) { return text.find("File not found") != std::string::npos; }))
                wrong.push_back("no \"File not found\"");
            if (const std::string line = FirstLine(shown); !line.empty())
                wrong.push_back("shows the deleted file: " + line);
        }
        else
        {
            for (const std::string& text : m_messages.Texts)
                wrong.push_back("said \"" + text.substr(0, 80) + "\"");
            const std::string difference = Difference(shown, expected);
            if (!difference.empty())
                wrong.push_back(std::string(follows ? "not as on disk: " : "not as read: ") + difference);
        }
        for (const std::string& check : m_watch.Checks)
            wrong.push_back("toolkit check: " + check);
        std::string outcome;
        for (const std::string& text : wrong)
            outcome += (outcome.empty() ? "" : "; ") + text;
        return outcome;
    }

    // The outcome's cell in the table: each fault's first words.
    static std::string Short(const std::string& outcome)
    {
        std::string cell;
        for (std::size_t start = 0; start != std::string::npos;)
        {
            const std::size_t end = outcome.find("; ", start);
            const std::string fault = outcome.substr(start, end == std::string::npos ? std::string::npos : end - start);
            cell += (cell.empty() ? "" : ", ") + fault.substr(0, std::min<std::size_t>(fault.find(':'), 30));
            start = end == std::string::npos ? end : end + 2;
        }
        return cell;
    }

    std::string m_kind;
    std::string m_path;
    std::string m_replaced;
    OnDisk m_rule;
    std::string m_original;
    std::string m_other;
    Watch m_watch;
    GuiTest::Messages m_messages;
    CDocChildFrame* m_frame = nullptr;
};

// The disk step of the window kind of that name.
inline void SweepDisk(const std::string& name)
{
    for (const DiskKind& disk : DiskKinds())
        if (name == disk.Kind)
            for (const Kind& kind : Kinds())
                if (name == kind.Name)
                {
                    DiskStep(Files(), kind, disk).Run();
                    return;
                }
    ADD_FAILURE() << "no window kind " << name;
}

class DiskTableAtTheEnd : public testing::Environment
{
public:
    void TearDown() override
    {
        if (DiskTable().empty())
            return;
        std::printf("\nThe disk step (F5 after the file was replaced, deleted and put back)\n");
        PrintDiskRows(DiskTable());
    }
};
inline const testing::Environment* const DiskTableEnvironment = testing::AddGlobalTestEnvironment(new DiskTableAtTheEnd);
} // namespace GuiSweep
