// The sweep's sequences (GuiSweepSequence.h) in a main window of 1150 x 720 pixels on a laptop's
// screen the toolkit scales by 2 (this file's ctest entry sets the scale and the screen,
// tests/Vantrel/GuiKit/tests.cmake): narrow panes under their notices.
#include "GuiSweepSequence.h"

namespace
{
class SequenceScaled : public testing::TestWithParam<std::size_t>
{
};

TEST_P(SequenceScaled, StaysWithinBounds)
{
    ASSERT_EQ(GuiTest::Frame().GetContentScaleFactor(), 2.0);
    GuiSweep::SweepSequence(GuiSweep::Kinds()[GetParam()].Name, GuiSweep::Size::Laptop, GuiSweep::Sanitized ? 12 : 60);
}

INSTANTIATE_TEST_SUITE_P(SweepSequence, SequenceScaled, testing::Range<std::size_t>(0, GuiSweep::Kinds().size()),
                         [](const auto& info) { return GuiSweep::TestName(GuiSweep::Kinds()[info.param].Name); });
} // namespace
