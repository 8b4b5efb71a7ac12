// The dialogs as a user meets them: their titles, labels and control ids, what their fields
// accept, the messages and focus of a refused value, MaxLength, NoZ and Cancel.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "DialogScript.h"
#include "Papy/Model/Colour.h"
#include "Vantrel/Dialogs/BoundsDlg.h"
#include "Vantrel/Dialogs/DialogIds.h"
#include "Vantrel/Dialogs/EditBoolDlg.h"
#include "Vantrel/Dialogs/EditColourDlg.h"
#include "Vantrel/Dialogs/EditFloatDlg.h"
#include "Vantrel/Dialogs/EditIntDlg.h"
#include "Vantrel/Dialogs/EditStringDlg.h"
#include "Vantrel/Dialogs/EditVertexDlg.h"
#include "Vantrel/Dialogs/FindIdDlg.h"
#include "Vantrel/Dialogs/ValueEditDialogs.h"
#include "Vantrel/Dialogs/ViewpointDlg.h"
#include "Vantrel/Text/ValueParse.h"

using namespace DialogTest;

namespace
{
// The controls of a dialog in order: "text 1000", "label Value Name", "button 1 OK", ...
std::vector<std::string> Controls(wxWindow& dialog)
{
    // Each child becomes one string naming its kind. Pressable and editable controls carry their
    // id, and texts, groups, checks and buttons carry their label. GetChildren gives the order the
    // children were made in, so comparing these lists also checks keyboard order.
    std::vector<std::string> controls;
    for (wxWindow* child : dialog.GetChildren())
    {
        const std::string id = std::to_string(child->GetId());
        const std::string label = child->GetLabel().utf8_string();
        // The casts are tried in this order and the first match wins. Anything of an unlisted kind
        // becomes "other" with its id, so an unexpected control still shows up as a mismatch.
        if (dynamic_cast<wxStaticText*>(child))
            controls.push_back("label " + label);
        else if (dynamic_cast<wxStaticBox*>(child))
            controls.push_back("group " + label);
        else if (dynamic_cast<wxCheckBox*>(child))
            controls.push_back("check " + id + " " + label);
        else if (dynamic_cast<wxButton*>(child))
            controls.push_back("button " + id + " " + label);
        else if (dynamic_cast<wxComboBox*>(child))
            controls.push_back("combo " + id);
        else if (dynamic_cast<wxTextCtrl*>(child))
            controls.push_back("text " + id);
        else
            controls.push_back("other " + id);
    }
    return controls;
}

// The deleter calls Destroy rather than delete, as wxWidgets top-level windows are torn down.
// Every dialog made here has no parent.
template <class Dialog>
std::unique_ptr<Dialog, void (*)(Dialog*)> Make()
{
    return {new Dialog(nullptr), [](Dialog* d) { d->Destroy(); }};
}

// Shows a dialog modelessly and fills its fields from its members.
template <class Dialog>
void Open(Dialog& dialog)
{
    // Showing first and only then transferring puts the members into fields that are already on a
    // live window. The wait lets focus changes and refusals act on a window that is really on
    // screen.
    dialog.Show();
    dialog.TransferDataToWindow();
    EXPECT_TRUE(PumpUntil([&dialog] { return dialog.IsShownOnScreen(); })) << "the dialog on the screen";
}
} // namespace

