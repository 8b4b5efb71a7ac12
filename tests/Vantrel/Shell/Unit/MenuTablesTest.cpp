/*
 * Checks the menu bars, tree popups, accelerator tables and command ids that CMenuTables and
 * CommandIds give for each window template id. Describe flattens a template's menus into one text
 * line per menu, so each test compares a whole bar in one string. The accelerator test flattens
 * each table into (flags, key, command) tuples in the same way. Expected numbers are written as
 * the application's own command numbers, and the checks add or subtract 20000 to match the ids the
 * toolkit sees; for example, AppCommand(32843) is 12843.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Vantrel/Frame/CommandIds.h"
#include "Vantrel/Frame/MenuTables.h"

namespace
{
// A menu bar as one line per menu: "Title: item, item, -, ...". An accelerator's tab reads as a
// blank; the application's own commands carry their numbers (32773 and up) in brackets.
std::string Describe(int id)
{
    std::string text;
    // A template without menus, such as 138, yields no menus, so the text stays empty and Describe
    // returns "".
    for (const CMenuTables::Menu& menu : CMenuTables::GetMenus(id))
    {
        text += std::string(menu.Title) + ":";
        for (const CMenuTables::Item& item : menu.Items)
        {
            // Works on a copy, so the tab replacement below never alters the table's label.
            std::string label = item.Label;
            for (char& c : label)
                if (c == '\t')
                    c = ' ';
            text += " " + label;
            // AppCommand lowers application numbers 32768 to 34999 into ids 12768 to 14999, and
            // only those get a bracket with 20000 added back. For example, id 12843 prints
            // "(32843)". Toolkit ids such as wxID_OPEN fall outside this range and print no
            // number.
            if (item.Id >= AppCommand(32768) && item.Id < AppCommand(35000))
                text += " (" + std::to_string(item.Id + 20000) + ")";
            text += ",";
        }
        // Overwrites the comma after this menu's last item with the newline that ends its line.
        text.back() = '\n';
    }
    return text;
}

// The File menu that most document windows share; the templates below differ from it only where
// their expectations spell it out.
const std::string File = "&File: &Open... Ctrl+O, &Close, -, Strict (32843), -, Recent File, -, E&xit\n";
const std::string WindowHelp = "&Window: &Cascade, &Tile, -, &Next Window (32900), &Previous Window (32901), "
                               "C&lose Window Ctrl+F4 (32902)\n&Help: &About Vantrel...\n";
// View, Window and Help as the document windows show them. Templates 129 and 141 reuse this tail
// unchanged.
const std::string Tail = "&View: &Status Bar, -, &Refresh F5 (32789)\n" + WindowHelp;
} // namespace

TEST(MenuTables, MenusOfTheMainFrameAndTheDocumentWindows)
{
    // The main frame has no Close item and no Window menu, and its View menu has only the status
    // bar.
    EXPECT_EQ(Describe(128), "&File: &Open... Ctrl+O, -, Strict (32843), -, Recent File, -, E&xit\n"
                             "&View: &Status Bar\n&Help: &About Vantrel...\n");
    // These six templates produce exactly the same bar.
    for (int id : {132, 133, 134, 135, 136, 140})
        EXPECT_EQ(Describe(id), File + Tail) << id;
    // The camera window's File menu ends with the separator that stood before Exit.
    EXPECT_EQ(Describe(137), "&File: &Open... Ctrl+O, &Close, -, Strict (32843), -, Recent File, -\n" + Tail);
    // The track window adds Open Track between Open and Close.
    EXPECT_EQ(Describe(129),
              "&File: &Open... Ctrl+O, Open &Track (32835), &Close, -, Strict (32843), -, Recent File, -, E&xit\n" +
                  Tail);
    EXPECT_EQ(Describe(141), File + "&Edit: &Copy Ctrl+C, &Paste Ctrl+V, &Delete\n" + Tail);
    // The track document of template 138 keeps the main frame's menu.
    EXPECT_EQ(Describe(138), "");
}

// The 3D object window adds Check to File and adds the Draw and Texture menus, each a long run of
// per-category items.
TEST(MenuTables, MenuOfTheThreeDObjectWindows)
{
    EXPECT_EQ(
        Describe(130),
        "&File: &Open... Ctrl+O, &Close, -, Check F4 (32849), Strict (32843), -, Recent File, -, E&xit\n"
        "&View: &Status Bar, -, &3D (32773), &Track 3D (32834), Highlight (32828), Center (32774), Z Buffer (32831), "
        "&Refresh F5 (32789), -, Default &Axis (32815), Positive &Z (32809), Positive &Y (32810), Positive &X (32811), "
        "Negative Z (32812), Negative Y (32813), Negative X (32814), -, Bounds (32805), Viewpoint (32806), -, "
        "Find F3 (32867)\n"
        "&Draw: &None (32800), &All (32801), &Shaded (32829), &Wireframe (32836), -, Billboards (32776), "
        "Cars (32807), Clouds (32796), Cockpit (32826), Crowds (32790), Drivers (32825), Fences (32808), "
        "Grandstands (32794), Grass (32777), Groove (32799), Horizon (32818), Infield (32816), Objects (32775), "
        "People (32792), Track (32778), Track Markings (32797), Trees (32784), Vehicles (32817), Walls (32786), -, "
        "Bounding Boxes (32847)\n"
        "&Texture: &None (32802), &All (32803), &Shaded (32830), -, Billboards (32785), Cars (32819), "
        "Clouds (32798), Cockpit (32827), Crowds (32791), Driver (32824), Fences (32821), Grandstands (32795), "
        "Grass (32780), Groove (32787), Horizon (32820), Infield (32822), Objects (32781), People (32793), "
        "Track (32779), Track Markings (32804), Trees (32788), Vehicles (32823), Walls (32783)\n" +
            WindowHelp);
}

TEST(MenuTables, PopupsOfTheThreeDObjectTree)
{
    // Template 146 holds one popup per kind of tree node, and each popup names its items after
    // what they insert.
    EXPECT_EQ(Describe(146), "Root: Insert Handle (34000)\n"
                             "Handle: Insert Object List (34001)\n"
                             "Object List: Insert Number List (34004), Insert Object List (34001), "
                             "Insert Transformation (34002)\n"
                             "Transformation: Insert External Object (34003)\n");
    // Template 146 has four popups, so index 4 is past the end and yields no menu.
    EXPECT_EQ(CMenuTables::CreatePopupMenu(146, 4), nullptr);
}

// The Window menu's labels show a title's '&' and tab as they are, not as a mnemonic or a shortcut.
TEST(MenuTables, WindowListLabels)
{
    // A '&' is doubled so it shows as itself, a tab becomes a blank, and each title gets an "&n "
    // prefix counting from 1.
    EXPECT_EQ(CMenuTables::WindowListLabels({"R&D", "a\tCtrl+Q"}), (std::vector<wxString>{"&1 R&&D", "&2 a Ctrl+Q"}));
}

// Every table as (modifiers, key, command); tables other than 128, 130 and 132 are empty.
TEST(MenuTables, AcceleratorTables)
{
    typedef std::vector<std::tuple<int, int, int>> Keys;
    // Copies each accelerator into a tuple, so a whole table compares with one EXPECT_EQ and
    // prints readably when it fails.
    const auto keys = [](int id) {
        Keys list;
        for (const CMenuTables::Accelerator& key : CMenuTables::GetAccelerators(id))
            list.emplace_back(key.Flags, key.Key, key.Command);
        return list;
    };
    const struct
    {
        int id;
        Keys expected;
    } tables[] = {
        {128,
         {{wxACCEL_CTRL, 'N', wxID_NEW}, {wxACCEL_CTRL, 'O', wxID_OPEN}, {wxACCEL_CTRL, 'P', 7607},
          {wxACCEL_CTRL, 'S', wxID_SAVE}, {wxACCEL_NORMAL, WXK_F5, 32789 - 20000},
          {wxACCEL_CTRL, WXK_TAB, 32900 - 20000}, {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_TAB, 32901 - 20000},
          {wxACCEL_CTRL, WXK_PAGEDOWN, 32900 - 20000}, {wxACCEL_CTRL, WXK_PAGEUP, 32901 - 20000},
          {wxACCEL_CTRL, WXK_F4, 32902 - 20000}, {wxACCEL_NORMAL, WXK_F6, 32903 - 20000},
          {wxACCEL_SHIFT, WXK_F6, 32904 - 20000}}},
        {130, {{wxACCEL_NORMAL, WXK_F4, 32849 - 20000}, {wxACCEL_NORMAL, WXK_F3, 32867 - 20000}}},
        {132,
         {{wxACCEL_NORMAL, WXK_END, 32837 - 20000}, {wxACCEL_NORMAL, WXK_HOME, 32839 - 20000},
          {wxACCEL_NORMAL, WXK_PAGEDOWN, 32840 - 20000}, {wxACCEL_NORMAL, WXK_PAGEUP, 32841 - 20000}}},
        {129, {}},
        {141, {}},
    };
    // Tables 129 and 141 are listed to prove they come back empty.
    for (const auto& table : tables)
        EXPECT_EQ(keys(table.id), table.expected) << table.id;
    // The Save key has no menu item anywhere: Ctrl+S is the only way to save.
    for (int id : {128, 129, 130, 132, 133, 134, 135, 136, 137, 140, 141})
        for (const CMenuTables::Menu& menu : CMenuTables::GetMenus(id))
            for (const CMenuTables::Item& item : menu.Items)
                EXPECT_NE(item.Id, ID_FILE_SAVE) << id;
}

// The switches are check items; commands that act once are plain items.
TEST(MenuTables, CheckItems)
{
    // Each switch here must be a check item; the streamed value adds 20000 so a failure shows the
    // application's number.
    for (int id : {ID_STRICT, ID_VIEW_STATUS_BAR, ID_VIEW_3D, ID_VIEW_Z_BUFFER, ID_AXIS_NEGATIVE_X, ID_DRAW_SHADED,
                   ID_DRAW_WIREFRAME, ID_DRAW_BILLBOARDS, ID_DRAW_WALLS, ID_DRAW_BOUNDING_BOXES, ID_TEXTURE_SHADED,
                   ID_TEXTURE_DRIVERS, ID_TEXTURE_WALLS})
        EXPECT_TRUE(CMenuTables::IsCheckItem(id)) << id + 20000;
    // Commands that act once must come back as plain items.
    for (int id : {ID_FILE_OPEN, ID_CHECK, ID_REFRESH, ID_BOUNDS, ID_VIEWPOINT, ID_FIND, ID_DRAW_NONE, ID_DRAW_ALL,
                   ID_TEXTURE_NONE, ID_TEXTURE_ALL, ID_OPEN_TRACK, ID_EDIT_DELETE})
        EXPECT_FALSE(CMenuTables::IsCheckItem(id)) << id;
}

TEST(MenuTables, CommandIdsStayInTheToolkitsRange)
{
    // Menu ids must stay below 32767; the hexadecimal dump's keys keep their own numbers.
    EXPECT_EQ(AppCommand(32843), 12843);
    // 32767 already fits below the toolkit's limit and comes back unchanged, whereas 32843 is
    // lowered by 20000.
    EXPECT_EQ(AppCommand(32767), 32767);
    // The hexadecimal dump's keys are named ids whose application numbers, 32837 to 32841, match
    // the keys in accelerator table 132.
    EXPECT_EQ(ID_HEX_END + 20000, 32837);
    EXPECT_EQ(ID_HEX_HOME + 20000, 32839);
    EXPECT_EQ(ID_HEX_PAGE_DOWN + 20000, 32840);
    EXPECT_EQ(ID_HEX_PAGE_UP + 20000, 32841);
    // The named ids that no menu shows.
    EXPECT_EQ(ID_CLIP_TEST + 20000, 32864);
    // The insert commands span application numbers 34000 to 34999, the range Describe brackets for
    // the tree popups.
    EXPECT_EQ(ID_INSERT_FIRST + 20000, 34000);
    EXPECT_EQ(ID_INSERT_LAST + 20000, 34999);
    // Copy and Paste use the toolkit's stock ids directly, with no shift.
    EXPECT_EQ(ID_EDIT_COPY, wxID_COPY);
    EXPECT_EQ(ID_EDIT_PASTE, wxID_PASTE);
}
