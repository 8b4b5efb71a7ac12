/*
 * Packs a replay tree selection into one int, each index plus one in its own byte, and unpacks it
 * by which low bytes are zero.
 */
#include "Vantrel/Rows/RpyHint.h"

int RpyHint::Driver(int d)
{
    // Driver 2 gives 0x03000000.
    return int(unsigned(d + 1) << 24);
}

int RpyHint::Table(int d, int i)
{
    return int((unsigned(d + 1) << 24) | (unsigned(i + 1) << 16));
}

int RpyHint::Lap(int d, int i, int g)
{
    return int((unsigned(d + 1) << 24) | (unsigned(i + 1) << 16) | (unsigned(g + 1) << 8));
}

RpyHint::Selection RpyHint::Decode(int hint)
{
    const unsigned code = unsigned(hint);
    Selection selection;
    if (hint == 0)
        return selection;
    if (hint == Whole)
    {
        selection.What = Kind::Whole;
        return selection;
    }
    selection.Driver = int(code >> 24) - 1;
    // A top byte of 0 leaves Driver at -1, which callers must check; a nonzero low byte names no
    // item.
    if ((code & 0xFFFFFF) == 0)
        selection.What = Kind::Driver;
    else if ((code & 0xFFFF) == 0)
    {
        selection.What = Kind::Table;
        selection.Table = int((code >> 16) & 0xFF) - 1;
    }
    else if ((code & 0xFF) == 0)
    {
        selection.What = Kind::Lap;
        selection.Table = int((code >> 16) & 0xFF) - 1;
        selection.Lap = int((code >> 8) & 0xFF) - 1;
    }
    else
    {
        selection.What = Kind::Other;
        selection.Driver = -1;
    }
    return selection;
}
