#pragma once
// What tells one state of a file on disk from another: the device and inode of the file a path
// names (through links), its size, and its modification and change times to the nanosecond. A
// file written again, replaced by another (renamed onto, deleted and made anew), or given back
// its old modification time by a copying tool has another identity; a file merely read or
// opened keeps its own. The change time is the system's: it also moves when only the file's
// metadata changes (its permissions or owner changed, a hard link to it made or removed
// elsewhere), so such a file has another identity too, though its bytes are the same. That is
// the safe side: the change time is what tells a rewrite in place that kept the size and the
// modification time.
//
// Caches of objects read from files keep the identity of the file each object was read from
// and read the file again unless it is unchanged (Compare, below); a document can compare the
// identity of its file when it was opened with the file's identity now before it writes over it
// (a file only given other permissions or another link then asks too). What is derived from files
// keeps their identities (DerivedFrom). A folder's identity changes when an entry is added,
// removed or renamed in it.
//
// Two changes within one step of the file system's clock (a few milliseconds; a second or two
// where stamps have no fraction) that leave the size as it was may leave the identity as it was
// too. So an identity records whether its change time was settled (Util/Settled.h) at the
// clock read before the file was looked at, and identities are compared only through Compare:
// a later identity equal to an earlier one says "unchanged" only when the earlier one was
// settled; when it was not, the answer is "unsure", and whoever kept something read from the
// file reads it again (or compares its bytes), taking a new identity, until one is taken
// settled. A file is read again only while its last change is within a step of the clock.
#include <string>

#include "Util/Types.h"

struct stat;

namespace Velmo::Util
{
class FileIdentity
{
public:
    // The identity of nothing: no file was there (or it could not be looked at).
    FileIdentity() = default;

    // The identity of what path names now, following links; the identity of nothing (with the
    // system's error code in error, when given) when the system cannot look at it.
    static FileIdentity Of(const std::string& path);
    static FileIdentity Of(const std::string& path, int& error);
    // The identity of what a successful stat described, with the clock (ClockNow) read before
    // the stat.
    static FileIdentity Of(const struct stat& info, S64 clock);

    // Whether a file was there when the identity was taken.
    bool Exists() const { return m_exists; }
    // Whether it was a folder.
    bool IsFolder() const { return m_folder; }
    U64 GetSize() const { return m_size; }
    // The modification time, nanoseconds since 1970.
    S64 GetModified() const { return m_modified; }
    // The change time (of the bytes or of the metadata), nanoseconds since 1970.
    S64 GetChanged() const { return m_changed; }

    // Whether the change time was settled when the identity was taken: only then does an equal
    // identity later show that nothing changed. The identity of nothing is settled.
    bool IsSettled() const { return m_settled; }

    // What a later identity of the same path says of the file since this one was taken.
    enum class Since
    {
        Changed,   // another identity: another file, or the file changed
        Unchanged, // the same identity, and this one was settled
        Unsure,    // the same identity, but this one was not settled: a change may have kept it
    };
    Since Compare(const FileIdentity& later) const;
    // Whether Compare says Unchanged: what was read from the file under this identity may be
    // kept.
    bool IsUnchanged(const FileIdentity& later) const { return Compare(later) == Since::Unchanged; }

    // Whether both name the same file or folder (device and inode), or both nothing, whatever
    // its size and times.
    bool IsSameFile(const FileIdentity& other) const
    {
        return m_exists == other.m_exists && m_folder == other.m_folder && m_device == other.m_device &&
               m_inode == other.m_inode;
    }

private:
    // Two identities of nothing are equal; an identity of nothing equals no file's. Whether
    // they were settled aside.
    bool HasSameStamps(const FileIdentity& other) const
    {
        return IsSameFile(other) && m_size == other.m_size && m_modified == other.m_modified &&
               m_changed == other.m_changed;
    }

    bool m_exists = false;
    bool m_folder = false;
    U64 m_device = 0;
    U64 m_inode = 0;
    U64 m_size = 0;
    S64 m_modified = 0;
    S64 m_changed = 0;
    bool m_settled = true;
};
} // namespace Velmo::Util
