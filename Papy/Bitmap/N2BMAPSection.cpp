/*
 * Reads, edits and writes N2 BMAP chunks, whose pixel rows are kept as read in one vector. Read
 * checks the header through the shared ReadHead and TakeHeader, then takes a DATA chunk whose size
 * must be the height times the stride, and reserves its bytes in the memory bound before reading
 * them. Pixels are coded by the shared DecodePixel and EncodePixel through the three N2Formats
 * records, chosen by the format code.
 */
#include "Papy/Bitmap/N2BMAPSection.h"

#include "Papy/Bitmap/BitmapChunks.h"
#include "Papy/Bitmap/PixelCoding.h"
#include "Util/Exception.h"

namespace Velmo::Papy
{
namespace
{
// The N2 codes as pixel records of the shared coder: indices into a palette of 8-bit channels.
const PixelFormat N2Formats[] = {
    {1, PixelStore::Index4, 4, 1, 1, 8, 8, 8, 1, 1, true},
    {2, PixelStore::Index8, 8, 1, 1, 8, 8, 8, 1, 0, true},
    {3, PixelStore::Index8, 8, 1, 1, 8, 8, 8, 1, 1, true},
};
} // namespace

// N2 gives a reserved text, so TakeHeader refuses a method byte other than 0.
const BMAPSection::Texts N2BMAPSection::ErrorTexts = {
    "N2 bitmap id not BMAP",
    "N2 bitmap unsupported version",
    "N2 bitmap header not found",
    "N2 bitmap header unsupported version",
    "N2 bitmap header incorrect size",
    "N2 bitmap header width in bytes incorrect",
    "N2 bitmap header byte 13 not zero",
    "N2 bitmap header fill byte 0 not blank",
    "N2 bitmap header fill byte 1 not blank",
    "N2 bitmap incorrect size",
};

const PixelFormat& N2BMAPSection::GetPixelFormat(U8 format)
{
    VELMO_ASSERT_TEXT(format >= 1 && format <= 3, "false");
    // Code 1 reads N2Formats[0]; the assertion keeps the index within the three records.
    return N2Formats[format - 1];
}

N2BMAPSection::N2BMAPSection(Util::RecordReader& reader, const Palette& palette) : m_palette(new Palette(palette))
{
    Read(reader);
}

N2BMAPSection::N2BMAPSection(Util::BinaryStream& stream, const Palette& palette) : m_palette(new Palette(palette))
{
    BitmapChunk::ReadFrom(stream, [this](Util::RecordReader& reader) { Read(reader); });
}

N2BMAPSection::N2BMAPSection(const N2BMAPSection& other)
    : BMAPSection(other), m_held(other.LevelName(), other.m_pixels.size()), m_pixels(other.m_pixels),
      m_palette(other.m_palette)
{
}

N2BMAPSection::N2BMAPSection(U8 format, const Palette& palette) : BMAPSection(format), m_palette(new Palette(palette))
{
    // Called only for its assertion, so an unknown code fails when the section is made.
    GetPixelFormat(format);
}

void N2BMAPSection::Read(Util::RecordReader& reader)
{
    BitmapHeader header;
    U64 end = ReadHead(reader, ErrorTexts, header);
    // An unknown format fails its assertion here.
    TakeHeader(reader, ErrorTexts, header, GetPixelFormat(header.format));

    // The expected size is worked out in 64 bits: 4 rows at a stride of 8 expect 32 bytes.
    ChunkHeader data = ChunkHeader::ReadExpected(reader, BitmapChunk::DATA, "N2 bitmap data header id not DATA",
                                                 "N2 bitmap data header unsupported version",
                                                 "N2 bitmap data incorrect size", U64(m_height) * m_stride);
    // A size beyond the bytes left is a short read, refused before anything is reserved.
    reader.CheckCount(data.GetSize(), 1);
    // Reserved under the file's name before the vector grows to hold the bytes.
    m_held = Util::MemoryBound::Reservation(reader.GetName(), data.GetSize());
    m_pixels.resize(data.GetSize());
    reader.ReadBytes(m_pixels.data(), m_pixels.size());
    CheckEnd(reader, ErrorTexts, end);
}

void N2BMAPSection::Resize(U32 height, U32 width)
{
    // Zeros throughout, the last word of every row among them.
    const U32 bytes = SetSize(GetPixelFormat(m_format), height, width);
    // The old bytes are freed and the reservation resized before the new zeros are made, so old
    // and new bytes are never both held.
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_held.Resize(LevelName(), bytes);
    m_pixels.assign(bytes, 0);
}

Colour N2BMAPSection::GetPixel(U32 row, U32 column) const
{
    return DecodePixel(GetPixelFormat(m_format), m_pixels.data(), m_stride, row, column, m_palette.Get());
}

void N2BMAPSection::SetPixel(U32 row, U32 column, const Colour& colour)
{
    EncodePixel(GetPixelFormat(m_format), m_pixels.data(), m_stride, row, column, colour, m_palette.Get());
}

void N2BMAPSection::Write(Util::BinaryStream& stream) const
{
    // N2 writes method 0: the pixel bytes go out as they are.
    WriteChunk(stream, 0, [&] {
        ChunkHeader(BitmapChunk::DATA, 0, U32(m_pixels.size())).Write(stream);
        // An empty level writes only the DATA header.
        if (!m_pixels.empty())
            stream.Write(U32(m_pixels.size()), m_pixels.data());
    });
}
} // namespace Velmo::Papy
