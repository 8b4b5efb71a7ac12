// Layout edits in the application, on the layout of the independent generator (race.py): edits
// that the user discards on closing are gone when the file is opened again, and never reach a
// later save (the saved file is the generator's with only the saved edit); a typed name that the
// file's code page cannot hold is refused with a message and the old name stays; a layout made
// by File New has nothing to save. An edit in progress is taken or refused before any key acts.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "GuiKit.h"
#include "LytWindow.h"
#include "Papy/Factory/FileFactoryRegistry.h"
#include "Papy/Factory/MakeFacets.h"
#include "Papy/Race/LytFile.h"
#include "Support/SettledClock.h"
#include "Vantrel/App/FixedMultiDocTemplate.h"
#include "Vantrel/App/VantrelDocManager.h"
#include "Vantrel/Doc/CommonSave.h"
#include "Vantrel/Doc/LytDoc.h"
#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/DocChildFrame.h"
#include "Vantrel/Rows/LytEditor.h"
#include "Vantrel/Text/ValueParse.h"
#include "Vantrel/View/FieldList.h"
#include "Vantrel/View/LytListView.h"
#include "Vantrel/View/LytTreeView.h"

using namespace GuiTest;

namespace
{
enum
{
    NameRow = 0,
    XRow = 3,
    YRow = 4
};

class LytEdits : public LytWindow
{
protected:
    // Closes the layout's window as the user does, answering the question about the changes.
    void CloseAnswering(int answer)
    {
        ASSERT_TRUE(document->IsModified());
        wxTEST_DIALOG(Command(ID_FILE_CLOSE), wxExpectModal<wxMessageDialog>(answer));
        Pump();
        document = nullptr;
        ASSERT_EQ(DocumentCount(), 0);
    }
};
class LytTree : public LytWindow
{
};
} // namespace

// In a fresh layout window nothing is selected: the tree's current item is its hidden top item,
// which the keys that open, close or activate an item leave alone (the toolkit may not collapse
// it).
TEST_F(LytTree, KeysOnAFreshTreeLeaveTheHiddenRootAlone)
{
    wxTreeCtrl& control = *tree->GetTree();
    ASSERT_TRUE(control.GetFocusedItem() == control.GetRootItem());
    const std::size_t items = control.GetCount();
    // Each as it goes down and as the character it types (which the control acts on).
    const int keys[] = {WXK_NUMPAD_SUBTRACT, '-', WXK_SUBTRACT, WXK_NUMPAD_ADD, '+', WXK_NUMPAD_MULTIPLY, '*',
                        WXK_LEFT, WXK_RIGHT, WXK_RETURN, WXK_MENU};
    for (int key : keys)
    {
        for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_CHAR})
            GuiTest::PressKey(control, type, key);
        EXPECT_EQ(control.GetCount(), items) << key;
        EXPECT_EQ(tree->GetNotice(), "") << key;
    }
    EXPECT_FALSE(document->IsModified());
}

// X of the first control edited from 10 to 4321 and discarded: opened again, the layout shows 10
// and is unmodified; another edit saved writes the generator's file with that edit alone.
TEST_F(LytEdits, DiscardedEditsAreNotShownAgainNorSaved)
{
    Select(0);
    ASSERT_EQ(Value(XRow), "10");
    EndEdit(XRow, "4321");
    ASSERT_TRUE(PumpUntil([&] { return Value(XRow) == "4321"; }));
    CloseAnswering(wxID_NO);
    EXPECT_TRUE(Saved() == Generated("screen.lyt")) << "No wrote the file";

    OpenLayout();
    Select(0);
    EXPECT_EQ(Value(XRow), "10");
    EXPECT_FALSE(document->IsModified());
    EndEdit(YRow, "7");
    ASSERT_TRUE(PumpUntil([&] { return Value(YRow) == "7"; }));
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(Saved() == Generated("screen-y7.lyt")) << "the saved file differs from the generator's";
}

// Edits saved before the discarded ones stay: opened again, the layout shows what was saved.
TEST_F(LytEdits, OnlyTheEditsSinceTheLastSaveAreDiscarded)
{
    Select(0);
    EndEdit(XRow, "12");
    ASSERT_TRUE(PumpUntil([&] { return Value(XRow) == "12"; }));
    Command(ID_FILE_SAVE);
    ASSERT_TRUE(Saved() == Generated("screen-x12.lyt"));
    EndEdit(XRow, "4321");
    ASSERT_TRUE(PumpUntil([&] { return Value(XRow) == "4321"; }));
    Select(1);
    Command(ID_EDIT_DELETE);
    ASSERT_TRUE(PumpUntil([&] { return document->GetEditor().GetItems().size() == 2; }));
    CloseAnswering(wxID_NO);

    OpenLayout();
    EXPECT_EQ(document->GetFile()->GetControlCount(), 3);
    Select(0);
    EXPECT_EQ(Value(XRow), "12");
    EXPECT_FALSE(document->IsModified());
}

