#pragma once
// The settled rule's clock (Util/Settled.h) a minute ahead of the system's while one lives: the
// files a test wrote count as settled, as files nobody wrote for a while do, so that a test of
// what is kept while a file is unchanged sees it kept. The test's own changes show as the stamps
// the system gives them.
#include "Util/ClockHook.h"
#include "Util/Settled.h"

namespace VelmoTest
{
class SettledClock : public Velmo::Util::ClockHook
{
public:
    SettledClock() : ClockHook(Velmo::Util::ClockNow() + Velmo::S64(60) * 1000000000) {}
};
} // namespace VelmoTest
