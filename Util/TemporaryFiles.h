#pragma once
// The temporary files of saves under way, by path, for a handler of a signal that ends the
// process (SIGTERM, SIGINT, SIGHUP: AbortHandlerScope) to remove: a save cut short that way
// keeps the original and leaves nothing of its own in the folder. The paths live in static
// slots; removing them allocates nothing and is safe inside a signal handler.
#include <string>

namespace Velmo::Util
{
class TemporaryFiles
{
public:
    // Records a temporary file's path; the slot to forget it by, or -1 when every slot is taken
    // or the path is too long (the file is then not removed by a signal).
    static int Register(const std::string& path) noexcept;
    // Forgets a slot (the file has been renamed into place or removed); -1 does nothing.
    static void Forget(int slot) noexcept;
    // Removes every recorded file; async-signal-safe.
    static void RemoveAll() noexcept;

    static constexpr int SlotCount = 16;
};
} // namespace Velmo::Util