// The dialogs as the program builds them: the value editors through the service that the field
// editor calls (each shown modally under its caption, answered with Cancel), the others made as
// their panes make them. Their titles, and their controls in the order they are made (the order
// the keyboard visits them).
TEST(Dialogs, TitlesLabelsAndControlIds)
{
    // Most dialogs end with OK (id 1) then Cancel (id 2), so `with` appends those two to a list.
    // Bounds ends in a single Close button instead.
    const std::vector<std::string> okCancel = {"button 1 OK", "button 2 Cancel"};
    auto with = [&](std::vector<std::string> controls) {
        controls.insert(controls.end(), okCancel.begin(), okCancel.end());
        return controls;
    };
    // The float, integer and string editors share this layout: a caption text 1000 above a data
    // text 1001.
    const std::vector<std::string> valueField = {"label Value Name", "text 1000", "label Value Data", "text 1001"};
    // Each value editor's expected title, a call through the service with a sample value, and its
    // expected controls. Edit Boolean's data is a checkbox with id 1001 rather than a text field.
    const struct
    {
        const char* title;
        std::function<bool(CValueEditDialogs&)> run;
        std::vector<std::string> controls;
    } editors[] = {
        {"Edit Boolean",
         [](CValueEditDialogs& d) {
             bool value = true;
             return d.EditBool("Use Wind Direction", value);
         },
         with({"label Value Name", "text 1000", "check 1001 Value Data"})},
        {"Edit Colour",
         [](CValueEditDialogs& d) {
             Velmo::Papy::Colour value(1, 0.5f, 0.25f, 1);
             return d.EditColour("Shade 0", value);
         },
         with({"label Value Name", "text 1000", "label Red", "text 1011", "label Green", "text 1012", "label Blue",
               "text 1013", "label Alpha", "text 1014"})},
        {"Edit Float",
         [](CValueEditDialogs& d) {
             double value = 2.5;
             return d.EditFloat("Scale", value, StoredNumber::Single);
         },
         with(valueField)},
        {"Edit Integer",
         [](CValueEditDialogs& d) {
             std::int64_t value = 3;
             return d.EditInt("Count", value, 0, 65535);
         },
         with(valueField)},
        {"Edit String",
         [](CValueEditDialogs& d) {
             std::string value = "wheel";
             return d.EditString("Name", value, 255);
         },
         with(valueField)},
        {"Edit Vertex",
         [](CValueEditDialogs& d) {
             double x = 1, y = 2, z = 3;
             return d.EditVertex("Vertex 0", x, y, z, false, StoredNumber::Double);
         },
         with({"label Value Name", "text 1000", "label X", "text 1004", "label Y", "text 1002", "label Z",
               "text 1003"})},
    };
    // onShow records the title and controls of the modal dialog, then presses Cancel. So every
    // call must return false without any message being raised.
    for (const auto& e : editors)
    {
        SCOPED_TRACE(e.title);
        Script script;
        std::string title;
        std::vector<std::string> controls;
        script.onShow = [&](wxDialog& dialog) {
            title = dialog.GetTitle().utf8_string();
            controls = Controls(dialog);
            Click(dialog, DialogId::Cancel);
        };
        // A fresh service for each editor, with no parent window.
        CValueEditDialogs dialogs(nullptr);
        EXPECT_FALSE(e.run(dialogs));
        EXPECT_EQ(title, e.title);
        EXPECT_EQ(controls, e.controls);
        EXPECT_TRUE(script.messages.empty());
    }

    // These dialogs are only constructed, never shown. Their titles and controls are read from the
    // new window. Bounds' expected list is written out in full because it ends in Close, not OK
    // and Cancel.
    const struct
    {
        std::function<wxDialog*()> make;
        const char* title;
        std::vector<std::string> controls;
    } cases[] = {
        {[] { return new CFindIdDlg(nullptr); }, "Find Id", with({"label Id", "text 1005"})},
        {[] { return new CBoundsDlg(nullptr); }, "Bounds",
         {"label X", "text 1000", "text 1001", "label Y", "text 1002", "text 1003", "label Z", "text 1004",
          "text 1005", "button 1 Close"}},
        {[] { return new CViewpointDlg(nullptr); }, "Viewpoint",
         with({"label From", "label To", "label X", "text 1001", "text 1002", "label Y", "text 1003", "text 1004",
               "label Z", "text 1005", "text 1006", "label Vertical", "combo 1010", "group Clip", "label Near",
               "text 1007", "label Far", "text 1008"})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        wxDialog* dialog = c.make();
        EXPECT_EQ(dialog->GetTitle(), c.title);
        EXPECT_EQ(Controls(*dialog), c.controls);
        // A raw pointer from `make`, so it is destroyed by hand.
        dialog->Destroy();
    }

    // The Vertical combo holds six axis choices in this order, and its selection index is the
    // Vertical member.
    auto viewpoint = Make<CViewpointDlg>();
    auto* box = dynamic_cast<wxComboBox*>(viewpoint->FindWindow(CViewpointDlg::VerticalId));
    ASSERT_NE(box, nullptr);
    const std::vector<std::string> items = {"Positive Z", "Positive Y", "Positive X",
                                            "Negative Z", "Negative Y", "Negative X"};
    ASSERT_EQ(box->GetCount(), items.size());
    for (unsigned i = 0; i < items.size(); ++i)
        EXPECT_EQ(box->GetString(i).utf8_string(), items[i]);
    // After the transfer, Vertical 4 selects the fifth item, "Negative Y". Near 0.5 and FromY -2
    // show in their shortest text, "0.5" and "-2".
    viewpoint->Vertical = 4;
    viewpoint->Near = 0.5;
    viewpoint->FromY = -2;
    viewpoint->TransferDataToWindow();
    EXPECT_EQ(box->GetSelection(), 4);
    EXPECT_EQ(Text(*viewpoint, CViewpointDlg::NearId).GetValue(), "0.5");
    EXPECT_EQ(Text(*viewpoint, CViewpointDlg::FromYId).GetValue(), "-2");

    // Bounds: the first three values are the maximums, shown right of the minimums.
    auto bounds = Make<CBoundsDlg>();
    // MaxX goes into field 1001, MinX into 1000 and MaxZ into 1005. 1e-9 shows in exponent form as
    // "1e-09".
    bounds->MaxX = 3;
    bounds->MinX = -1.25;
    bounds->MaxZ = 1e-9;
    bounds->TransferDataToWindow();
    EXPECT_EQ(Text(*bounds, 1001).GetValue(), "3");
    EXPECT_EQ(Text(*bounds, 1000).GetValue(), "-1.25");
    EXPECT_EQ(Text(*bounds, 1005).GetValue(), "1e-09");
}

TEST(Dialogs, ColourComponentsOutsideZeroToOneAreRefused)
{
    // Typed text and the message expected for it; nullptr means accepted. Text that is not a
    // number gets a different message from a number out of range. A number with blanks around it
    // is accepted.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"1.5", "Please enter a number between 0 and 1."},
        {"-0.1", "Please enter a number between 0 and 1."},
        {"abc", "Please enter a number."},
        {"", "Please enter a number."},
        {"0", nullptr},
        {"1", nullptr},
        {" 0.25 ", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A fresh dialog for each case, so text typed in one case cannot reach the next.
        auto dialog = Make<CEditColourDlg>();
        dialog->Green = 0.5f;
        Open(*dialog);
        EXPECT_EQ(Text(*dialog, CEditColourDlg::GreenId).GetValue(), "0.5");
        Text(*dialog, CEditColourDlg::GreenId).SetValue(wxString::FromUTF8(c.text));
        Script script;
        // Validate only checks; on refusal the member must keep its 0.5.
        const bool accepted = dialog->Validate();
        EXPECT_EQ(accepted, c.message == nullptr);
        if (c.message != nullptr)
        {
            EXPECT_EQ(script.messages, std::vector<std::string>{c.message});
            // The focus moves after the message, so the test waits for it before checking.
            PumpUntil([] { return FocusId() == CEditColourDlg::GreenId; });
            EXPECT_EQ(FocusId(), CEditColourDlg::GreenId) << "focus on the field";
            EXPECT_EQ(dialog->Green, 0.5f);
        }
        else
        {
            EXPECT_TRUE(script.messages.empty());
            // Only TransferDataFromWindow writes the member. std::stof skips leading blanks and
            // stops at the trailing one, so " 0.25 " is compared as 0.25f.
            EXPECT_TRUE(dialog->TransferDataFromWindow());
            EXPECT_EQ(dialog->Green, std::stof(c.text));
        }
    }
}

// Alpha holds "x" and Red holds "2", yet the single message is Red's range message. Red is checked
// before Alpha, and checking stops at the first refusal.
TEST(Dialogs, TheFirstRefusedFieldInExchangeOrderSpeaks)
{
    auto dialog = Make<CEditColourDlg>();
    Open(*dialog);
    Text(*dialog, CEditColourDlg::AlphaId).SetValue("x");
    Text(*dialog, CEditColourDlg::RedId).SetValue("2");
    Script script;
    EXPECT_FALSE(dialog->Validate());
    EXPECT_EQ(script.messages, std::vector<std::string>{"Please enter a number between 0 and 1."});
    // Nothing is written while a field is refused.
    EXPECT_EQ(dialog->Red, 1.0f);
    EXPECT_EQ(dialog->Alpha, 1.0f);
}

// Each dialog checks its fields in its exchange order: with every field refused, OK speaks of
// one field at a time (the focus goes to it) until each is mended, in that order.
TEST(Dialogs, FieldsAreCheckedInExchangeOrder)
{
    // Each dialog, the one message every refusal gives, and the ids in the order refusals must
    // name them. The order is the exchange order, not id order. The vertex dialog checks X 1004
    // before Y 1002 and Z 1003. Bounds checks the maxima 1001, 1003, 1005 before the minima.
    // Viewpoint checks Near 1007, then From X, Y, Z, then To X, Y, Z, then Far 1008.
    const struct
    {
        const char* name;
        std::function<wxDialog*()> make;
        const char* message;
        std::vector<int> order;
    } cases[] = {
        {"colour", [] { return new CEditColourDlg; }, "Please enter a number.", {1011, 1012, 1013, 1014}},
        {"float", [] { return new CEditFloatDlg; }, "Please enter a number.", {1001}},
        {"integer", [] { return new CEditIntDlg; }, "Please enter an integer.", {1001}},
        {"vertex", [] { return new CEditVertexDlg; }, "Please enter a number.", {1004, 1002, 1003}},
        {"find", [] { return new CFindIdDlg; }, "Please enter an integer.", {1005}},
        {"bounds", [] { return new CBoundsDlg; }, "Please enter a number.", {1001, 1003, 1005, 1000, 1002, 1004}},
        {"viewpoint", [] { return new CViewpointDlg; }, "Please enter a number.",
         {1007, 1001, 1003, 1005, 1002, 1004, 1006, 1008}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The dialog is made through its default constructor and owned with a deleter that calls
        // Destroy.
        std::unique_ptr<wxDialog, void (*)(wxDialog*)> dialog(c.make(), [](wxDialog* d) { d->Destroy(); });
        Open(*dialog);
        // Every text field refused (a caption accepts anything).
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                text->SetValue("x");
        std::vector<int> order;
        std::vector<std::string> messages;
        // Twenty rounds bound the loop should a dialog never accept. Each round validates, keeps
        // the messages, and on refusal records the focused field and mends it with "1", a value
        // every field accepts. With n checked fields, round n+1 accepts.
        for (std::size_t step = 0; step < 20; ++step)
        {
            Script script;
            const bool accepted = dialog->Validate();
            messages.insert(messages.end(), script.messages.begin(), script.messages.end());
            if (accepted)
                break;
            // The focus on a refused field (all of them still hold "x").
            const auto refused = [&dialog] {
                auto* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
                return text != nullptr && text->GetParent() == dialog.get() && text->GetValue() == "x";
            };
            ASSERT_TRUE(PumpUntil(refused)) << "focus on a refused field, step " << step;
            order.push_back(FocusId());
            Text(*dialog, FocusId()).SetValue("1");
        }
        EXPECT_EQ(order, c.order);
        // Exactly one message per refusal, and all of them the same.
        EXPECT_EQ(messages, std::vector<std::string>(c.order.size(), c.message));
    }
}

TEST(Dialogs, NumbersAndIntegers)
{
    auto floats = Make<CEditFloatDlg>();
    // 0.1 + 0.2 is 0.30000000000000004, yet the field shows only "0.3".
    floats->Value = 0.1 + 0.2;
    Open(*floats);
    EXPECT_EQ(Text(*floats, CEditFloatDlg::ValueId).GetValue(), "0.3");
    // A comma is not taken as a decimal point.
    Text(*floats, CEditFloatDlg::ValueId).SetValue("1,5");
    {
        Script script;
        EXPECT_FALSE(floats->Validate());
        EXPECT_EQ(script.messages, std::vector<std::string>{"Please enter a number."});
    }
    // Exponent form is read: "-1.25e2" becomes -125.
    Text(*floats, CEditFloatDlg::ValueId).SetValue("-1.25e2");
    EXPECT_TRUE(floats->Validate());
    EXPECT_TRUE(floats->TransferDataFromWindow());
    EXPECT_EQ(floats->Value, -125);

    auto find = Make<CFindIdDlg>();
    Open(*find);
    // A fresh Find Id dialog shows Id 0.
    EXPECT_EQ(Text(*find, CFindIdDlg::IdId).GetValue(), "0");
    Text(*find, CFindIdDlg::IdId).SetValue("1.5");
    {
        Script script;
        EXPECT_FALSE(find->Validate());
        EXPECT_EQ(script.messages, std::vector<std::string>{"Please enter an integer."});
    }
    // A large positive id, 1073741828, is taken whole.
    Text(*find, CFindIdDlg::IdId).SetValue("1073741828");
    EXPECT_TRUE(find->TransferDataFromWindow());
    EXPECT_EQ(find->Id, 1073741828);
}

TEST(Dialogs, TypingStopsAtMaxLength)
{
    auto dialog = Make<CEditStringDlg>();
    // MaxLength counts characters.
    dialog->MaxLength = 8;
    dialog->Value = "ab";
    dialog->Caption = "MIP";
    Open(*dialog);
    wxTextCtrl& text = Text(*dialog, CEditStringDlg::ValueId);
    EXPECT_EQ(Text(*dialog, CEditStringDlg::CaptionId).GetValue(), "MIP");
    text.SetFocus();
    text.SetInsertionPointEnd();
    // Eight keys after "ab" reach ten characters, so only "c" to "h" get in and "i" and "j" are
    // stopped.
    for (const char* key : {"c", "d", "e", "f", "g", "h", "i", "j"})
        text.WriteText(key);
    PumpUntil([&text] { return text.GetValue() == "abcdefgh"; });
    EXPECT_EQ(text.GetValue(), "abcdefgh");
    // A paste past the end is cut too; characters outside the code page do not get in.
    text.SetValue(wxString::FromUTF8("\xCE\xA9x\xE2\x82\xAC" "123456789"));
    EXPECT_EQ(text.GetValue().utf8_string(), "x\xE2\x82\xAC" "123456");
    EXPECT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(dialog->Value, "x\x80" "123456");

    // A text given longer than MaxLength comes back whole unless changed; the first change
    // cuts it. A negative MaxLength allows nothing.
    auto longer = Make<CEditStringDlg>();
    // With MaxLength 3 the six-character value is shown and returned whole. The first write at its
    // end cuts the field to "abc", rather than refusing the new "g".
    longer->MaxLength = 3;
    longer->Value = "abcdef";
    Open(*longer);
    EXPECT_EQ(Text(*longer, CEditStringDlg::ValueId).GetValue(), "abcdef");
    EXPECT_TRUE(longer->TransferDataFromWindow());
    EXPECT_EQ(longer->Value, "abcdef");
    Text(*longer, CEditStringDlg::ValueId).SetInsertionPointEnd();
    Text(*longer, CEditStringDlg::ValueId).WriteText("g");
    EXPECT_EQ(Text(*longer, CEditStringDlg::ValueId).GetValue(), "abc");
    auto none = Make<CEditStringDlg>();
    // A negative MaxLength empties the field on any write, even though it held "abc".
    none->MaxLength = -2;
    none->Value = "abc";
    Open(*none);
    Text(*none, CEditStringDlg::ValueId).WriteText("z");
    EXPECT_EQ(Text(*none, CEditStringDlg::ValueId).GetValue(), "");
}

TEST(Dialogs, NoZGreysZAndReturnsTheGivenZ)
{
    // One Script serves both EditVertex calls. onShow is replaced between them.
    Script script;
    bool zEnabled = true;
    script.onShow = [&](wxDialog& dialog) {
        // With NoZ, Z is disabled. The "9" typed into it is ignored on OK, and z comes back as
        // exactly 0.30000000000000004 although the field showed "0.3".
        zEnabled = Text(dialog, CEditVertexDlg::ZId).IsEnabled();
        EXPECT_EQ(Text(dialog, CEditVertexDlg::ZId).GetValue(), "0.3");
        EXPECT_EQ(Text(dialog, CEditVertexDlg::CaptionId).GetValue(), "Texture Vertex 2");
        Text(dialog, CEditVertexDlg::XId).SetValue("0.75");
        Text(dialog, CEditVertexDlg::ZId).SetValue("9");
        Click(dialog, DialogId::Ok);
    };
    CValueEditDialogs dialogs(nullptr);
    double x = 0.5, y = 0.25, z = 0.1 + 0.2;
    EXPECT_TRUE(dialogs.EditVertex("Texture Vertex 2", x, y, z, true, StoredNumber::Double));
    EXPECT_FALSE(zEnabled);
    // X takes the typed 0.75, and Y, left alone, keeps 0.25.
    EXPECT_EQ(x, 0.75);
    EXPECT_EQ(y, 0.25);
    EXPECT_EQ(z, 0.1 + 0.2) << "exactly the Z given, not its text";

    // Without NoZ, Z is edited like the others.
    script.onShow = [&](wxDialog& dialog) {
        zEnabled = Text(dialog, CEditVertexDlg::ZId).IsEnabled();
        Text(dialog, CEditVertexDlg::ZId).SetValue("9");
        Click(dialog, DialogId::Ok);
    };
    EXPECT_TRUE(dialogs.EditVertex("Vertex 0", x, y, z, false, StoredNumber::Double));
    EXPECT_TRUE(zEnabled);
    EXPECT_EQ(z, 9);
}

TEST(Dialogs, CancelChangesNothing)
{
    Script script;
    // Every enabled data text among 1001 to 1004 gets "7", and a checkbox at 1001 is flipped; then
    // Cancel is pressed. Each editor must return false and leave its argument as given.
    script.onShow = [](wxDialog& dialog) {
        for (int id : {1001, 1002, 1003, 1004})
            if (auto* text = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id)); text != nullptr && text->IsEnabled())
                text->SetValue("7");
        if (auto* check = dynamic_cast<wxCheckBox*>(dialog.FindWindow(1001)))
            check->SetValue(!check->GetValue());
        Click(dialog, DialogId::Cancel);
    };
    CValueEditDialogs dialogs(nullptr);
    double value = 2.5;
    EXPECT_FALSE(dialogs.EditFloat("Scale", value, StoredNumber::Double));
    EXPECT_EQ(value, 2.5);
    std::int64_t count = 3;
    EXPECT_FALSE(dialogs.EditInt("Count", count, 0, 65535));
    EXPECT_EQ(count, 3);
    std::string name = "wheel";
    EXPECT_FALSE(dialogs.EditString("Name", name, 255));
    EXPECT_EQ(name, "wheel");
    bool flag = false;
    EXPECT_FALSE(dialogs.EditBool("Use Wind Direction", flag));
    EXPECT_FALSE(flag);
    double x = 1, y = 2, z = 3;
    EXPECT_FALSE(dialogs.EditVertex("Vertex 0", x, y, z, false, StoredNumber::Double));
    // 1 + 2 + 3: any coordinate changed to 7 would break the sum.
    EXPECT_EQ(x + y + z, 6);
    EXPECT_TRUE(script.messages.empty());
}

