// Windows made while others are open, as a user makes them: File New through the toolkit's
// chooser makes the empty document's window of every template, whichever kind of window is open
// and in front (the DAT container says it is never made empty, and makes none); a window refused
// after its frame was made goes with its message alone. Meanwhile the toolkit's checks fail the
// test (the kit's), and each message is answered after the toolkit's idle turns have run, as they
// run while a message box waits for its click. The program's own answer to a failed check of the
// toolkit's is a line on its error output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/mdi.h>
#include <wx/uiaction.h>

#include "GuiKit.h"
#include "Support/TempFolder.h"
#include "Util/MemoryBound.h"
#include "Vantrel/App/MainFrame.h"
#include "Vantrel/App/VantrelDocManager.h"
#include "Vantrel/Dialogs/DialogScript.h"
#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Doc/VantrelDoc.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/Frame/SplitterFrame.h"
#include "Vantrel/Frame/VantrelView.h"
#include "Vantrel/View/BitmapView.h"
#include "Vantrel/View/FileViewsGui.h"

#ifndef VELMO_PYTHON3
#define VELMO_PYTHON3 "python3"
#endif

using namespace GuiTest;

namespace
{
// The templates File New offers, by the name the chooser shows, and their ids.
const struct
{
    const char* Name;
    int Id;
} g_templates[] = {
    {"DAT File", 129},           {"3DO File", 130},         {"Track File", 133},
    {"Replay File", 140},        {"Pure Bitmap File", 134}, {"Multipart Bitmap File", 135},
    {"Scaled Bitmap File", 136}, {"Camera File", 137},      {"Layout File", 141},
};

// Every message shown while it lives. Each is taken once the toolkit has had its idle turns, as
// while a message box waits for its click.
class MessagesAsBoxes
{
public:
    MessagesAsBoxes()
    {
        m_previous = CCatchPattern::SetSink([this](const std::string& text) {
            Texts.push_back(text);
            Pump();
        });
    }
    ~MessagesAsBoxes() { CCatchPattern::SetSink(m_previous); }
    std::vector<std::string> Texts;

private:
    CCatchPattern::Sink m_previous;
};

int DocumentWindows()
{
    return int(Frame().GetClientWindow()->GetChildren().GetCount());
}

wxDocument* LastDocument()
{
    return DocumentCount() > 0 ? static_cast<wxDocument*>(Manager().GetDocuments().GetLast()->GetData()) : nullptr;
}

CDocChildFrame* FrameOf(wxDocument* document)
{
    auto* view = ViewOf<CVantrelView>(document);
    return view != nullptr ? view->GetChildFrame() : nullptr;
}

// The window in front is the document's, with its menus shown in the main window.
::testing::AssertionResult InFrontWithItsMenus(wxDocument* document)
{
    CDocChildFrame* frame = FrameOf(document);
    if (frame == nullptr)
        return ::testing::AssertionFailure() << "no window";
    const bool shown = PumpUntil([frame] {
        return Frame().GetActiveChild() == frame && frame->GetMenuBar() != nullptr && frame->GetMenuBar()->IsShown();
    });
    if (!shown)
        return ::testing::AssertionFailure() << "the window of \"" << document->GetUserReadableName().utf8_string()
                                             << "\" is not in front with its menus";
    return ::testing::AssertionSuccess();
}

// Ctrl+N, and the template chosen by its name in the chooser: the new document, or null. The
// names the chooser offered are left in offered.
wxDocument* New(const std::string& name, std::vector<std::string>* offered = nullptr)
{
    DialogTest::Script script;
    bool chosen = false;
    script.onShow = [&](wxDialog& dialog) {
        wxListBox* list = nullptr;
        for (wxWindow* child : dialog.GetChildren())
            if (list == nullptr)
                list = dynamic_cast<wxListBox*>(child);
        if (list == nullptr)
        {
            DialogTest::Click(dialog, wxID_CANCEL);
            return;
        }
        if (offered != nullptr)
            for (unsigned i = 0; i < list->GetCount(); ++i)
                offered->push_back(list->GetString(i).utf8_string());
        const int index = list->FindString(wxString::FromUTF8(name), true);
        chosen = index != wxNOT_FOUND;
        if (chosen)
            list->SetSelection(index);
        DialogTest::Click(dialog, chosen ? wxID_OK : wxID_CANCEL);
    };
    const int before = DocumentCount();
    Command(ID_FILE_NEW);
    EXPECT_TRUE(chosen) << "the chooser did not offer " << name;
    return DocumentCount() > before ? LastDocument() : nullptr;
}

// The windows of every kind, each made by a user's step: a file of no known kind (the
// hexadecimal dump), a DAT container, and every template File New makes.
struct Kind
{
    std::string Name;
    std::function<wxDocument*()> Make;
};

std::vector<Kind> Kinds(const VelmoTest::TempFolder& folder)
{
    std::vector<Kind> kinds;
    const std::string notes = folder.Path("notes.txt");
    std::ofstream(notes) << "a file of no known kind";
    kinds.push_back({"hexadecimal dump", [notes] { return static_cast<wxDocument*>(Open(notes)); }});
    if (!std::filesystem::exists(folder.Path("n4/tracks/monza")))
        FileViewsGui::Copy(folder, "dat", "n4", "n4");
    const std::string archive = folder.Path("n4/tracks/monza/monza.dat");
    kinds.push_back({"DAT container", [archive] { return static_cast<wxDocument*>(Open(archive)); }});
    for (const auto& each : g_templates)
        if (each.Id != 129)
        {
            const std::string name = each.Name;
            kinds.push_back({name, [name] { return New(name); }});
        }
    return kinds;
}

// Runs the steps with a window of each kind open and in front, in turn; that window is in front
// with its menus again after them.
void WithEachKindInFront(const VelmoTest::TempFolder& folder, const std::function<void()>& steps)
{
    for (const Kind& kind : Kinds(folder))
    {
        SCOPED_TRACE("open: " + kind.Name);
        wxDocument* open = kind.Make();
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(InFrontWithItsMenus(open));
        steps();
        EXPECT_TRUE(InFrontWithItsMenus(open));
        CloseAll();
    }
}

// A bitmap page of 1024 x 512 pixels of 32 bits, in an N4 track folder, that a bound below its
// images' bytes refuses.
std::string BitmapPage(const VelmoTest::TempFolder& folder)
{
    FileViewsGui::Copy(folder, "dat", "folders/n4/tracks/Oval", "n4/tracks/Oval");
    const std::string path = folder.Path("n4/tracks/Oval/page.mip");
    const std::string command = std::string(VELMO_PYTHON3) + " \"" + VELMO_TEST_SOURCE_DIR +
                                "/Papy/Bitmap/bitmap.py\" zero-n4 \"" + path + "\" 7 10 9 1 --fill 128";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
}
} // namespace

