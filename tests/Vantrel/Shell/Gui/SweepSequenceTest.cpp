// Seeded sequences of keys and commands in every window kind (GuiSweepSequence.h), with the main
// window over the whole screen and at the smallest size it takes: each step within the sweep's
// bounds. Prints the table of the sequences.
#include "GuiSweepSequence.h"

namespace
{
using GuiSweep::Size;

// Long sequences over the whole screen, short ones at the smallest size. The sanitizer build,
// five times as slow, gives each window kind a fifth as many steps over the whole screen: what
// a size changes is the panes' layout, which the optimised build's sequences cover.
constexpr int Steps(Size size)
{
    return (size == Size::Screen ? 200 : 60) / (GuiSweep::Sanitized ? 5 : 1);
}

class Sequence : public testing::TestWithParam<std::tuple<std::size_t, Size>>
{
};

TEST_P(Sequence, StaysWithinBounds)
{
    const auto [kind, size] = GetParam();
    if (size != Size::Screen && GuiSweep::Sanitized)
        GTEST_SKIP() << "the sanitizer build gives its sequences over the whole screen only";
    GuiSweep::SweepSequence(GuiSweep::Kinds()[kind].Name, size, Steps(size));
}

INSTANTIATE_TEST_SUITE_P(SweepSequence, Sequence,
                         testing::Combine(testing::Range<std::size_t>(0, GuiSweep::Kinds().size()),
                                          testing::Values(Size::Screen, Size::Smallest)),
                         [](const auto& info) {
                             return GuiSweep::TestName(GuiSweep::Kinds()[std::get<0>(info.param)].Name) +
                                    (std::get<1>(info.param) == Size::Screen ? "_Screen" : "_Smallest");
                         });
} // namespace
