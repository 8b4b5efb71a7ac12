/*
 * Builds the track window from three panes in order: tree (200), list (340) and plan (0).
 */
#include "Vantrel/View/TrkSplitterFrame.h"

#include "Vantrel/View/Trk3DView.h"
#include "Vantrel/View/TrkListView.h"
#include "Vantrel/View/TrkTreeView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTrkSplitterFrame, CSplitterFrame);

CTrkSplitterFrame::CTrkSplitterFrame()
    : CSplitterFrame({Pane::Of<CTrkTreeView>(200), Pane::Of<CTrkListView>(340), Pane::Of<CTrk3DView>(0)})
{
}
