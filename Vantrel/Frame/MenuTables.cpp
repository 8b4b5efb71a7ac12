/*
 * Builds the application's wx menu bars, popup menus and accelerator tables from fixed tables
 * keyed by resource id, and keeps the Window menu's list of open windows. Menus() and
 * GetAccelerators hold function-local static maps that are built on first use and never change;
 * every other function reads them by id. CreateMenuBar and CreatePopupMenu turn each Item into a
 * wx item, where a "-" label becomes a separator and ID_FILE_MRU an empty submenu handed back to
 * the caller. SetWindowList rebuilds the Window menu's list only when its labels differ from the
 * wanted ones, then moves the check mark to the active window.
 */
#include "Vantrel/Frame/MenuTables.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "Vantrel/Frame/CommandIds.h"

namespace
{
typedef CMenuTables::Item Item;
typedef CMenuTables::Menu Menu;

// The "-" label is what the builders and IsCheckItem test for. In the Draw and Texture menus,
// moving a separator changes which items become check items.
const Item Separator = {"-", 0};
const Item Open = {"&Open...\tCtrl+O", ID_FILE_OPEN};
const Item Close = {"&Close", ID_FILE_CLOSE};
const Item Strict = {"Strict", ID_STRICT};
// Built as an empty submenu, not a command item; its wxMenu is returned in CreateMenuBar's
// mruMenus.
const Item Recent = {"Recent File", ID_FILE_MRU};
const Item Exit = {"E&xit", ID_APP_EXIT};

const Menu View = {"&View", {{"&Status Bar", ID_VIEW_STATUS_BAR}}};
// A document window's: every window kind answers Refresh (the window repaints when no pane
// follows a file).
const Menu DocumentView = {"&View", {{"&Status Bar", ID_VIEW_STATUS_BAR}, Separator, {"&Refresh\tF5", ID_REFRESH}}};
// The open windows are listed after these (SetWindowList).
const Menu Window = {"&Window",
                     {{"&Cascade", ID_WINDOW_CASCADE}, {"&Tile", ID_WINDOW_TILE}, Separator,
                      {"&Next Window", ID_WINDOW_NEXT}, {"&Previous Window", ID_WINDOW_PREVIOUS},
                      {"C&lose Window\tCtrl+F4", ID_WINDOW_CLOSE}}};
const Menu Help = {"&Help", {{"&About Vantrel...", ID_APP_ABOUT}}};

// Shared by several templates through Document(); a change here shows in each of them.
const Menu File = {"&File", {Open, Close, Separator, Strict, Separator, Recent, Separator, Exit}};

// The usual document-window order: the given File menu, then View with Refresh, Window and Help.
// SetWindowList finds the Window menu by its title.
std::vector<Menu> Document(const Menu& file)
{
    return {file, DocumentView, Window, Help};
}

// Every item after the first separator counts as a display category in IsCheckItem and is built as
// a check item.
const Menu Draw = {"&Draw",
                   {{"&None", ID_DRAW_NONE}, {"&All", ID_DRAW_ALL}, {"&Shaded", ID_DRAW_SHADED},
                    {"&Wireframe", ID_DRAW_WIREFRAME}, Separator, {"Billboards", ID_DRAW_BILLBOARDS},
                    {"Cars", ID_DRAW_CARS}, {"Clouds", ID_DRAW_CLOUDS}, {"Cockpit", ID_DRAW_COCKPIT},
                    {"Crowds", ID_DRAW_CROWDS}, {"Drivers", ID_DRAW_DRIVERS}, {"Fences", ID_DRAW_FENCES},
                    {"Grandstands", ID_DRAW_GRANDSTANDS}, {"Grass", ID_DRAW_GRASS}, {"Groove", ID_DRAW_GROOVE},
                    {"Horizon", ID_DRAW_HORIZON}, {"Infield", ID_DRAW_INFIELD}, {"Objects", ID_DRAW_OBJECTS},
                    {"People", ID_DRAW_PEOPLE}, {"Track", ID_DRAW_TRACK}, {"Track Markings", ID_DRAW_TRACK_MARKINGS},
                    {"Trees", ID_DRAW_TREES}, {"Vehicles", ID_DRAW_VEHICLES}, {"Walls", ID_DRAW_WALLS}, Separator,
                    {"Bounding Boxes", ID_DRAW_BOUNDING_BOXES}}};

// Shaded comes before the separator, so it is a check item only because it is in IsCheckItem's
// explicit set.
const Menu Texture = {"&Texture",
                      {{"&None", ID_TEXTURE_NONE}, {"&All", ID_TEXTURE_ALL}, {"&Shaded", ID_TEXTURE_SHADED}, Separator,
                       {"Billboards", ID_TEXTURE_BILLBOARDS}, {"Cars", ID_TEXTURE_CARS}, {"Clouds", ID_TEXTURE_CLOUDS},
                       {"Cockpit", ID_TEXTURE_COCKPIT}, {"Crowds", ID_TEXTURE_CROWDS}, {"Driver", ID_TEXTURE_DRIVERS},
                       {"Fences", ID_TEXTURE_FENCES}, {"Grandstands", ID_TEXTURE_GRANDSTANDS},
                       {"Grass", ID_TEXTURE_GRASS}, {"Groove", ID_TEXTURE_GROOVE}, {"Horizon", ID_TEXTURE_HORIZON},
                       {"Infield", ID_TEXTURE_INFIELD}, {"Objects", ID_TEXTURE_OBJECTS}, {"People", ID_TEXTURE_PEOPLE},
                       {"Track", ID_TEXTURE_TRACK}, {"Track Markings", ID_TEXTURE_TRACK_MARKINGS},
                       {"Trees", ID_TEXTURE_TREES}, {"Vehicles", ID_TEXTURE_VEHICLES}, {"Walls", ID_TEXTURE_WALLS}}};

const Menu View3D = {"&View",
                     {{"&Status Bar", ID_VIEW_STATUS_BAR}, Separator, {"&3D", ID_VIEW_3D},
                      {"&Track 3D", ID_VIEW_TRACK_3D}, {"Highlight", ID_VIEW_HIGHLIGHT}, {"Center", ID_VIEW_CENTER},
                      {"Z Buffer", ID_VIEW_Z_BUFFER}, {"&Refresh\tF5", ID_REFRESH}, Separator,
                      {"Default &Axis", ID_AXIS_DEFAULT}, {"Positive &Z", ID_AXIS_POSITIVE_Z},
                      {"Positive &Y", ID_AXIS_POSITIVE_Y}, {"Positive &X", ID_AXIS_POSITIVE_X},
                      {"Negative Z", ID_AXIS_NEGATIVE_Z}, {"Negative Y", ID_AXIS_NEGATIVE_Y},
                      {"Negative X", ID_AXIS_NEGATIVE_X}, Separator, {"Bounds", ID_BOUNDS},
                      {"Viewpoint", ID_VIEWPOINT}, Separator, {"Find\tF3", ID_FIND}}};

// The 3D-object tree's context menu, a popup per node kind (Root, Handle, Object List,
// Transformation).
const std::vector<Menu> TreePopups = {
    {"Root", {{"Insert Handle", ID_INSERT_HANDLE}}},
    {"Handle", {{"Insert Object List", ID_INSERT_OBJECT_LIST}}},
    {"Object List", {{"Insert Number List", ID_INSERT_NUMBER_LIST}, {"Insert Object List", ID_INSERT_OBJECT_LIST},
                     {"Insert Transformation", ID_INSERT_TRANSFORMATION}}},
    {"Transformation", {{"Insert External Object", ID_INSERT_EXTERNAL_OBJECT}}},
};

// Keys are resource ids: 128 is the main frame, and 146 holds popups taken by index rather than a
// bar. 137's File menu ends with a separator and has no Exit.
const std::map<int, std::vector<Menu>>& Menus()
{
    static const std::map<int, std::vector<Menu>> menus = {
        {128, {{"&File", {Open, Separator, Strict, Separator, Recent, Separator, Exit}}, View, Help}},
        {132, Document(File)},
        {133, Document(File)},
        {134, Document(File)},
        {135, Document(File)},
        {136, Document(File)},
        {140, Document(File)},
        {137, Document({"&File", {Open, Close, Separator, Strict, Separator, Recent, Separator}})},
        {129, Document({"&File", {Open, {"Open &Track", ID_OPEN_TRACK}, Close, Separator, Strict, Separator,
                                  Recent, Separator, Exit}})},
        {141, {File,
               {"&Edit", {{"&Copy\tCtrl+C", ID_EDIT_COPY}, {"&Paste\tCtrl+V", ID_EDIT_PASTE},
                          {"&Delete", ID_EDIT_DELETE}}},
               DocumentView, Window, Help}},
        {130, {{"&File", {Open, Close, Separator, {"Check\tF4", ID_CHECK}, Strict, Separator, Recent,
                          Separator, Exit}},
               View3D, Draw, Texture, Window, Help}},
        {146, TreePopups},
    };
    return menus;
}
} // namespace

