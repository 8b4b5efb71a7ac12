#pragma once
// The settled rule's clock (Util/Settled.h) a minute ahead of the system's while one lives: the
// files a test wrote count as settled, so that what is kept while a file is unchanged is kept.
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