TEST(Dialogs, ARefusedValueKeepsTheDialogOpenWithTheFocusOnTheField)
{
    Script script;
    bool stayedOpen = false;
    int focus = -1;
    script.onShow = [&](wxDialog& dialog) {
        // 70000 is above the maximum 65535. OK must refuse it and leave the modal loop running;
        // then 65535, the maximum itself, is accepted.
        Text(dialog, CEditIntDlg::ValueId).SetValue("70000");
        Click(dialog, DialogId::Ok);
        // Read just after the refused OK: the dialog is still modal.
        stayedOpen = dialog.IsModal();
        PumpUntil([] { return FocusId() == CEditIntDlg::ValueId; });
        focus = FocusId();
        Text(dialog, CEditIntDlg::ValueId).SetValue("65535");
        Click(dialog, DialogId::Ok);
    };
    CValueEditDialogs dialogs(nullptr);
    std::int64_t count = 3;
    EXPECT_TRUE(dialogs.EditInt("Count", count, 0, 65535));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(focus, int(CEditIntDlg::ValueId));
    // Only the first OK raises a message, and it names the range given to EditInt.
    EXPECT_EQ(script.messages, std::vector<std::string>{"Please enter an integer between 0 and 65535."});
    EXPECT_EQ(count, 65535);
}

