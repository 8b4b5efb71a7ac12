#pragma once
// The one rule that tells when a file's or folder's identity (FileIdentity) can be trusted to
// show its next change: what was read from a file, or found in a folder, may be kept while the
// file or folder keeps an identity that was settled when it was taken (FileIdentity::Compare,
// which every comparison of identities goes through).
//
// The rule looks at the change time, the one time the system stamps itself on every change
// (an entry added, removed or renamed, the bytes written, the times set by a program): the
// modification time can be set to anything (a copying tool, an unpacked archive, a touch with a
// date), so it says nothing about when the last change was. The system stamps with a clock that
// moves in steps (a few milliseconds; two seconds on FAT, whose times have no fraction of a
// second): a change made within a step of the last one may carry the very same time. So a
// stamp is settled when it lies more than a step behind the clock, and also when it lies more
// than a step ahead of it (a clock set back, a file system whose clock runs ahead): a change
// made now is stamped with now, which cannot repeat it.
#include "Util/Types.h"

namespace Velmo::Util
{
// Whether a change time (nanoseconds since 1970) is settled at the time now (likewise).
bool IsSettled(S64 changed, S64 now);

// The real-time clock now, nanoseconds since 1970 (a test's, while it sets one: ClockHook).
S64 ClockNow();
} // namespace Velmo::Util
