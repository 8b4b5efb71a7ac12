#pragma once
// Makes room in a tree pane for an opening: empties the branches opened longest ago. A branch is
// an item with children; emptied, it is closed, loses everything below it and opens again (its
// filling makes its children anew when it is opened). The kept items (the selection, the item
// being opened), with every item above them, are never emptied, nor is what lies below an item
// kept whole; of the other branches the one opened longest ago goes first (taking the branches
// below it with it), until the room asked for is free or no branch is left.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Vantrel/Visitors/ThreeDObjectTree.h"

class ThreeDObjectTreeTrim
{
public:
    // When an item was last opened or made: the smaller, the longer ago.
    typedef std::function<std::uint64_t(TreeItem item)> Age;
    // Closes an item and removes everything below it; the item opens again.
    typedef std::function<void(TreeItem item)> Empty;

    ThreeDObjectTreeTrim(const ThreeDObjectTree& tree, Age age, Empty empty);

    // Keeps an item and the items above it; whole, the items below it too.
    void Keep(TreeItem item, bool whole = false);
    // Empties the oldest branches until at least `wanted` items were removed; the items removed.
    std::size_t Run(std::size_t wanted);

private:
    const ThreeDObjectTree& m_tree;
    Age m_age;
    Empty m_empty;
    std::vector<TreeItem> m_kept;
    std::vector<TreeItem> m_whole;
};