// The editors of the field editor refuse what the field's storage cannot hold, with its range,
// and take the value at its end.
TEST(Dialogs, EachEditorRefusesWhatItsStorageCannotHold)
{
    // For each storage, the text refused, the text then accepted, the accepted value as the
    // matching Format function writes it, and the range message. Single storage refuses 1e39,
    // beyond the float range. The range is printed with six significant digits as ±3.40282e+38,
    // and -3.4e38 comes back formatted as "-3.4e+38". The integer case refuses 4294967296, one
    // past the maximum given to EditInt.
    const struct
    {
        int field;
        const char* refused;
        const char* accepted;
        const char* taken; // the value taken, as FormatDouble or FormatInt writes it
        std::string message;
        std::function<std::string(CValueEditDialogs&)> run;
    } cases[] = {
        {CEditFloatDlg::ValueId, "1e39", "-3.4e38", "-3.4e+38",
         "Please enter a number between -3.40282e+38 and 3.40282e+38.",
         [](CValueEditDialogs& d) {
             double value = 1;
             EXPECT_TRUE(d.EditFloat("X Translation", value, StoredNumber::Single));
             return ValueParse::FormatDouble(value);
         }},
        {CEditIntDlg::ValueId, "4294967296", "4294967295", "4294967295",
         "Please enter an integer between 0 and 4294967295.",
         [](CValueEditDialogs& d) {
             std::int64_t value = 1;
             EXPECT_TRUE(d.EditInt("Number 0", value, 0, 4294967295LL));
             return ValueParse::FormatInt(value);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.refused);
        Script script;
        // Both OKs happen in one showing: the first is refused with one message, and the second
        // closes the dialog.
        script.onShow = [&](wxDialog& dialog) {
            Text(dialog, c.field).SetValue(c.refused);
            Click(dialog, DialogId::Ok);
            Text(dialog, c.field).SetValue(c.accepted);
            Click(dialog, DialogId::Ok);
        };
        CValueEditDialogs dialogs(nullptr);
        EXPECT_EQ(c.run(dialogs), c.taken);
        EXPECT_EQ(script.messages, std::vector<std::string>{c.message});
    }
}

TEST(Dialogs, ServiceEditorsCarryTheirValues)
{
    Script script;
    std::vector<std::string> shown;
    // The same onShow serves the string, boolean and colour editors. It records whatever text
    // fields and checkbox each has, then sets the check, the data text 1001 and Blue 1013, and
    // presses OK. In the boolean editor 1001 is a checkbox, so the text cast at that id fails
    // there.
    script.onShow = [&](wxDialog& dialog) {
        for (int id : {1000, 1001, 1011, 1012, 1013, 1014})
            if (auto* text = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id)))
                shown.push_back(text->GetValue().utf8_string());
        if (auto* check = dynamic_cast<wxCheckBox*>(dialog.FindWindow(1001)))
        {
            shown.push_back(check->GetValue() ? "checked" : "clear");
            check->SetValue(true);
        }
        if (auto* text = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1001)))
            text->SetValue(wxString::FromUTF8("\xC3\xA9t\xC3\xA9"));
        if (auto* text = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1013)))
            text->SetValue("0.5");
        Click(dialog, DialogId::Ok);
    };
    CValueEditDialogs dialogs(nullptr);
    // The name holds a code-page byte. The field shows it as two UTF-8 bytes, and the UTF-8 text
    // typed back returns with each two-byte character as its single code-page byte.
    std::string name = "caf\xE9";
    EXPECT_TRUE(dialogs.EditString("Name", name, 255));
    EXPECT_EQ(name, "\xE9t\xE9") << "back in the code page";
    bool flag = false;
    EXPECT_TRUE(dialogs.EditBool("Use Wind Direction", flag));
    EXPECT_TRUE(flag);
    Velmo::Papy::Colour colour(1, 0.25f, 0, 1);
    EXPECT_TRUE(dialogs.EditColour("Shade 0", colour));
    // Only Blue changed. The recorded colour texts "1", "0.25", "0", "1" show Red to Alpha as
    // given.
    EXPECT_EQ(colour, Velmo::Papy::Colour(1, 0.25f, 0.5f, 1));
    EXPECT_EQ(shown, (std::vector<std::string>{"Name", "caf\xC3\xA9", "Use Wind Direction", "clear", "Shade 0", "1",
                                               "0.25", "0", "1"}));

    // With no onShow, `answer` picks the button that AskOkCancel gets. Both questions and the
    // plain message are recorded in the order they were shown.
    script.onShow = nullptr;
    script.answer = wxID_CANCEL;
    EXPECT_FALSE(dialogs.AskOkCancel("Delete Child ?"));
    script.answer = wxID_OK;
    EXPECT_TRUE(dialogs.AskOkCancel("Delete Child ?"));
    dialogs.ShowMessage("This item is not editable");
    EXPECT_EQ(script.messages,
              (std::vector<std::string>{"Delete Child ?", "Delete Child ?", "This item is not editable"}));
}