// With a window of each kind open and in front, Ctrl+N offers the nine templates and makes the
// window of each, in front with its menus; the DAT container says it is never made empty and
// makes no window. From the empty main window as well.
TEST(NewWindows, FileNewMakesEveryTemplatesWindowWhateverIsOpen)
{
    VelmoTest::TempFolder folder;
    std::vector<Kind> kinds = Kinds(folder);
    kinds.insert(kinds.begin(), Kind{"no window", [] { return nullptr; }});
    std::vector<std::string> expectedOffer;
    for (const auto& each : g_templates)
        expectedOffer.push_back(each.Name);
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE("open: " + kind.Name);
        wxDocument* open = kind.Make();
        if (kind.Name != "no window")
        {
            ASSERT_NE(open, nullptr);
            ASSERT_TRUE(InFrontWithItsMenus(open));
        }
        const int windows = DocumentWindows();
        for (const auto& each : g_templates)
        {
            SCOPED_TRACE(each.Name);
            MessagesAsBoxes messages;
            std::vector<std::string> offered;
            wxDocument* made = New(each.Name, &offered);
            std::sort(offered.begin(), offered.end());
            std::vector<std::string> sorted = expectedOffer;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(offered, sorted);
            if (each.Id == 129)
            {
                EXPECT_EQ(made, nullptr);
                EXPECT_EQ(messages.Texts, std::vector<std::string>{CVantrelDocManager::NotEmptyText("DAT File")});
                Pump();
                EXPECT_EQ(DocumentWindows(), windows);
                if (open != nullptr)
                {
                    EXPECT_TRUE(InFrontWithItsMenus(open));
                }
                continue;
            }
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(TemplateIdOf(made), each.Id);
            EXPECT_TRUE(messages.Texts.empty());
            EXPECT_TRUE(InFrontWithItsMenus(made));
            EXPECT_EQ(DocumentWindows(), windows + 1);
            if (kind.Name == "Layout File" && each.Id == 130)
                ScreenShot("file-new-3do-over-layout");
            Manager().CloseDocument(made, true);
            Pump();
            EXPECT_EQ(DocumentWindows(), windows);
            if (open != nullptr)
            {
                EXPECT_TRUE(InFrontWithItsMenus(open));
            }
        }
        CloseAll();
        EXPECT_EQ(DocumentCount(), 0);
    }
}

// With no document window, Ctrl+N typed as a user types it (no menu of the main window carries
// File New: the key reaches its accelerators through the window that has the focus) opens the
// chooser, and the chosen template's window.
TEST(NewWindows, CtrlNFromTheEmptyMainWindow)
{
    CloseAll();
    ASSERT_EQ(DocumentWindows(), 0);
    Frame().Raise();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() != nullptr; })) << "nothing has the focus";
    DialogTest::Script script;
    bool shown = false;
    script.onShow = [&](wxDialog& dialog) {
        shown = true;
        for (wxWindow* child : dialog.GetChildren())
            if (auto* list = dynamic_cast<wxListBox*>(child))
                list->SetSelection(list->FindString("Camera File"));
        DialogTest::Click(dialog, wxID_OK);
    };
    wxUIActionSimulator keys;
    keys.Char('N', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return shown && DocumentCount() == 1; }));
    EXPECT_EQ(TemplateIdOf(LastDocument()), 137);
    EXPECT_TRUE(InFrontWithItsMenus(LastDocument()));
    CloseAll();
}

