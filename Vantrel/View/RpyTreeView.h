#pragma once
// The tree pane of the replay document: "root", an item per driver, its "Lap table i" items and
// their "Lap i:g" items (RpyTreeRows), each sending its code (RpyHint).
#include "Vantrel/View/HintTreeView.h"

class CRpyTreeView : public CHintTreeView
{
protected:
    TrkTreeItem Root() override;
    void AddChildren(int code, std::vector<TrkTreeItem>& items) override;
    int ParentCode(int code) const override;

    wxDECLARE_DYNAMIC_CLASS(CRpyTreeView);
};
