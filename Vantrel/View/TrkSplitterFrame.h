#pragma once
// The window of a track document: the tree (200 logical units at the usual size), the list (340)
// and the plan (the rest) side by side.
#include "Vantrel/Frame/SplitterFrame.h"

class CTrkSplitterFrame : public CSplitterFrame
{
public:
    CTrkSplitterFrame();

    wxDECLARE_DYNAMIC_CLASS(CTrkSplitterFrame);
};
