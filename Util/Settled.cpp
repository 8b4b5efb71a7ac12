#include "Util/Settled.h"

#include <ctime>

#include "Util/ClockHook.h"

namespace Velmo::Util
{
bool IsSettled(S64 changed, S64 now)
{
    constexpr S64 second = 1000000000;
    // A stamp with a fraction of a second comes from a fine clock; one without, from FAT's.
    const S64 step = changed % second != 0 ? S64(100) * 1000000 : 2 * second;
    return changed < now - step || changed > now + step;
}

S64 ClockNow()
{
    if (const ClockHook* hook = ClockHook::Current())
        return hook->GetNow();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return S64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
} // namespace Velmo::Util
