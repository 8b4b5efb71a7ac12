#pragma once
// One item of the track or replay tree as plain data: its text, the hint code that selecting it
// broadcasts, whether it has children to show (the pane makes them when the item is opened, one
// level at a time) and, where a caller gathers them (the tests' whole trees), its children in
// order. The tree pane copies it into its control.
#include <string>
#include <vector>

struct TrkTreeItem
{
    std::string Text;
    int Hint = 0;
    // The item opens: the rows' builder gives children for its code.
    bool Opens = false;
    std::vector<TrkTreeItem> Children;

    // Appends a child and returns it.
    TrkTreeItem& Add(std::string text, int hint, bool opens = false)
    {
        Children.push_back(TrkTreeItem{std::move(text), hint, opens, {}});
        return Children.back();
    }
    // This item and all below it.
    std::size_t CountItems() const
    {
        std::size_t count = 1;
        for (const TrkTreeItem& child : Children)
            count += child.CountItems();
        return count;
    }
};
