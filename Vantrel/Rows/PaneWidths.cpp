#include "Vantrel/Rows/PaneWidths.h"

#include <algorithm>
#include <cstdint>

namespace PaneWidths
{
std::vector<int> Fit(const std::vector<int>& asked, int available, int least)
{
    std::vector<int> widths;
    if (asked.empty())
        return widths;
    available = std::max(available, 0);
    std::int64_t sum = 0;
    for (int width : asked)
        widths.push_back(std::max(width, 1)), sum += widths.back();
    if (sum <= available)
    {
        widths.back() += int(available - sum);
        return widths;
    }
    // Shares of the sum, rounded down; the last pane takes what the rounding left.
    const int count = int(widths.size());
    least = std::clamp(least, 0, available / count);
    int given = 0;
    for (int i = 0; i + 1 < count; ++i)
    {
        widths[std::size_t(i)] = std::max(int(std::int64_t(widths[std::size_t(i)]) * available / sum), least);
        given += widths[std::size_t(i)];
    }
    widths.back() = available - given;
    // A pane raised to the least width took it from the last; give the last its least back
    // from the widest of the others.
    while (widths.back() < least)
    {
        auto widest = std::max_element(widths.begin(), widths.end() - 1);
        const int take = std::min(least - widths.back(), *widest - least);
        if (take <= 0)
            break;
        *widest -= take;
        widths.back() += take;
    }
    return widths;
}
} // namespace PaneWidths
