#pragma once
// The window of a replay document: the tree (200 logical units at the usual size), the list
// (340) and the plan with the car's path (the rest) side by side.
#include "Vantrel/Frame/SplitterFrame.h"

class CRpySplitterFrame : public CSplitterFrame
{
public:
    CRpySplitterFrame();

    wxDECLARE_DYNAMIC_CLASS(CRpySplitterFrame);
};
