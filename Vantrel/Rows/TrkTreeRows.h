#pragma once
// The items of the track tree, one level at a time: "root" for the whole track, under it a
// "Segment i" item per segment, under each segment its "Trace j", "Surface k" and "Wall l" items,
// each with its hint code (TrkHint). The pane asks for the children of an item when it is
// opened, so what it holds is what was opened: one level at a time, at most 32,767 segments or
// 765 parts. Opening everything below root would make the product of the track's counts (on a
// track whose segments share one segment's many sections, millions of items): the pane bounds
// what one action opens, the expand-all of * included.
// Texts are ASCII.
#include <string>
#include <vector>

#include "Vantrel/Rows/TrkTreeItem.h"

namespace Velmo::Papy
{
class Track;
}

class TrkTreeRows
{
public:
    typedef Velmo::Papy::Track Model;

    // The notice of a track of more segments than codes can name.
    static const char* const CutText;

    // "root", which opens when the track has segments; without a track it has none.
    static TrkTreeItem Root(const Velmo::Papy::Track* track);
    // Appends the children of the item of a code: the segments under root, the parts under a
    // segment; nothing for any other code. Segments past TrkHint::MaxSegments and parts past
    // TrkHint::MaxParts of a kind are left out, as their codes would name other items (the
    // segments so left out are told by Notice). What the track throws propagates; the items
    // appended before stay.
    static void AddChildren(const Velmo::Papy::Track* track, int hint, std::vector<TrkTreeItem>& items);
    // The code of the item above the item of a code; 0 for root and for a code of no item.
    static int Parent(int hint);
    // What the tree leaves out of the track, said in the pane's notice bar; empty when nothing.
    static std::string Notice(const Velmo::Papy::Track* track);
};