// Unknown ids get a reference to a static empty vector, so the returned reference stays valid for
// every id.
const std::vector<Menu>& CMenuTables::GetMenus(int id)
{
    static const std::vector<Menu> none;
    auto found = Menus().find(id);
    return found != Menus().end() ? found->second : none;
}

bool CMenuTables::IsCheckItem(int id)
{
    static const std::set<int> checks = {
        ID_STRICT, ID_VIEW_STATUS_BAR, ID_VIEW_3D, ID_VIEW_TRACK_3D, ID_VIEW_HIGHLIGHT, ID_VIEW_CENTER,
        ID_VIEW_Z_BUFFER, ID_AXIS_DEFAULT, ID_AXIS_POSITIVE_Z, ID_AXIS_POSITIVE_Y, ID_AXIS_POSITIVE_X,
        ID_AXIS_NEGATIVE_Z, ID_AXIS_NEGATIVE_Y, ID_AXIS_NEGATIVE_X, ID_DRAW_SHADED, ID_DRAW_WIREFRAME,
        ID_DRAW_BOUNDING_BOXES, ID_TEXTURE_SHADED};
    if (checks.count(id) != 0)
        return true;
    // The display categories of the Draw and Texture menus (after None, All, Shaded, Wireframe).
    for (const Menu& menu : GetMenus(130))
        if (std::string(menu.Title) == "&Draw" || std::string(menu.Title) == "&Texture")
        {
            // Becomes true at the first separator and stays so. ID_DRAW_CARS, after it, returns
            // true; ID_DRAW_ALL, before it and not in the set, falls through to false.
            bool categories = false;
            for (const Item& item : menu.Items)
            {
                if (std::string(item.Label) == "-")
                    categories = true;
                else if (categories && item.Id == id)
                    return true;
            }
        }
    return false;
}

