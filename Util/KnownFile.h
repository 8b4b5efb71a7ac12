#pragma once
// A file as a document last read or wrote it, so that a later save can tell whether another
// program wrote it since: its identity (FileIdentity), and, when that identity was not settled
// when taken (a later change could keep it), a digest of its bytes read just after it. Where
// the identity cannot tell, the bytes do: the file counts as unchanged when its identity is
// unchanged, or when its identity is unsure and its bytes are the same. A file whose bytes
// could not be read for the digest counts as changed.
//
// Taken before the document reads the file, so that a change after the digest, read by the
// document or not, counts as a change.
#include <optional>
#include <string>

#include "Util/FileIdentity.h"

namespace Velmo::Util
{
class BinaryStream;

class KnownFile
{
public:
    // Nothing known.
    KnownFile() = default;

    // The file path names now (following links).
    static KnownFile Of(const std::string& path);
    // The file a stream opened on it holds, of the identity taken when it was opened: its bytes
    // are read through the stream (which is left at its start) when that identity is unsure.
    static KnownFile Of(const FileIdentity& identity, BinaryStream& bytes);

    const FileIdentity& GetIdentity() const { return m_identity; }

    // Whether the file path names now is the one known, as it was (see above).
    bool IsUnchanged(const std::string& path) const;
    // Whether a stream opened on the file later, which then knew it as `later`, holds the one
    // known, as it was; its bytes are read (and it is left at its start) when neither the
    // identities nor a digest of later's tell.
    bool IsUnchanged(const KnownFile& later, BinaryStream& bytes) const;

private:
    FileIdentity m_identity;
    std::optional<U64> m_digest; // of the bytes, when the identity was unsure
};
} // namespace Velmo::Util
