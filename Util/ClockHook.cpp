/*
 * Keeps the live hooks as a stack linked through each hook's outer pointer, with the innermost
 * held in one static.
 */
#include "Util/ClockHook.h"

namespace Velmo::Util
{
namespace
{
ClockHook*& Innermost()
{
    static ClockHook* innermost = nullptr;
    return innermost;
}
} // namespace

ClockHook::ClockHook(S64 now) : m_now(now), m_outer(Innermost())
{
    Innermost() = this;
}

ClockHook::~ClockHook()
{
    // Hooks must end in reverse order of their making.
    Innermost() = m_outer;
}

const ClockHook* ClockHook::Current()
{
    return Innermost();
}
} // namespace Velmo::Util