// A bitmap window that the memory bound refuses once its frame is made goes with its message
// alone, whichever kind of window is open and in front; that one stays in front with its menus.
TEST(NewWindows, ARefusedWindowGoesWithItsMessageAlone)
{
    VelmoTest::TempFolder folder;
    const std::string page = BitmapPage(folder);
    WithEachKindInFront(folder, [&] {
        const int windows = DocumentWindows();
        const int documents = DocumentCount();
        {
            Velmo::Util::MemoryBound::Scope bound(1024 * 1024);
            MessagesAsBoxes messages;
            EXPECT_EQ(Open(page), nullptr);
            ASSERT_EQ(messages.Texts.size(), 1u);
            EXPECT_EQ(messages.Texts[0].rfind(CBitmapView::TooLargeText, 0), 0u) << messages.Texts[0];
        }
        EXPECT_TRUE(PumpUntil([&] { return DocumentWindows() == windows; }));
        EXPECT_EQ(DocumentCount(), documents);
    });
}

namespace
{
// A pane that refuses its window once the frame is made, with a message, as the bitmap pane past
// the memory bound and the OpenGL pane without a pixel format do.
class CRefusingPane : public CVantrelView
{
public:
    wxWindow* CreatePane(wxWindow*) override
    {
        CCatchPattern::ShowMessage("refused");
        return nullptr;
    }
    void OnUpdate(wxView*, wxObject*) override {}
    wxDECLARE_DYNAMIC_CLASS(CRefusingPane);
};
wxIMPLEMENT_DYNAMIC_CLASS(CRefusingPane, CVantrelView);

class CQuietPane : public CVantrelView
{
public:
    wxWindow* CreatePane(wxWindow* parent) override { return new wxWindow(parent, wxID_ANY); }
    void OnUpdate(wxView*, wxObject*) override {}
    wxDECLARE_DYNAMIC_CLASS(CQuietPane);
};
wxIMPLEMENT_DYNAMIC_CLASS(CQuietPane, CVantrelView);

// Three panes side by side, the last refusing its window.
class CRefusingSplitter : public CSplitterFrame
{
public:
    CRefusingSplitter()
        : CSplitterFrame({Pane(wxCLASSINFO(CQuietPane), 100), Pane(wxCLASSINFO(CQuietPane), 100),
                          Pane(wxCLASSINFO(CRefusingPane), 100)})
    {
    }
    wxDECLARE_DYNAMIC_CLASS(CRefusingSplitter);
};
wxIMPLEMENT_DYNAMIC_CLASS(CRefusingSplitter, CSplitterFrame);

class CPlainDoc : public CVantrelDoc
{
public:
    void Open(const std::string&) override {}
    wxDECLARE_DYNAMIC_CLASS(CPlainDoc);
};
wxIMPLEMENT_DYNAMIC_CLASS(CPlainDoc, CVantrelDoc);
} // namespace

// Windows of one pane and of several that refuse once their frame is made, under the menus of
// each template, while a window of each kind is open: each goes with its message, and the open
// one stays in front with its menus.
TEST(NewWindows, AWindowOfEachShapeRefusedAfterItsFrameGoes)
{
    VelmoTest::TempFolder folder;
    WithEachKindInFront(folder, [] {
        const int windows = DocumentWindows();
        for (wxClassInfo* frameClass : {wxCLASSINFO(CDocChildFrame), wxCLASSINFO(CRefusingSplitter)})
            for (const auto& each : g_templates)
            {
                SCOPED_TRACE(each.Name);
                auto* document = new CPlainDoc;
                MessagesAsBoxes messages;
                EXPECT_EQ(CDocChildFrame::Make(frameClass, document, each.Id, wxCLASSINFO(CRefusingPane)), nullptr);
                EXPECT_EQ(messages.Texts, std::vector<std::string>{"refused"});
                // The views made stay with the document; the last one deleted takes it along.
                if (document->GetViews().empty())
                    delete document;
                else
                    document->DeleteAllViews();
                EXPECT_TRUE(PumpUntil([&] { return DocumentWindows() == windows; }));
            }
    });
}

// The program's own answer to a failed check of the toolkit's: one line on its error output with
// where it failed and its text, and the program goes on (no box of the toolkit's waits for a
// click: this test would wait for it).
TEST(NewWindows, AFailedToolkitCheckIsWrittenAndTheProgramGoesOn)
{
    VelmoTest::TempFolder folder;
    const std::string path = folder.Path("error-output");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    dup2(fileno(file), STDERR_FILENO);
    {
        ProgramToolkitChecks program;
        wxFAIL_MSG("a probe of the program");
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(file);
    std::ifstream in(path);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.rfind("Vantrel: a check of the toolkit failed: ", 0), 0u) << written;
    EXPECT_NE(written.find("NewWindowsTest.cpp("), std::string::npos) << written;
    EXPECT_NE(written.find("a probe of the program"), std::string::npos) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
}
