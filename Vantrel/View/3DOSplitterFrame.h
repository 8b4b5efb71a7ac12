#pragma once
// The window of a 3D-object document: the node tree (192 pixels wide to start with), the field
// list (wide enough for its labels and the start of its values) and the 3D view side by side
// (the 3D view takes what is left).
#include "Vantrel/Frame/SplitterFrame.h"

class C3DOSplitterFrame : public CSplitterFrame
{
public:
    C3DOSplitterFrame();

    static constexpr int PaneWidth = 192;
    static constexpr int FieldPaneWidth = 400;

    wxDECLARE_DYNAMIC_CLASS(C3DOSplitterFrame);
};
