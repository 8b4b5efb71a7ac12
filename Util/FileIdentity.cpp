/*
 * Builds a file's identity from stat and compares two identities. The path overloads read the
 * clock, then stat, then hand both to the stat overload, which fills the fields and judges whether
 * the change time is settled. A failed stat leaves the identity of nothing.
 */
#include "Util/FileIdentity.h"

#include <cerrno>
#include <sys/stat.h>

#include "Util/ClockHook.h"
#include "Util/Settled.h"

namespace Velmo::Util
{
FileIdentity FileIdentity::Of(const std::string& path)
{
    int error;
    return Of(path, error);
}

FileIdentity FileIdentity::Of(const std::string& path, int& error)
{
    error = 0;
    FileIdentity identity;
    // Read before stat, so the settled judgment uses a time no later than the look at the file.
    const S64 clock = ClockNow();
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0)
    {
        error = path.empty() ? ENOENT : errno;
        return identity;
    }
    return Of(info, clock);
}

FileIdentity FileIdentity::Of(const struct stat& info, S64 clock)
{
    FileIdentity identity;
    // tv_sec 2 and tv_nsec 5 give 2000000005.
    auto nanoseconds = [](const timespec& time) { return S64(time.tv_sec) * 1000000000 + time.tv_nsec; };
    identity.m_exists = true;
    identity.m_folder = S_ISDIR(info.st_mode);
    identity.m_device = U64(info.st_dev);
    identity.m_inode = U64(info.st_ino);
    identity.m_size = U64(info.st_size);
    identity.m_modified = nanoseconds(info.st_mtim);
    identity.m_changed = nanoseconds(info.st_ctim);
    S64 held;
    // An installed hook that holds a stamp replaces both times with it.
    if (const ClockHook* hook = ClockHook::Current(); hook != nullptr && hook->HoldsStamps(held))
        identity.m_modified = identity.m_changed = held;
    identity.m_settled = Util::IsSettled(identity.m_changed, clock);
    return identity;
}

FileIdentity::Since FileIdentity::Compare(const FileIdentity& later) const
{
    if (!HasSameStamps(later))
        return Since::Changed;
    return m_settled ? Since::Unchanged : Since::Unsure;
}
} // namespace Velmo::Util
