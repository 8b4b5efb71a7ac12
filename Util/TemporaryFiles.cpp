/*
 * Keeps temporary files' paths in fixed static slots for a signal handler to unlink without
 * allocating: Register copies a path into a free slot and then marks it used, Forget clears the
 * mark, and RemoveAll unlinks each marked path and clears it.
 */
#include "Util/TemporaryFiles.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace Velmo::Util
{
namespace
{
struct Slot
{
    // Set once the path is complete, cleared before it is reused.
    volatile sig_atomic_t used = 0;
    char path[PATH_MAX] = "";
};
Slot g_slots[TemporaryFiles::SlotCount];
} // namespace

int TemporaryFiles::Register(const std::string& path) noexcept
{
    // The path must fit in the slot together with its terminating zero.
    if (path.empty() || path.size() >= sizeof g_slots[0].path)
        return -1;
    for (int i = 0; i < SlotCount; ++i)
        if (!g_slots[i].used)
        {
            std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
            // The fence keeps the path's bytes written before the mark is set, so a signal
            // arriving here never unlinks a half-copied path.
            std::atomic_signal_fence(std::memory_order_seq_cst);
            g_slots[i].used = 1;
            return i;
        }
    return -1;
}

void TemporaryFiles::Forget(int slot) noexcept
{
    if (slot >= 0 && slot < SlotCount)
        g_slots[slot].used = 0;
}

void TemporaryFiles::RemoveAll() noexcept
{
    for (Slot& slot : g_slots)
        if (slot.used)
        {
            unlink(slot.path);
            slot.used = 0;
        }
}
} // namespace Velmo::Util