// The caller owns the returned bar, and the bar owns its menus. mruMenus is appended to, not
// cleared, so a caller reusing a vector keeps its earlier entries.
wxMenuBar* CMenuTables::CreateMenuBar(int id, std::vector<wxMenu*>& mruMenus)
{
    const std::vector<Menu>& menus = GetMenus(id);
    if (menus.empty())
        return nullptr;
    auto* bar = new wxMenuBar;
    for (const Menu& menu : menus)
    {
        auto* items = new wxMenu;
        for (const Item& item : menu.Items)
        {
            const wxString label = wxString::FromUTF8(item.Label);
            if (label == "-")
                items->AppendSeparator();
            else if (item.Id == ID_FILE_MRU)
            {
                // The submenu belongs to the bar; the pointer in mruMenus is only for registering
                // it with a file history.
                auto* recent = new wxMenu;
                mruMenus.push_back(recent);
                items->AppendSubMenu(recent, label);
            }
            else if (IsCheckItem(item.Id))
                items->AppendCheckItem(item.Id, label);
            else
                items->Append(item.Id, label);
        }
        bar->Append(items, wxString::FromUTF8(menu.Title));
    }
    return bar;
}

// Unlike CreateMenuBar, this makes neither check items nor recent-file submenus. For example, id
// 146 with index 2 gives the Object List popup of three Insert items; the caller owns it.
wxMenu* CMenuTables::CreatePopupMenu(int id, std::size_t index)
{
    const std::vector<Menu>& menus = GetMenus(id);
    if (index >= menus.size())
        return nullptr;
    auto* popup = new wxMenu;
    for (const Item& item : menus[index].Items)
    {
        if (std::string(item.Label) == "-")
            popup->AppendSeparator();
        else
            popup->Append(item.Id, wxString::FromUTF8(item.Label));
    }
    return popup;
}

const std::vector<CMenuTables::Accelerator>& CMenuTables::GetAccelerators(int id)
{
    // 128's keys are the main frame's, including the window and pane keys; 130 and 132 add a
    // document window's own keys. Any other id has none.
    static const std::map<int, std::vector<Accelerator>> tables = {
        {128,
         {{wxACCEL_CTRL, 'N', ID_FILE_NEW},
          {wxACCEL_CTRL, 'O', ID_FILE_OPEN},
          {wxACCEL_CTRL, 'P', ID_FILE_PRINT},
          {wxACCEL_CTRL, 'S', ID_FILE_SAVE},
          {wxACCEL_NORMAL, WXK_F5, ID_REFRESH},
          {wxACCEL_CTRL, WXK_TAB, ID_WINDOW_NEXT},
          {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_TAB, ID_WINDOW_PREVIOUS},
          {wxACCEL_CTRL, WXK_PAGEDOWN, ID_WINDOW_NEXT},
          {wxACCEL_CTRL, WXK_PAGEUP, ID_WINDOW_PREVIOUS},
          {wxACCEL_CTRL, WXK_F4, ID_WINDOW_CLOSE},
          {wxACCEL_NORMAL, WXK_F6, ID_PANE_NEXT},
          {wxACCEL_SHIFT, WXK_F6, ID_PANE_PREVIOUS}}},
        {130, {{wxACCEL_NORMAL, WXK_F4, ID_CHECK}, {wxACCEL_NORMAL, WXK_F3, ID_FIND}}},
        {132,
         {{wxACCEL_NORMAL, WXK_END, ID_HEX_END},
          {wxACCEL_NORMAL, WXK_HOME, ID_HEX_HOME},
          {wxACCEL_NORMAL, WXK_PAGEDOWN, ID_HEX_PAGE_DOWN},
          {wxACCEL_NORMAL, WXK_PAGEUP, ID_HEX_PAGE_UP}}},
    };
    static const std::vector<Accelerator> none;
    auto found = tables.find(id);
    return found != tables.end() ? found->second : none;
}

