// The panes' widths side by side: exact where the window holds them, each pane's share of the
// asked widths where it does not, never under the least width while the window holds that.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "Vantrel/Rows/PaneWidths.h"

TEST(PaneWidths, FitGivesWidthsOrShares)
{
    const struct
    {
        std::vector<int> asked;
        int available;
        int least;
        std::vector<int> widths;
    } cases[] = {
        // Held: the last takes the rest.
        {{192, 400, 392}, 984, 24, {192, 400, 392}},
        {{192, 400, 392}, 988, 24, {192, 400, 396}},
        {{200, 340, 444}, 1500, 24, {200, 340, 960}},
        // Not held (a scaled screen of 640 units): each keeps its share rounded down, the last the rest.
        {{192, 400, 392}, 627, 24, {122, 254, 251}},
        {{192, 792}, 492, 24, {96, 396}},
        // A narrow window: the least width before the shares, taken from the widest.
        {{900, 60, 24}, 300, 40, {220, 40, 40}},
        {{10, 10, 980}, 100, 24, {24, 24, 52}},
        // Narrower than the least widths together: the least shrinks to an equal share.
        {{192, 400, 392}, 30, 24, {10, 10, 10}},
        // Nothing to share, and asks under 1.
        {{192, 400, 392}, 0, 24, {0, 0, 0}},
        {{192, 400, 392}, -5, 24, {0, 0, 0}},
        {{0, -3, 0}, 9, 0, {1, 1, 7}},
        {{500}, 300, 24, {300}},
        {{}, 300, 24, {}},
    };
    for (const auto& c : cases)
    {
        const std::vector<int> widths = PaneWidths::Fit(c.asked, c.available, c.least);
        EXPECT_EQ(widths, c.widths) << c.available;
        if (!widths.empty())
        {
            EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), std::max(c.available, 0)) << c.available;
        }
    }
}

// The share of each pane on a window narrower than the asked widths is its share of them, to a
// unit, at every width where no share is under the least width.
TEST(PaneWidths, SharesHoldAtEveryWidth)
{
    const std::vector<int> asked = {192, 400, 392};
    for (int available = 130; available < 984; available += 7)
    {
        const std::vector<int> widths = PaneWidths::Fit(asked, available, 24);
        for (std::size_t i = 0; i < asked.size(); ++i)
        {
            EXPECT_NEAR(widths[i], double(asked[i]) * available / 984, 2.0) << available << " pane " << i;
            EXPECT_GE(widths[i], 24) << available << " pane " << i;
        }
    }
}
