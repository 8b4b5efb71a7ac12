/*
 * Builds the replay tree's items one level at a time from the hint code of the item being opened.
 * AddChildren decodes the code with RpyHint and lists the drivers, the lap tables a driver has
 * laps in, or a table's laps. Parent maps a code to the code one level above. Every count read
 * from the replay is clamped to 0 through 255, so each listed index fits its byte of the code.
 */
#include "Vantrel/Rows/RpyTreeRows.h"

#include <algorithm>

#include "Papy/Race/RpyFile.h"
#include "Vantrel/Rows/RpyHint.h"
#include "Vantrel/Rows/TrkText.h"
#include "Vantrel/Text/CodePage1252.h"

namespace
{
int Drivers(const Velmo::Papy::RpyFile& replay)
{
    return std::clamp(replay.GetDriverCount(), 0, RpyHint::MaxDrivers);
}

int Tables(const Velmo::Papy::RpyFile& replay)
{
    return std::clamp(replay.GetLapTableCount(), 0, RpyHint::MaxLapTables);
}

// A negative count (no such table for the driver) gives no laps.
int Laps(const Velmo::Papy::RpyFile& replay, int table, int d)
{
    return std::clamp(replay.GetLapCount(table, d), 0, RpyHint::MaxLaps);
}
} // namespace

TrkTreeItem RpyTreeRows::Root(const Velmo::Papy::RpyFile* replay)
{
    return TrkTreeItem{"root", RpyHint::Whole, replay != nullptr && Drivers(*replay) > 0, {}};
}

void RpyTreeRows::AddChildren(const Velmo::Papy::RpyFile* replay, int hint, std::vector<TrkTreeItem>& items)
{
    if (replay == nullptr)
        return;
    const int drivers = Drivers(*replay);
    const int tables = Tables(*replay);
    const RpyHint::Selection selection = RpyHint::Decode(hint);
    if (selection.What == RpyHint::Kind::Whole)
    {
        items.reserve(items.size() + std::size_t(drivers));
        for (int d = 0; d < drivers; ++d)
        {
            bool laps = false;
            // A driver opens only if some table holds laps for it; the search stops at the first
            // such table.
            for (int i = 0; i < tables && !laps; ++i)
                laps = Laps(*replay, i, d) > 0;
            items.push_back(TrkTreeItem{CodePage1252::ToUtf8(replay->GetDriverName(d)), RpyHint::Driver(d), laps, {}});
        }
        return;
    }
    const int d = selection.Driver;
    if (d < 0 || d >= drivers)
        return;
    if (selection.What == RpyHint::Kind::Driver)
    {
        // A lap table in which the driver has laps; each opens to its laps.
        for (int i = 0; i < tables; ++i)
            if (Laps(*replay, i, d) > 0)
                items.push_back(TrkTreeItem{"Lap table " + TrkText::Integer(i), RpyHint::Table(d, i), true, {}});
        return;
    }
    const int i = selection.Table;
    // A lap code, or a table index past the clamped count, gets no children.
    if (selection.What != RpyHint::Kind::Table || i < 0 || i >= tables)
        return;
    const int laps = Laps(*replay, i, d);
    const std::string prefix = "Lap " + TrkText::Integer(i) + ":";
    items.reserve(items.size() + std::size_t(laps));
    for (int g = 0; g < laps; ++g)
        items.push_back(TrkTreeItem{prefix + TrkText::Integer(g), RpyHint::Lap(d, i, g), false, {}});
}

int RpyTreeRows::Parent(int hint)
{
    const RpyHint::Selection selection = RpyHint::Decode(hint);
    // Root (-1) and codes with a top byte of 0 decode with Driver -1 and give 0.
    if (selection.Driver < 0)
        return 0;
    switch (selection.What)
    {
    case RpyHint::Kind::Driver:
        return RpyHint::Whole;
    case RpyHint::Kind::Table:
        return RpyHint::Driver(selection.Driver);
    case RpyHint::Kind::Lap:
        // A lap code whose table byte is 0, such as 0x03000500, decodes with Table -1 and has no
        // parent item.
        return selection.Table >= 0 && selection.Lap >= 0 ? RpyHint::Table(selection.Driver, selection.Table) : 0;
    default:
        return 0;
    }
}