// Edits kept by answering Yes are saved, and shown when the layout is opened again.
TEST_F(LytEdits, EditsSavedOnClosingAreShownAgain)
{
    Select(0);
    EndEdit(XRow, "12");
    ASSERT_TRUE(PumpUntil([&] { return Value(XRow) == "12"; }));
    CloseAnswering(wxID_YES);
    EXPECT_TRUE(Saved() == Generated("screen-x12.lyt"));
    OpenLayout();
    Select(0);
    EXPECT_EQ(Value(XRow), "12");
}

// "ab→cd" as a name: the message tells why, the list and the tree keep "Title", nothing is
// modified.
TEST_F(LytEdits, ANameTheCodePageCannotHoldIsRefused)
{
    Select(0);
    Messages messages;
    EndEdit(NameRow, "ab\xE2\x86\x92" "cd");
    ASSERT_TRUE(PumpUntil([&] { return !messages.Texts.empty(); }));
    EXPECT_EQ(messages.Texts, std::vector<std::string>{LytEditor::NameRefusedText});
    EXPECT_EQ(Value(NameRow), "Title");
    EXPECT_EQ(tree->GetTree()->GetItemText(tree->GetTree()->GetSelection()).utf8_string(), "Title");
    EXPECT_FALSE(document->IsModified());
    // A name of the code page is taken.
    EndEdit(NameRow, "Caf\xC3\xA9");
    ASSERT_TRUE(PumpUntil([&] { return Value(NameRow) == "Caf\xC3\xA9"; }));
    EXPECT_EQ(document->GetFile()->GetName(0), "Caf\xE9");
    EXPECT_EQ(messages.Texts.size(), 1u);
    Shot(tree->GetChildFrame(), "lyt-name");
}

// A layout made by File New has no file object: Ctrl+S says so and asks for no file name (as
// the 3D-object document does), and closing it asks nothing.
TEST(LytNew, SavingAnEmptyLayoutIsRefused)
{
    wxDocument* created = Manager().FindTemplateById(141)->CreateDocument(wxString(), wxDOC_NEW);
    ASSERT_NE(created, nullptr);
    ASSERT_TRUE(created->OnNewDocument());
    Pump();
    {
        Messages messages;
        // A file dialog would be an unexpected dialog here.
        wxTEST_DIALOG(Command(ID_FILE_SAVE), wxExpectAny(wxID_CANCEL).Optional());
        EXPECT_EQ(messages.Texts, std::vector<std::string>{CCommonSave::NoFileText});
    }
    wxTEST_DIALOG(Command(ID_FILE_CLOSE), wxExpectAny(wxID_OK).Optional());
    Pump();
    EXPECT_EQ(DocumentCount(), 0);
}

// The layout saved over another layout of its folder, whose object the folder's cache holds for
// another holder: that file's next request gets the saved layout, its next open shows the edit,
// and the first file's request no longer gets the edited object (once the saved file's stamp
// settled; before, its next request reads it again).
TEST_F(LytEdits, ASaveOverAnotherCachedLayoutIsWhatThatLayoutsNextOpenShows)
{
    VelmoTest::SettledClock settled;
    const std::string other = path.substr(0, path.rfind('/') + 1) + "other.lyt";
    std::filesystem::copy_file(path, other);
    const auto make = [&](const std::string& name) {
        Velmo::Util::CountedPointer<Velmo::Papy::LytFile> file;
        Velmo::Papy::FileFactoryRegistry::Instance()
            ->GetFactory(Velmo::Papy::PapyDirectory(path), false)
            ->GetFacet<Velmo::Papy::MakeLyt>()
            ->Make(file, name, "", false);
        return file;
    };
    const Velmo::Util::CountedPointer<Velmo::Papy::LytFile> held = make("other.lyt");
    Select(0);
    EndEdit(XRow, "12");
    ASSERT_TRUE(PumpUntil([&] { return Value(XRow) == "12"; }));
    ASSERT_TRUE(document->OnSaveDocument(wxString::FromUTF8(other)));
    EXPECT_EQ(make("other.lyt").Get(), document->GetFile().Get()) << "the copy from before the save";
    EXPECT_NE(make("screen.lyt").Get(), document->GetFile().Get()) << "screen.lyt holds no edit";

    CloseAll();
    document = dynamic_cast<CLytDoc*>(Open(other));
    ASSERT_NE(document, nullptr);
    tree = ViewOf<CLytTreeView>(document);
    list = ViewOf<CLytListView>(document);
    Select(0);
    EXPECT_EQ(Value(XRow), "12");
}

