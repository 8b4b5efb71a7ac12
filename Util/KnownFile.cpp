/*
 * Records a file's identity, with an FNV-1a digest of its bytes when that identity is not settled,
 * and later judges whether the file is unchanged. The path overloads open the file through
 * BinaryFile and take its record from it. When opening or reading throws, they fall back on the
 * identity alone, with no digest.
 */
#include "Util/KnownFile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Util/BinaryFile.h"
#include "Util/Exception.h"

namespace Velmo::Util
{
namespace
{
// The 64-bit FNV-1a digest of a stream's bytes, read from its start (where it is left); none
// when they cannot be read.
std::optional<U64> Digest(BinaryStream& bytes)
{
    // Seeks to 0 before and after, so the caller's position does not matter and the stream is left
    // at its start; reads in 64 KiB blocks, and an empty stream gives the starting value.
    try
    {
        bytes.Seek(0);
        U64 digest = 0xcbf29ce484222325;
        std::vector<U8> block(U32(1) << 16);
        for (U64 left = bytes.Size(); left != 0;)
        {
            const U32 count = U32(std::min<U64>(left, block.size()));
            bytes.Read(count, block.data());
            for (U32 i = 0; i < count; ++i)
                digest = (digest ^ block[i]) * 0x100000001b3;
            left -= count;
        }
        bytes.Seek(0);
        return digest;
    }
    catch (const Exception&)
    {
        return std::nullopt;
    }
}
} // namespace

KnownFile KnownFile::Of(const std::string& path)
{
    try
    {
        std::unique_ptr<BinaryFile> file(BinaryFile::OpenRead(path));
        return file->GetKnown();
    }
    catch (const Exception&)
    {
        // Nothing there, or bytes that cannot be read: an unsure identity counts as changed.
        KnownFile known;
        // Without a digest, an unsettled identity later compares Unsure and is judged changed.
        known.m_identity = FileIdentity::Of(path);
        return known;
    }
}

KnownFile KnownFile::Of(const FileIdentity& identity, BinaryStream& bytes)
{
    KnownFile known;
    known.m_identity = identity;
    if (identity.Exists() && !identity.IsSettled())
        known.m_digest = Digest(bytes);
    return known;
}

bool KnownFile::IsUnchanged(const KnownFile& later, BinaryStream& bytes) const
{
    switch (m_identity.Compare(later.m_identity))
    {
    case FileIdentity::Since::Unchanged:
        return true;
    case FileIdentity::Since::Unsure:
        // Uses later's digest when it has one, else hashes the stream; a failed digest is empty
        // and never equals.
        return m_digest.has_value() && (later.m_digest.has_value() ? later.m_digest : Digest(bytes)) == m_digest;
    case FileIdentity::Since::Changed:
        break;
    }
    return false;
}

bool KnownFile::IsUnchanged(const std::string& path) const
{
    try
    {
        std::unique_ptr<BinaryFile> file(BinaryFile::OpenRead(path));
        return IsUnchanged(file->GetKnown(), *file);
    }
    catch (const Exception&)
    {
        return m_identity.IsUnchanged(FileIdentity::Of(path));
    }
}
} // namespace Velmo::Util
