#pragma once
// The items of the replay tree, one level at a time: "root" for the whole replay, under it an
// item per driver (its name), under each driver a "Lap table i" item per lap table i in which the
// driver has laps, under it a "Lap i:g" item per lap g of the driver in that table, each with its
// hint code (RpyHint). The pane asks for the children of an item when the user opens it, so one
// opening makes at most 255 items, however many tables of laps a driver has. Texts are UTF-8
// (the names stored in the replay are read as code page 1252).
#include <vector>

#include "Vantrel/Rows/TrkTreeItem.h"

namespace Velmo::Papy
{
class RpyFile;
}

class RpyTreeRows
{
public:
    typedef Velmo::Papy::RpyFile Model;

    // "root", which opens when the replay has drivers; without a replay it has none.
    static TrkTreeItem Root(const Velmo::Papy::RpyFile* replay);
    // Appends the children of the item of a code: the drivers under root, the lap tables under a
    // driver, the laps under a lap table; nothing for any other code. Drivers, lap tables and laps past the 255 that codes
    // can name are left out. What the replay throws propagates; the items appended before stay.
    static void AddChildren(const Velmo::Papy::RpyFile* replay, int hint, std::vector<TrkTreeItem>& items);
    // The code of the item above the item of a code; 0 for root and for a code of no item.
    static int Parent(int hint);
};