// An editor opened by F2 with a value typed, then a key or a click: a value X holds is taken
// before the key acts (the closing keys then ask about the change: Cancel keeps the window); one
// it cannot hold is refused in words, the editor left open and focused with the text, and the
// key does nothing else. Escape alone cancels.
TEST_F(LytEdits, AnEditInProgressIsTakenOrRefusedBeforeAnyKeyActs)
{
    constexpr int Click = 0, Ctrl = wxMOD_CONTROL;
    const struct
    {
        const char* name;
        int key, modifiers;
        bool asks;
    } moves[] = {{"Tab", WXK_TAB, 0, false},           {"Shift+Tab", WXK_TAB, wxMOD_SHIFT, false},
                 {"F6", WXK_F6, 0, false},             {"Ctrl+Tab", WXK_TAB, Ctrl, false},
                 {"Ctrl+PageDown", WXK_PAGEDOWN, Ctrl, false}, {"Ctrl+F4", WXK_F4, Ctrl, true},
                 {"Ctrl+W", 'w', Ctrl, true},          {"Ctrl+Q", 'q', Ctrl, true},
                 {"F5", WXK_F5, 0, false},             {"Ctrl+S", 's', Ctrl, false},
                 {"a click on the tree", Click, 0, false}, {"Escape", WXK_ESCAPE, 0, false}};
    wxUIActionSimulator user;
    for (const std::string typed : {"77", "99999999999"})
        for (const auto& move : moves)
        {
            SCOPED_TRACE(std::string(move.name) + " after " + typed);
            if (document != nullptr)
                document->Modify(false);
            CloseAll();
            path = FileViewsGui::Copy(folder, "lyt", "screen.lyt", "gpl/Screens/screen.lyt");
            OpenLayout();
            Select(0);
            CFieldList& fields = *list->GetList();
            fields.SetItemState(XRow, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
            fields.SetFocus();
            ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &fields; }));
            user.Char(WXK_F2);
            ASSERT_TRUE(PumpUntil([&] { return list->GetEditor() != nullptr; }));
            wxTextCtrl* editor = list->GetEditor();
            user.Text(typed.c_str());
            ASSERT_TRUE(PumpUntil([&] { return editor->GetValue() == typed; }));
            Messages messages;
            const auto act = [&] {
                wxTreeCtrl& control = *tree->GetTree();
                wxTreeItemIdValue cookie;
                control.GetFirstChild(control.GetRootItem(), cookie);
                wxRect item;
                control.GetBoundingRect(control.GetNextChild(control.GetRootItem(), cookie), item, true);
                user.MouseMove(control.ClientToScreen(item.GetPosition() + wxPoint(8, item.GetHeight() / 2)));
                move.key == Click ? user.MouseClick() : user.Char(move.key, move.modifiers);
                PumpUntil([&] { return list->GetEditor() == nullptr || !messages.Texts.empty(); });
                Pump();
            };
            const bool valid = typed == "77", taken = valid && move.key != WXK_ESCAPE;
            const bool refused = !valid && move.key != WXK_ESCAPE;
            if (valid && move.asks)
            {
                wxTEST_DIALOG(act(), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
            }
            else
                act();
            if (DocumentCount() != 1)
                document = nullptr;
            ASSERT_NE(document, nullptr) << "the window closed";
            EXPECT_EQ(messages.Texts, std::vector<std::string>(refused ? 1 : 0, ValueParse::CheckStored(
                                                                                  99999999999, StoredNumber::Signed32)));
            EXPECT_EQ(list->GetEditor(), refused ? editor : nullptr);
            EXPECT_EQ(editor->GetValue(), typed);
            EXPECT_TRUE(!refused || wxWindow::FindFocus() == editor);
            EXPECT_EQ(document->GetFile()->GetX(0), taken ? 77 : 10);
            EXPECT_EQ(document->IsModified(), taken && move.key != 's');
            EXPECT_TRUE(taken || Saved() == Generated("screen.lyt"));
            // The click selected control 1 once the value was taken.
            ASSERT_EQ(list->GetShownControl(), move.key == Click && taken ? 1 : 0);
            EXPECT_TRUE(list->GetShownControl() != 0 || Value(XRow) == (taken ? "77" : "10"));
        }
}
