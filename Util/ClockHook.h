#pragma once
// Tests only: the clock of the settled rule (Util/Settled.h) and the stamps of the identities
// taken (Util/FileIdentity.h) as a test sets them, so that a test stands where a file system
// with a coarse clock stands, without one. While a hook lives, ClockNow reads its time; once it
// holds stamps, every identity taken carries them as its modification and change times,
// whatever the file system stamped: a file rewritten in place with its size kept then keeps
// its identity, as one rewritten within a step of a coarse clock does. The innermost hook
// counts. One thread only, as the program is.
#include "Util/Types.h"

namespace Velmo::Util
{
class ClockHook
{
public:
    explicit ClockHook(S64 now);
    ~ClockHook();
    ClockHook(const ClockHook&) = delete;
    ClockHook& operator=(const ClockHook&) = delete;

    void SetNow(S64 now) { m_now = now; }
    // Every identity taken from here on carries stamp as its modification and change times.
    void HoldStamps(S64 stamp)
    {
        m_stamp = stamp;
        m_holds = true;
    }

    // The innermost live hook, or null.
    static const ClockHook* Current();
    S64 GetNow() const { return m_now; }
    // Whether stamps are held, and which.
    bool HoldsStamps(S64& stamp) const
    {
        stamp = m_stamp;
        return m_holds;
    }

private:
    S64 m_now;
    S64 m_stamp = 0;
    bool m_holds = false;
    ClockHook* m_outer;
};
} // namespace Velmo::Util
