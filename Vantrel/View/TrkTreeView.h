#pragma once
// The tree pane of the track document: "root", a "Segment i" item per segment and its "Trace",
// "Surface" and "Wall" items (TrkTreeRows), each sending its code (TrkHint); on a track of more
// segments than codes name, the notice bar says how many are listed.
#include "Vantrel/View/HintTreeView.h"

class CTrkTreeView : public CHintTreeView
{
protected:
    TrkTreeItem Root() override;
    void AddChildren(int code, std::vector<TrkTreeItem>& items) override;
    int ParentCode(int code) const override;
    std::string Notice() override;

    wxDECLARE_DYNAMIC_CLASS(CTrkTreeView);
};
