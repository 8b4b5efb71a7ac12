/*
 * Reads and writes the texture coordinates record. The constructor reads the fixed words and the
 * vertex count V. It then reads the u and v arrays (or two zero size words), then 22 channel size
 * words. It packs the values of each present channel end to end into m_channelValues and records
 * the channel's number in m_channels. Write rebuilds the same layout by walking channels 0 to 21
 * alongside the ascending m_channels list, writing a zero size word for each absent channel.
 */
#include "Papy/N4/N4TextureCoords.h"

#include "Util/Exception.h"

namespace Velmo::Papy
{
const N4ArchiverTextureCoords g_N4ArchiverTextureCoords;

N4TextureCoords::N4TextureCoords(N4TdoFile& file, N4Archiver& archive, int id, U64 position)
    : N4Node(file, id, position)
{
    archive.Expect(1, "N4 ptf TextureCoords reserved0 not 1");
    archive.Expect(0, "N4 ptf TextureCoords reserved1 not 0");
    archive.Expect(1, "N4 ptf TextureCoords reserved2 not 1");
    m_vertexCount = archive.ReadS32();
    archive.Expect(3, "N4 ptf TextureCoords reserved3 not 3");
    // A negative count can match no size word but 0.
    const U64 arrayBytes = m_vertexCount > 0 ? U64(m_vertexCount) * sizeof(F64) : 0;
    // For example, V = 4 gives arrayBytes 32 and count 4.
    const U64 count = m_vertexCount > 0 ? U64(m_vertexCount) : 0;

    U32 size = archive.ReadU32();
    VELMO_ASSERT_TEXT(size == 0 || size == arrayBytes, "array_size == 0 || array_size == VertexCount * sizeof(F64)");
    // Only the first size word decides whether texture vertices exist. The second size word must
    // then agree with it.
    const bool hasTextureVertices = size != 0;
    if (hasTextureVertices)
    {
        std::vector<F64> u = archive.ReadF64Vector(count);
        size = archive.ReadU32();
        VELMO_ASSERT_TEXT(size == arrayBytes,
                          "array_size == has_texture_vertices * VertexCount * sizeof(F64)");
        std::vector<F64> v = archive.ReadF64Vector(count);
        m_textureVertices.reserve(count);
        // Each u value is paired with the v value at the same index to form one texture vertex.
        for (U64 i = 0; i < count; ++i)
            m_textureVertices.emplace_back(u[i], v[i]);
    }
    else
    {
        size = archive.ReadU32();
        VELMO_ASSERT_TEXT(size == 0, "array_size == has_texture_vertices * VertexCount * sizeof(F64)");
    }

    for (int channel = 0; channel < ChannelCount; ++channel)
    {
        size = archive.ReadU32();
        if (size == 0)
            continue;
        VELMO_ASSERT_TEXT(size == arrayBytes, "array_size == VertexCount * sizeof(F64)");
        // The count is checked against the bytes left before the buffer grows.
        archive.Require(count, sizeof(F64));
        // Values are appended at the current end of the list. For example, with V = 4 and channels
        // 2 and 5 present, floats 0 to 3 belong to channel 2, floats 4 to 7 to channel 5, and
        // m_channels is {2, 5}.
        std::size_t at = m_channelValues.size();
        m_channelValues.resize(at + count);
        archive.ReadF64s(count, m_channelValues.data() + at);
        m_channels.push_back(channel);
    }
}

int N4TextureCoords::GetInteger(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_channels.size()));
    return m_channels[i];
}

double N4TextureCoords::GetFloat(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_channelValues.size()));
    return m_channelValues[i];
}

TextureVertex N4TextureCoords::GetTextureVertex(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_textureVertices.size()));
    return m_textureVertices[i];
}

void N4TextureCoords::Write(Util::BinaryStream&, U32)
{
    N4Archiver& archive = Archive();
    if (!archive.BeginObject(*this, g_N4ArchiverTextureCoords, m_fileOffset))
        return;
    archive.WriteS32(1);
    archive.WriteS32(0);
    archive.WriteS32(1);
    archive.WriteS32(m_vertexCount);
    archive.WriteS32(3);
    // With no texture vertices this is 0, so both size words are written as 0 with no doubles
    // after them.
    const U32 textureBytes = U32(m_textureVertices.size() * sizeof(F64));
    archive.WriteU32(textureBytes);
    for (const TextureVertex& t : m_textureVertices)
        archive.WriteF64(t.GetU());
    archive.WriteU32(textureBytes);
    for (const TextureVertex& t : m_textureVertices)
        archive.WriteF64(t.GetV());

    const U64 perChannel = m_vertexCount > 0 ? U64(m_vertexCount) : 0;
    std::size_t next = 0;
    for (int channel = 0; channel < ChannelCount; ++channel)
    {
        // next indexes m_channels, which is ascending, so only its next entry can match the
        // current channel.
        if (next < m_channels.size() && m_channels[next] == channel)
        {
            archive.WriteU32(U32(perChannel * sizeof(F64)));
            // The present channel numbered next starts at next x V. For example, with V = 4 the
            // second present channel starts at float 4.
            archive.WriteF64s(m_channelValues.data() + next * perChannel, perChannel);
            ++next;
        }
        else
            archive.WriteU32(0);
    }
}
} // namespace Velmo::Papy
