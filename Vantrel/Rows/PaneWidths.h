#pragma once
// The starting widths of a window's panes side by side. Each pane asks for a width, in the
// toolkit's logical units as at scale 1, chosen so that the asked widths together fill a window
// of the usual size. Where the window holds them all, every pane but the last gets its width and
// the last takes the rest; where it does not (a small or scaled screen, where the same screen
// holds fewer logical units), every pane gets the share of the window that its width is of the
// asked widths' sum, as it would at the usual size, and no pane is narrower than the least width
// while the window holds that for each.
#include <vector>

namespace PaneWidths
{
// The widths of the panes (as many as asked) in the available width (the window's, less its
// sashes); empty for no panes. Asked widths under 1 count as 1, an available width under 0 as 0.
std::vector<int> Fit(const std::vector<int>& asked, int available, int least = 0);
} // namespace PaneWidths
