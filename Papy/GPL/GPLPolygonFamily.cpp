/*
 * Implements the polygon record variants as one template, where Variant, chosen by Index, says
 * whether the record is textured, Gouraud-shaded or Phong-shaded and gives its type word. The
 * reading constructor decodes the header and then the per-corner lists, each stored whole one
 * after another. The building constructor takes the lists from the caller, and Write emits them in
 * the same order the reader expects. A coloured record keeps a colour, while an uncoloured one
 * keeps a colour-map index taken from the top byte of the colour word. Accessors for lists a
 * variant lacks fall back to ThreeDObjectPolygon.
 */
#include "Papy/GPL/GPLPolygonFamily.h"

#include "Papy/GPL/GPLRecord.h"
#include "Util/Exception.h"

namespace Velmo::Papy
{
template <int Index>
GPLPolygonFamily<Index>::GPLPolygonFamily(GPLTdoFile& file, int id, bool coloured, Util::RecordReader& reader)
    : GPLNode(file, id, U32(id)), m_coloured(coloured)
{
    U32 header[3];
    // A textured header is a zero word, the colour word and the count; other variants have only
    // the colour word and the count.
    const unsigned headerWords = Variant.Textured ? 3 : 2;
    reader.ReadArray(header, headerWords);
    if (Variant.Textured && header[0] != 0)
        throw Util::XFileFormat(reader.GetName(), Variant.FirstWordMessage);
    // Counting from the end puts colour and count at header[1] and header[2] when textured, and at
    // header[0] and header[1] otherwise.
    const U32 colourWord = header[headerWords - 2];
    const U32 count = header[headerWords - 1];
    if (m_coloured)
        m_colour = GPLRecord::WordToColour(colourWord);
    else
        m_colourMapIndex = U8(colourWord >> 24);

    // The record carries no length: the count is checked against the bytes that remain
    // before any list is reserved.
    const U32 cornerSize = 4 + (Variant.Gouraud ? 4 : 0) + (Variant.Phong ? 4 : 0) + (Variant.Textured ? 8 : 0);
    // For example, a textured, Gouraud and Phong corner is 8 + 4 + 4 + 4 = 20 bytes, so a count of
    // 3 needs 60 bytes left. A plain corner is only its 4-byte vertex id.
    reader.CheckCount(count, cornerSize);

    if (Variant.Textured)
    {
        m_textureVertices.reserve(count);
        for (U32 i = 0; i < count; ++i)
        {
            // u is read into a variable first because the order in which function arguments are
            // evaluated is unspecified, so reading both inside the call could swap u and v.
            F32 u = reader.ReadF32();
            m_textureVertices.emplace_back(u, reader.ReadF32());
        }
    }
    m_vertexIds.resize(count);
    reader.ReadArray(m_vertexIds.data(), count);
    if (Variant.Gouraud)
    {
        m_shades.reserve(count);
        for (U32 i = 0; i < count; ++i)
            m_shades.push_back(GPLRecord::WordToColour(reader.ReadU32()));
    }
    if (Variant.Phong)
    {
        m_normalIds.resize(count);
        reader.ReadArray(m_normalIds.data(), count);
    }
}

// A built polygon is always coloured. Only the lists this variant has must match the vertex count;
// lists the variant lacks are ignored.
template <int Index>
GPLPolygonFamily<Index>::GPLPolygonFamily(GPLTdoFile& file, int id, const std::vector<U32>& vertexIds,
                                          const Colour& colour, const std::vector<Colour>& vertexColours,
                                          const std::vector<TextureVertex>& textureVertices,
                                          const std::vector<U32>& normalIds)
    : GPLNode(file, id, 0), m_coloured(true), m_colour(colour), m_vertexIds(vertexIds)
{
    const std::size_t count = m_vertexIds.size();
    if (Variant.Textured)
    {
        VELMO_ASSERT(textureVertices.size() == count);
        m_textureVertices = textureVertices;
    }
    if (Variant.Phong)
    {
        VELMO_ASSERT(normalIds.size() == count);
        m_normalIds = normalIds;
    }
    if (Variant.Gouraud)
    {
        VELMO_ASSERT(vertexColours.size() == count);
        // A shade is the vertex colour relative to the polygon colour, capped at 1, so that
        // shade times polygon colour gives the vertex colour back.
        auto relative = [](float vertex, float polygon) -> float {
            // A zero polygon channel gives shade 0 rather than a division by zero. For example,
            // vertex 0.3 over polygon 0.6 gives 0.5, while 0.9 over 0.6 is capped to 1, so a
            // vertex brighter than the polygon cannot be recovered.
            if (polygon == 0.0f)
                return 0.0f;
            float s = vertex / polygon;
            return s > 1.0f ? 1.0f : s;
        };
        m_shades.reserve(count);
        for (const Colour& v : vertexColours)
            m_shades.emplace_back(relative(v.GetRed(), colour.GetRed()), relative(v.GetGreen(), colour.GetGreen()),
                                  relative(v.GetBlue(), colour.GetBlue()), relative(v.GetAlpha(), colour.GetAlpha()));
    }
}

template <int Index>
std::string GPLPolygonFamily<Index>::GetType() const
{
    // The type word in decimal, with "-8" appended for a coloured record.
    return std::to_string(Variant.TypeWord) + (m_coloured ? "-8" : "");
}

template <int Index>
void GPLPolygonFamily<Index>::Write(Util::BinaryStream& stream, U32 offset)
{
    SetFileOffset(offset);
    const std::size_t count = m_vertexIds.size();
    // The size covers the largest layout: four header words and a 20-byte corner per vertex.
    GPLRecord::Writer record(16 + 20 * count);
    record.U32(Variant.TypeWord | (m_coloured ? ColouredBit : 0));
    if (Variant.Textured)
        record.U32(0);
    // An uncoloured record shifts its index back into the top byte, the reverse of the reader.
    record.U32(m_coloured ? GPLRecord::ColourToWord(m_colour) : U32(m_colourMapIndex) << 24);
    record.U32(U32(count));
    // Every list is written with the vertex count, so lists of another length cannot make a
    // record that misstates its own size: missing entries are written as zeros.
    if (Variant.Textured)
        for (std::size_t i = 0; i < count; ++i)
        {
            TextureVertex t = i < m_textureVertices.size() ? m_textureVertices[i] : TextureVertex();
            record.F32(float(t.GetU())).F32(float(t.GetV()));
        }
    for (U32 id : m_vertexIds)
        record.U32(id);
    if (Variant.Gouraud)
        for (std::size_t i = 0; i < count; ++i)
            record.U32(i < m_shades.size() ? GPLRecord::ColourToWord(m_shades[i]) : 0);
    if (Variant.Phong)
        for (std::size_t i = 0; i < count; ++i)
            record.U32(i < m_normalIds.size() ? m_normalIds[i] : 0);
    record.WriteTo(stream);
}

template <int Index>
int GPLPolygonFamily<Index>::GetVertexCount() const
{
    return int(m_vertexIds.size());
}

template <int Index>
Vertex GPLPolygonFamily<Index>::GetVertex(int i) const
{
    // i must be below GetVertexCount(); nothing here checks it, unlike the bounding box.
    return m_file->GetVertex(m_vertexIds[i]);
}

template <int Index>
int GPLPolygonFamily<Index>::GetVertexId(int i) const
{
    return int(m_vertexIds[i]);
}

template <int Index>
void GPLPolygonFamily<Index>::SetVertexId(int i, int id)
{
    m_vertexIds[i] = U32(id);
}

template <int Index>
bool GPLPolygonFamily<Index>::HasColour() const
{
    return m_coloured;
}

template <int Index>
Colour GPLPolygonFamily<Index>::GetColour() const
{
    // GetColour must only be called when HasColour() is true; otherwise it raises an assertion
    // failure.
    if (!m_coloured)
        Util::ThrowAssertion("HasColour()", Variant.Unit, HasColourLine);
    return m_colour;
}

template <int Index>
bool GPLPolygonFamily<Index>::HasColourMapIndex() const
{
    return !m_coloured;
}

template <int Index>
int GPLPolygonFamily<Index>::GetColourMapIndex() const
{
    if (m_coloured)
        Util::ThrowAssertion("HasColourMapIndex()", Variant.Unit, HasColourMapIndexLine);
    return m_colourMapIndex;
}

template <int Index>
bool GPLPolygonFamily<Index>::HasShades() const
{
    return Variant.Gouraud;
}

template <int Index>
Colour GPLPolygonFamily<Index>::GetShade(int i) const
{
    if (!Variant.Gouraud)
        return ThreeDObjectPolygon::GetShade(i);
    return m_shades[i];
}

template <int Index>
void GPLPolygonFamily<Index>::SetShade(int i, const Colour& colour)
{
    if (!Variant.Gouraud)
        return ThreeDObjectPolygon::SetShade(i, colour);
    m_shades[i] = colour;
}

template <int Index>
bool GPLPolygonFamily<Index>::HasNormals() const
{
    return Variant.Phong;
}

template <int Index>
Normal GPLPolygonFamily<Index>::GetNormal(int i) const
{
    if (!Variant.Phong)
        return ThreeDObjectPolygon::GetNormal(i);
    return m_file->GetNormal(m_normalIds[i]);
}

template <int Index>
int GPLPolygonFamily<Index>::GetNormalId(int i) const
{
    if (!Variant.Phong)
        return ThreeDObjectPolygon::GetNormalId(i);
    return int(m_normalIds[i]);
}

template <int Index>
void GPLPolygonFamily<Index>::SetNormalId(int i, int id)
{
    if (!Variant.Phong)
        return ThreeDObjectPolygon::SetNormalId(i, id);
    m_normalIds[i] = U32(id);
}

template <int Index>
bool GPLPolygonFamily<Index>::HasTextureVertices() const
{
    return Variant.Textured;
}

template <int Index>
TextureVertex GPLPolygonFamily<Index>::GetTextureVertex(int i) const
{
    if (!Variant.Textured)
        return ThreeDObjectPolygon::GetTextureVertex(i);
    return m_textureVertices[i];
}

// The member definitions live in this file, so only these eight Index values can be used from
// other files.
template class GPLPolygonFamily<0>;
template class GPLPolygonFamily<1>;
template class GPLPolygonFamily<2>;
template class GPLPolygonFamily<3>;
template class GPLPolygonFamily<4>;
template class GPLPolygonFamily<5>;
template class GPLPolygonFamily<6>;
template class GPLPolygonFamily<7>;
} // namespace Velmo::Papy
