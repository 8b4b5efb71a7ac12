// The whole tree of a track or replay as the pane shows it once every item is opened: the rows'
// builder asked for the children of each item that opens.
#pragma once

#include <vector>

#include "Vantrel/Rows/TrkTreeItem.h"

namespace VelmoTest
{
template <class Rows>
void OpenAll(const typename Rows::Model* model, TrkTreeItem& item)
{
    if (!item.Opens)
        return;
    Rows::AddChildren(model, item.Hint, item.Children);
    for (TrkTreeItem& child : item.Children)
        OpenAll<Rows>(model, child);
}

// Makes root the whole tree; what the model throws propagates, the items made before stay.
template <class Rows>
void WholeTree(const typename Rows::Model* model, TrkTreeItem& root)
{
    root = Rows::Root(model);
    OpenAll<Rows>(model, root);
}
} // namespace VelmoTest