// Each value editor opens with the focus on its first field that can change, never the read-only
// caption, that field's text selected: typing replaces the value, and Enter (OK) at once gives
// the value back as it was given, to the last bit.
TEST(Dialogs, TheFirstFieldThatCanChangeHasTheFocusWithItsTextSelected)
{
    // One third needs 17 digits to read back exactly, more than the field shows.
    const double third = 1.0 / 3;
    const struct
    {
        const char* title;
        int field;
        std::function<bool(CValueEditDialogs&)> run;
    } editors[] = {
        {"Edit Float", CEditFloatDlg::ValueId,
         [&](CValueEditDialogs& d) {
             double value = third;
             const bool ok = d.EditFloat("Scale", value, StoredNumber::Double);
             EXPECT_EQ(value, third);
             return ok;
         }},
        {"Edit Integer", CEditIntDlg::ValueId,
         [](CValueEditDialogs& d) {
             std::int64_t value = 7;
             const bool ok = d.EditInt("Count", value, 0, 65535);
             EXPECT_EQ(value, 7);
             return ok;
         }},
        {"Edit String", CEditStringDlg::ValueId,
         [](CValueEditDialogs& d) {
             std::string value = "wheel";
             const bool ok = d.EditString("Name", value, 255);
             EXPECT_EQ(value, "wheel");
             return ok;
         }},
        {"Edit Boolean", CEditBoolDlg::ValueId,
         [](CValueEditDialogs& d) {
             bool value = true;
             const bool ok = d.EditBool("Use Wind Direction", value);
             EXPECT_TRUE(value);
             return ok;
         }},
        {"Edit Colour", CEditColourDlg::RedId,
         [](CValueEditDialogs& d) {
             // The colour components are floats, and they must come back equal to the given
             // colour.
             const Velmo::Papy::Colour given(0.1f, 0.2f, 0.3f, 1);
             Velmo::Papy::Colour value = given;
             const bool ok = d.EditColour("Shade 0", value);
             EXPECT_TRUE(value == given);
             return ok;
         }},
        {"Edit Vertex", CEditVertexDlg::XId,
         [&](CValueEditDialogs& d) {
             double x = third, y = 2 * third, z = 4 * third;
             // With Single storage, coordinates left alone still come back as the exact doubles
             // given, not rounded to float.
             const bool ok = d.EditVertex("Vertex 0", x, y, z, false, StoredNumber::Single);
             EXPECT_EQ(x, third);
             EXPECT_EQ(y, 2 * third);
             EXPECT_EQ(z, 4 * third);
             return ok;
         }},
    };
    for (const auto& e : editors)
    {
        SCOPED_TRACE(e.title);
        Script script;
        int focus = -1;
        bool selected = false;
        // onShow waits for the focus to reach the expected field. For a text field it requires the
        // whole text to be selected; a checkbox has no text, so it counts as selected. Then OK is
        // pressed at once.
        script.onShow = [&](wxDialog& dialog) {
            PumpUntil([&] { return FocusId() == e.field; });
            focus = FocusId();
            if (auto* text = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(e.field)))
            {
                long from = -1, to = -1;
                text->GetSelection(&from, &to);
                // `to > 0` keeps an empty field from counting as selected.
                selected = from == 0 && to == text->GetLastPosition() && to > 0;
            }
            else
                selected = true;
            Click(dialog, DialogId::Ok);
        };
        CValueEditDialogs dialogs(nullptr);
        EXPECT_TRUE(e.run(dialogs));
        EXPECT_EQ(focus, e.field);
        EXPECT_TRUE(selected);
        EXPECT_TRUE(script.messages.empty());
    }
}
