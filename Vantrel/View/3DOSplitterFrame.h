#pragma once
// The window of a 3D-object document: the node tree (192 logical units wide at the usual size),
// the field list (400: wide enough for its labels and the start of its values) and the 3D view
// side by side (the 3D view takes what is left; see CSplitterFrame for smaller windows).
#include "Vantrel/Frame/SplitterFrame.h"

class C3DOSplitterFrame : public CSplitterFrame
{
public:
    C3DOSplitterFrame();

    static constexpr int PaneWidth = 192;
    static constexpr int FieldPaneWidth = 400;

    wxDECLARE_DYNAMIC_CLASS(C3DOSplitterFrame);
};