wxAcceleratorTable CMenuTables::CreateAccelerators(int id)
{
    return CreateAccelerators(std::vector<int>{id});
}

// Each id's keys are added once, in the order the ids are given. For {130, 130, 128}, 130's two
// keys come first, then 128's twelve. Keys of different ids are not checked against each other, so
// a key in two tables goes in twice.
wxAcceleratorTable CMenuTables::CreateAccelerators(const std::vector<int>& ids)
{
    std::vector<wxAcceleratorEntry> entries;
    std::vector<int> done;
    for (int id : ids)
    {
        if (std::find(done.begin(), done.end(), id) != done.end())
            continue;
        done.push_back(id);
        for (const Accelerator& key : GetAccelerators(id))
            entries.emplace_back(key.Flags, key.Key, key.Command);
    }
    return wxAcceleratorTable(int(entries.size()), entries.data());
}

std::vector<wxString> CMenuTables::WindowListLabels(const std::vector<wxString>& titles)
{
    std::vector<wxString> labels;
    // Stops at ID_WINDOW_LIST_LAST - ID_WINDOW_LIST_FIRST + 1 labels, so every label has an id in
    // the list's range.
    for (std::size_t i = 0; i < titles.size() && i <= std::size_t(ID_WINDOW_LIST_LAST - ID_WINDOW_LIST_FIRST); ++i)
    {
        wxString title = titles[i];
        // Doubling keeps a title's '&' from being read as a mnemonic.
        title.Replace("&", "&&");
        // A tab would start the item's shortcut: it shows as the blank the window's tab and
        // title show it as.
        title.Replace("\t", " ");
        // Only the first nine get a mnemonic digit: i = 0 gives "&1 title", and i = 9 gives "10
        // title".
        labels.push_back((i < 9 ? wxString::Format("&%zu ", i + 1) : wxString::Format("%zu ", i + 1)) + title);
    }
    return labels;
}

void CMenuTables::SetWindowList(wxMenuBar& bar, const std::vector<wxString>& titles, std::size_t active)
{
    // A bar without a Window menu is left unchanged.
    const int index = bar.FindMenu("Window");
    if (index == wxNOT_FOUND)
        return;
    wxMenu& menu = *bar.GetMenu(std::size_t(index));
    const auto listed = [](const wxMenuItem* item) {
        return item->GetId() >= ID_WINDOW_LIST_FIRST && item->GetId() <= ID_WINDOW_LIST_LAST;
    };
    const std::vector<wxString> labels = WindowListLabels(titles);
    std::vector<wxString> shown;
    for (const wxMenuItem* item : menu.GetMenuItems())
        if (listed(item))
            shown.push_back(item->GetItemLabelText());
    // Both sides are compared without mnemonics, since GetItemLabelText strips them from the shown
    // items.
    std::vector<wxString> wanted;
    for (const wxString& label : labels)
        wanted.push_back(wxMenuItem::GetLabelText(label));
    // When the lists match, nothing is destroyed or appended; only the check marks below can
    // change.
    if (shown != wanted)
    {
        // The old list and its separator go; the new one follows a separator of its own.
        for (wxMenuItem* item : std::vector<wxMenuItem*>(menu.GetMenuItems().begin(), menu.GetMenuItems().end()))
            if (listed(item))
                menu.Destroy(item);
        // Removes the separator that stood before the old list, so the new list does not leave two
        // separators in a row.
        if (menu.GetMenuItemCount() > 0 && menu.FindItemByPosition(menu.GetMenuItemCount() - 1)->IsSeparator())
            menu.Destroy(menu.FindItemByPosition(menu.GetMenuItemCount() - 1));
        if (!labels.empty())
            menu.AppendSeparator();
        for (std::size_t i = 0; i < labels.size(); ++i)
            menu.AppendCheckItem(ID_WINDOW_LIST_FIRST + int(i), labels[i]);
    }
    // Sets a check only where it differs from the wanted state. An active index past the list
    // leaves every item unchecked.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (menu.IsChecked(ID_WINDOW_LIST_FIRST + int(i)) != (i == active))
            menu.Check(ID_WINDOW_LIST_FIRST + int(i), i == active);
}
