/*
 * Holds the per-vertex arrays that both N4 vertex lists share. Read pulls them through an
 * N4VertexArrays reader in record order, and the Layout supplies the text for each reserved word
 * and channel size check. Write emits the same order through N4VertexArrays' static writers. Both
 * channel reads append to one integer list and one value list. Write carries a single cursor,
 * next, across its two channel writes.
 */
#include "Papy/N4/N4VertexData.h"

#include "Papy/N4/N4VertexArrays.h"
#include "Util/Exception.h"

namespace Velmo::Papy
{
// Normals must match the vertices one for one. Each texture set must be either empty or the same
// length as the vertices.
N4VertexData::N4VertexData(const std::vector<Vertex>& vertices, const std::vector<Normal>& normals,
                           const std::vector<TextureVertex>& textureVertices,
                           const std::vector<TextureVertex>& specularTextureVertices)
    : m_vertices(vertices), m_normals(normals), m_textureVertices(textureVertices),
      m_specularTextureVertices(specularTextureVertices)
{
    VELMO_ASSERT(m_normals.size() == m_vertices.size());
    VELMO_ASSERT(m_textureVertices.empty() || m_textureVertices.size() == m_vertices.size());
    VELMO_ASSERT(m_specularTextureVertices.empty() || m_specularTextureVertices.size() == m_vertices.size());
}

void N4VertexData::Read(N4Archiver& archive, U32 n, const Layout& layout)
{
    // The reader is sized by n, and every array size word is compared with its GetArraySize.
    N4VertexArrays arrays(archive, n);
    auto checkSize = [&](U32 size) {
        VELMO_ASSERT_TEXT(size == arrays.GetArraySize(), "array_size == vertex_count * sizeof(F64)");
    };
    auto checkChannel = [&](U32 size) { VELMO_ASSERT_TEXT(size == arrays.GetArraySize(), layout.channelSize); };
    // The second array word of each texture set must be 0.
    auto checkSecondEmpty = [](U32 size) { VELMO_ASSERT_TEXT(size == 0, "array_size ==0"); };
    arrays.ReadXyz(checkSize, m_vertices.Items());
    archive.Expect(0, layout.afterPoints);
    arrays.ReadXyz(checkSize, m_normals.Items());
    // Only a list whose layout names extraZero reads this extra reserved word.
    if (layout.extraZero != nullptr)
        archive.Expect(0, layout.extraZero);
    archive.Expect(3, layout.three);
    arrays.ReadUv(checkSize, checkSecondEmpty, m_textureVertices.Items());
    // Both ReadChannels calls append to the same m_channels and m_channelValues, so the second
    // call's entries follow the first call's.
    arrays.ReadChannels(checkChannel, 0, 18, m_channels.Items(), m_channelValues.Items());
    arrays.ReadUv(checkSize, checkSecondEmpty, m_specularTextureVertices.Items());
    arrays.ReadChannels(checkChannel, 20, 22, m_channels.Items(), m_channelValues.Items());
}

void N4VertexData::Write(N4Archiver& archive, const Layout& layout) const
{
    // The vertex count is taken from the points and passed to both channel writes.
    U32 n = U32(m_vertices.size());
    N4VertexArrays::WriteXyz(archive, m_vertices.Items());
    archive.WriteS32(0);
    N4VertexArrays::WriteXyz(archive, m_normals.Items());
    if (layout.extraZero != nullptr)
        archive.WriteS32(0);
    archive.WriteS32(3);
    N4VertexArrays::WriteUv(archive, m_textureVertices.Items());
    // next starts at 0 and is handed to both WriteChannels calls, matching the single pair of
    // lists the two reads filled.
    size_t next = 0;
    N4VertexArrays::WriteChannels(archive, n, 0, 18, m_channels.Items(), m_channelValues.Items(), next);
    N4VertexArrays::WriteUv(archive, m_specularTextureVertices.Items());
    N4VertexArrays::WriteChannels(archive, n, 20, 22, m_channels.Items(), m_channelValues.Items(), next);
}

// Indexes the whole channel list, not one vertex's channels.
int N4VertexData::GetInteger(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_channels.size());
    return m_channels[i];
}

double N4VertexData::GetFloat(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_channelValues.size());
    return m_channelValues[i];
}

Vertex N4VertexData::GetVertex(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_vertices.size());
    return m_vertices[i];
}

void N4VertexData::SetVertex(int i, const Vertex& vertex)
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_vertices.size());
    m_vertices[i] = vertex;
}

Normal N4VertexData::GetNormal(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_normals.size());
    return m_normals[i];
}

void N4VertexData::SetNormal(int i, const Normal& normal)
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_normals.size());
    m_normals[i] = normal;
}

TextureVertex N4VertexData::GetTextureVertex(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_textureVertices.size());
    return m_textureVertices[i];
}

void N4VertexData::SetTextureVertex(int i, const TextureVertex& vertex)
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_textureVertices.size());
    m_textureVertices[i] = vertex;
}

TextureVertex N4VertexData::GetSpecularTextureVertex(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_specularTextureVertices.size());
    return m_specularTextureVertices[i];
}

void N4VertexData::SetSpecularTextureVertex(int i, const TextureVertex& vertex)
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_specularTextureVertices.size());
    m_specularTextureVertices[i] = vertex;
}
} // namespace Velmo::Papy
