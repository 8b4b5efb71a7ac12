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
// The 64-bit FNV-1a digest of the file's bytes; none when it cannot be read.
std::optional<U64> Digest(const std::string& path)
{
    try
    {
        std::unique_ptr<BinaryFile> file(BinaryFile::OpenRead(path));
        U64 digest = 0xcbf29ce484222325;
        std::vector<U8> block(U32(1) << 16);
        for (U64 left = file->Size(); left != 0;)
        {
            const U32 count = U32(std::min<U64>(left, block.size()));
            file->Read(count, block.data());
            for (U32 i = 0; i < count; ++i)
                digest = (digest ^ block[i]) * 0x100000001b3;
            left -= count;
        }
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
    KnownFile known;
    known.m_identity = FileIdentity::Of(path);
    if (known.m_identity.Exists() && !known.m_identity.IsSettled())
        known.m_digest = Digest(path);
    return known;
}

bool KnownFile::IsUnchanged(const std::string& path) const
{
    switch (m_identity.Compare(FileIdentity::Of(path)))
    {
    case FileIdentity::Since::Unchanged:
        return true;
    case FileIdentity::Since::Unsure:
        return m_digest.has_value() && Digest(path) == m_digest;
    case FileIdentity::Since::Changed:
        break;
    }
    return false;
}
} // namespace Velmo::Util
