/*
 * Reads, copies, edits and writes one GPL BMAP chunk over two blocks of bytes: the DATA bytes as
 * stored and the pixel bytes. Read checks the shared header through ReadHead and TakeHeader, takes
 * a CMAP palette of its own or the shared one, and keeps the DATA bytes without decoding them.
 * MakePixels and MakeStored each make one block from the other for the method: under 0 both are
 * one block, under 1 the stored bytes are imploded. GetPixel, SetPixel and Write call them as each
 * first needs a block. Edits of block-compressed formats go to a BitmapSimple copy that Write
 * refuses. The CMAP helpers read and write palette entries of four bytes each.
 */
#include "Papy/Bitmap/GPLBMAPSection.h"

#include <algorithm>

#include "Papy/Bitmap/BitmapChunks.h"
#include "Papy/Bitmap/BitmapOperations.h"
#include "Papy/Bitmap/PixelCoding.h"
#include "Papy/Bitmap/Quantise.h"
#include "Util/Exception.h"
#include "Util/MemoryBound.h"
#include "Util/PkCompression.h"

namespace Velmo::Papy
{
// The GPL texts for the shared checks; the reserved entry is null, so TakeHeader refuses no method
// byte for GPL, and Read checks the method against maxMethod instead.
const BMAPSection::Texts GPLBMAPSection::ErrorTexts = {
    "GPL bitmap id not BMAP",
    "GPL bitmap unsupported version",
    "GPL bitmap header not found",
    "GPL bitmap header unsupported version",
    "GPL bitmap header incorrect size",
    "GPL bitmap header width in bytes incorrect",
    nullptr,
    "GPL bitmap header fill byte 0 not blank",
    "GPL bitmap header fill byte 1 not blank",
    "GPL bitmap incorrect size",
};

GPLBMAPSection::GPLBMAPSection(Util::BinaryStream& stream, const Util::CountedPointer<Palette>& sharedPalette,
                               U8 maxMethod)
{
    // Read runs inside the RecordReader that BitmapChunk::ReadFrom makes over the stream.
    BitmapChunk::ReadFrom(stream, [&](Util::RecordReader& reader) { Read(reader, sharedPalette, maxMethod); });
}

GPLBMAPSection::GPLBMAPSection(Util::RecordReader& reader, const Util::CountedPointer<Palette>& sharedPalette,
                               U8 maxMethod)
{
    Read(reader, sharedPalette, maxMethod);
}

GPLBMAPSection::GPLBMAPSection(U8 format, bool ownPalette, U32 paletteSize,
                               const Util::CountedPointer<Palette>& sharedPalette, U8 method)
    : BMAPSection(format), m_pixelFormat(FindGPLPixelFormat(format)), m_method(method)
{
    // An unknown format code fails here; a non-paletted format leaves the palette empty and
    // m_ownPalette false, whatever ownPalette says.
    VELMO_ASSERT_TEXT(m_pixelFormat != nullptr, "false");
    if (m_pixelFormat->paletted)
    {
        m_ownPalette = ownPalette;
        // sharedPalette may itself be empty; nothing here refuses that.
        m_palette = ownPalette ? Util::CountedPointer<Palette>(new Palette(paletteSize)) : sharedPalette;
    }
}

void GPLBMAPSection::Read(Util::RecordReader& reader, const Util::CountedPointer<Palette>& sharedPalette,
                          U8 maxMethod)
{
    const std::string& name = reader.GetName();
    // Every refusal names the reader's file in an XFileFormat.
    auto fail = [&name](const char* message) { throw Util::XFileFormat(name, message); };

    BitmapHeader header;
    // end is where the BMAP chunk ends; every later size is checked against it.
    U64 end = ReadHead(reader, ErrorTexts, header);
    m_pixelFormat = FindGPLPixelFormat(header.format);
    if (m_pixelFormat == nullptr)
        fail("GPL bitmap header unknown format");
    // Both the format and the method are refused before TakeHeader, so these texts come before any
    // stride or blank text.
    if (header.method > maxMethod)
        fail("GPL bitmap header unsupported compression method");
    TakeHeader(reader, ErrorTexts, header, *m_pixelFormat);
    m_method = header.method;

    // One chunk header is read ahead: for a paletted format it may be CMAP; otherwise, or after
    // the palette, it must be DATA.
    ChunkHeader next = ChunkHeader(reader);
    if (m_pixelFormat->paletted)
    {
        if (next.GetId() == BitmapChunk::CMAP)
        {
            // The header just read is the palette's.
            m_palette = ReadPalette(reader, next, &m_paletteBytes);
            // m_paletteBytes keeps the entries as read, so Write can give them back byte for byte;
            // the header after the palette is then read, and it must be DATA.
            m_ownPalette = true;
            next = ChunkHeader(reader);
        }
        else if (sharedPalette)
            m_palette = sharedPalette;
        else
            // Without a palette of its own or from its MIP: sixteen greys.
            m_palette = Palette::MakeGreys(16);
    }

    if (next.GetId() != BitmapChunk::DATA)
        fail("GPL bitmap data header id not DATA");
    if (next.GetVersion() != 0)
        fail("GPL bitmap data unsupported version");
    // The pixel bytes that the height and stride give, counted in 64 bits so that the check below
    // sees a size too large for 32 bits.
    U64 pixelBytes = GetPixelByteCount(*m_pixelFormat, m_height, m_stride);
    U32 dataSize = next.GetSize();
    // Sizes that cannot fit the section are refused before anything is reserved for them.
    if (pixelBytes > 0xFFFFFFFFu || reader.Tell() > end || dataSize > end - reader.Tell())
        fail("GPL bitmap incorrect size");
    // With reader at 40 and end at 100, a dataSize of 60 passes the check above and 61 fails;
    // CheckCount then refuses a size beyond the bytes left in the file, before HeldBytes reserves
    // it.
    reader.CheckCount(dataSize, 1);
    // Imploded pixels are unpacked on first use into a block of their size: a size that the
    // stored bytes could reach but the library's ceiling refuses is refused now, with the
    // file's name, before anything is made for it (one they cannot reach, when first used).
    if (header.method == 1 && pixelBytes <= Util::PkCompression::MaxDecompressedSize(dataSize))
        Util::PkCompression::CheckUnpackedSize(name, name, pixelBytes);
    // Both casts are within range: pixelBytes was checked against 32 bits, and dataSize is already
    // 32-bit.
    m_uncompressedDataSize = U32(pixelBytes);
    m_compressedDataSize = dataSize;
    // The stored block is reserved under the file's name before its bytes are read; for method 0,
    // MakePixels later shares this very block as the pixels.
    m_stored.Reset(new HeldBytes(name, dataSize));
    reader.ReadBytes(m_stored->data(), dataSize);

    // DATA is padded with Blank to a 4-byte boundary: a dataSize of 10 leaves 10 % 4 = 2, so 2
    // filler bytes follow, and each must be Blank.
    if (dataSize % 4 != 0)
    {
        U8 filler[3];
        U32 count = 4 - dataSize % 4;
        reader.ReadBytes(filler, count);
        for (U32 i = 0; i < count; ++i)
            if (filler[i] != BitmapChunk::Blank)
                fail("GPL bitmap filler incorrect");
    }
    // After the filler, the reader must stand exactly at the end of the BMAP chunk.
    CheckEnd(reader, ErrorTexts, end);
}

Util::CountedPointer<GPLBMAPSection> GPLBMAPSection::Clone(const Util::CountedPointer<Palette>& sharedPalette) const
{
    // Every field is copied; then the palette and the byte blocks become the copy's own.
    Util::CountedPointer<GPLBMAPSection> copy(new GPLBMAPSection(*this));
    GPLBMAPSection& c = *copy;
    // An own palette, or a palette in use while no shared one is given, is copied; any other
    // paletted section takes sharedPalette; a non-paletted one keeps its empty palette.
    if (m_ownPalette || (!sharedPalette && m_palette))
        c.m_palette.Reset(new Palette(*m_palette));
    else if (m_pixelFormat->paletted)
        c.m_palette = sharedPalette;
    // Each copied block is reserved anew under LevelName, so the copy's bytes count in the bound
    // apart from the original's.
    if (m_stored)
        c.m_stored.Reset(new HeldBytes(LevelName(), *m_stored));
    // When the pixels are the stored block (method 0), the copy keeps them as one block, so the
    // bound holds its bytes once.
    if (m_pixels)
        c.m_pixels = m_pixels == m_stored ? c.m_stored : Block(new HeldBytes(LevelName(), *m_pixels));
    if (m_decoded)
        c.m_decoded = m_decoded->Clone();
    return copy;
}

void GPLBMAPSection::Resize(U32 height, U32 width)
{
    // Resize counts as an edit.
    ++m_edits;
    m_uncompressedDataSize = SetSize(*m_pixelFormat, height, width);
    // Zeros throughout, the padding word at the end of each row among them; a row of
    // width 0 has no word to clear. The old bytes go first: the bound has them for the new.
    m_stored = nullptr;
    // The pixel bytes are released before the new block reserves its size.
    m_pixels = nullptr;
    // HeldBytes fills the block with zeros as it sizes it.
    m_pixels.Reset(new HeldBytes(LevelName(), m_uncompressedDataSize));
    // No stored bytes now: MakeStored shares the pixels (method 0) or implodes them (method 1)
    // when Write needs them.
    m_compressedDataSize = 0;
    // Dropping the decoded copy lets Write accept the section again.
    m_decoded = nullptr;
}

void GPLBMAPSection::MakePixels() const
{
    // Pixel bytes are made once; later calls return at once.
    if (m_pixels)
        return;
    switch (m_method)
    {
    case 0:
        VELMO_ASSERT_TEXT(m_compressedDataSize == m_uncompressedDataSize, "CompressedDataSize == UncompressedDataSize");
        // Stored bytes are the pixels; with neither block, as in a new section before Resize, an
        // empty block stands in for both.
        m_pixels = m_stored ? m_stored : Block(new HeldBytes(LevelName(), 0));
        return;
    case 1:
    {
        // An empty block serves a level of zero pixel bytes, which needs no exploding.
        Block pixels(new HeldBytes(LevelName(), 0));
        if (m_uncompressedDataSize != 0)
        {
            // Exactly the pixel bytes: a stream that cannot make that many, or makes more
            // (one byte of room beyond them tells), is refused.
            U64 result_size = U64(m_uncompressedDataSize) + 1;
            // Explodes only where there are stored bytes and the library's ceiling for their size
            // can reach the pixel count; otherwise result_size keeps its value one past the count.
            // For 64 pixel bytes the block has room for 65, and a stream that fills all 65 is too
            // long.
            if (m_stored && m_uncompressedDataSize <= Util::PkCompression::MaxDecompressedSize(m_compressedDataSize))
            {
                // Reserved before anything is made, and held while the pixels are.
                pixels.Reset(new HeldBytes(LevelName(), std::size_t(m_uncompressedDataSize) + 1));
                result_size = Util::PkCompression::Decompress(m_stored->data(), m_compressedDataSize, pixels->data(),
                                                              U32(pixels->size()));
            }
            VELMO_ASSERT_TEXT(result_size == m_uncompressedDataSize, "result_size == UncompressedDataSize");
            pixels->resize(m_uncompressedDataSize);
        }
        // The block becomes the pixels only after the count has been checked.
        m_pixels = pixels;
        return;
    }
    }
    // A method other than 0 or 1 reaches this assertion.
    VELMO_ASSERT_TEXT(false, "false");
}

void GPLBMAPSection::MakeStored() const
{
    if (m_stored)
        return;
    // Stored bytes are made from the pixels, so those come first.
    MakePixels();
    switch (m_method)
    {
    case 0:
        // Under method 0 both fields share one block and one reservation, which GetHeldBytes
        // counts once.
        m_stored = m_pixels;
        m_compressedDataSize = m_uncompressedDataSize;
        return;
    case 1:
    {
        // The library's worst case for the pixel count; it must fit 32 bits, since Compress takes
        // a U32 capacity.
        U64 capacity = Util::PkCompression::MaxCompressedSize(m_uncompressedDataSize);
        VELMO_ASSERT(capacity <= 0xFFFFFFFFu);
        Block stored(new HeldBytes(LevelName(), std::size_t(capacity)));
        U32 size = Util::PkCompression::Compress(m_pixels->data(), m_uncompressedDataSize, stored->data(),
                                                 U32(capacity));
        // The block is cut to the bytes made, and its reservation is cut to match, so the bound
        // holds only the imploded size.
        stored->resize(size);
        stored->shrink_to_fit();
        stored->Held.Resize(LevelName(), size);
        m_stored = stored;
        m_compressedDataSize = size;
        return;
    }
    }
    VELMO_ASSERT_TEXT(false, "false");
}

Colour GPLBMAPSection::GetPixel(U32 row, U32 column) const
{
    // The decoded copy comes first: once block-compressed pixels are edited, only it holds the
    // edits.
    if (m_decoded)
        return m_decoded->GetPixel(row, column);
    if (!m_pixels)
        MakePixels();
    // Explodes the pixels on first access, then decodes the pixel at row and column with the
    // stride and palette.
    return DecodePixel(*m_pixelFormat, m_pixels->data(), m_stride, row, column, m_palette.Get());
}

void GPLBMAPSection::ReleaseDecoded() const
{
    // Stored bytes that are not the pixel block itself are imploded, and an edit drops them:
    // while they are there, they make the pixels again.
    if (m_stored && m_pixels && m_pixels != m_stored)
    {
        m_pixels = nullptr;
    }
}

void GPLBMAPSection::SetPixel(U32 row, U32 column, const Colour& colour)
{
    // Every call counts as an edit, whichever path it takes below.
    ++m_edits;
    // In a block-compressed format a pixel shares bytes with its block, so edits go to a decoded
    // copy of the whole level.
    if (m_pixelFormat->blockWidth != 1)
    {
        if (!m_decoded)
        {
            Util::CountedPointer<BitmapSimple> decoded(new BitmapSimple());
            decoded->Resize(m_height, m_width);
            for (U32 r = 0; r < m_height; ++r)
                for (U32 c = 0; c < m_width; ++c)
                    decoded->SetPixel(r, c, GetPixel(r, c));
            // m_decoded is set only when the copy is full: GetPixel in the loop must still read
            // the pixel bytes, not the half-made copy.
            m_decoded = decoded;
        }
        m_decoded->SetPixel(row, column, colour);
        return;
    }
    if (!m_pixels)
        MakePixels();
    // Formats with a block width of 1 are encoded in the pixel bytes in place.
    EncodePixel(*m_pixelFormat, m_pixels->data(), m_stride, row, column, colour, m_palette.Get());
    // Imploded bytes no longer match the pixels; stored ones are the pixels themselves.
    if (m_stored != m_pixels)
    {
        // With imploded bytes dropped, the next Write makes MakeStored implode the current pixels.
        m_stored = nullptr;
        m_compressedDataSize = 0;
    }
}

void GPLBMAPSection::Write(Util::BinaryStream& stream) const
{
    if (m_decoded)
        throw Util::XUsage("GPL bitmap block-compressed pixels edited: they cannot be written");
    // Stored bytes are made before the chunk is opened, so their size is known when DATA's header
    // is written, and nothing is written if making them fails.
    MakeStored();

    WriteChunk(stream, m_method, [&] {
        // Only an own palette is written, as the CMAP chunk that Read takes back before DATA.
        if (m_ownPalette)
            WritePalette(*m_palette, m_paletteBytes, stream);
        ChunkHeader(BitmapChunk::DATA, 0, m_compressedDataSize).Write(stream);
        BitmapChunk::WriteBytes(stream, m_stored->data(), m_compressedDataSize);
        static const U8 blanks[3] = {BitmapChunk::Blank, BitmapChunk::Blank, BitmapChunk::Blank};
        // The same padding that Read checks: a size of 10 gives (4 - 2) % 4 = 2 blanks, a size of
        // 12 gives (4 - 0) % 4 = 0.
        stream.Write((4 - m_compressedDataSize % 4) % 4, blanks);
    });
}

void GPLBMAPSection::CheckChainLevel(const std::string& name, const LevelTexts& texts, U32 m, U32 heightExponent,
                                     U32 widthExponent, const PixelFormat& format) const
{
    // Every condition is worked out first; the loop then throws the text of the first that fails,
    // in the order listed.
    const std::pair<bool, const char*> checks[] = {
        {m_height == MipLevelSide(heightExponent, m), texts.height},
        {m_width == MipLevelSide(widthExponent, m), texts.width},
        {m_pixelFormat->redBits == format.redBits, texts.red},
        {m_pixelFormat->greenBits == format.greenBits, texts.green},
        {m_pixelFormat->blueBits == format.blueBits, texts.blue},
        {m_pixelFormat->alphaBits == format.alphaBits, texts.alpha},
        {m_pixelFormat->transparency == format.transparency, texts.transparency},
    };
    for (const auto& [holds, text] : checks)
        if (!holds)
            throw Util::XFileFormat(name, text);
}

U8 GPLBMAPSection::GetRedBits() const
{
    return m_pixelFormat->redBits;
}

U8 GPLBMAPSection::GetGreenBits() const
{
    return m_pixelFormat->greenBits;
}

U8 GPLBMAPSection::GetBlueBits() const
{
    return m_pixelFormat->blueBits;
}

U8 GPLBMAPSection::GetAlphaBits() const
{
    return m_pixelFormat->alphaBits;
}

U8 GPLBMAPSection::GetTransparency() const
{
    return m_pixelFormat->transparency;
}

Util::CountedPointer<Palette> GPLBMAPSection::ReadPalette(Util::BinaryStream& stream)
{
    Util::CountedPointer<Palette> palette;
    // A standalone CMAP chunk; its entry bytes are not kept.
    BitmapChunk::ReadFrom(stream, [&palette](Util::RecordReader& reader) { palette = ReadPalette(reader); });
    return palette;
}

Util::CountedPointer<Palette> GPLBMAPSection::ReadPalette(Util::RecordReader& reader, std::vector<U8>* entryBytes)
{
    // Reads the chunk header here and hands it to the overload that checks it.
    return ReadPalette(reader, ChunkHeader(reader), entryBytes);
}

Util::CountedPointer<Palette> GPLBMAPSection::ReadPalette(Util::RecordReader& reader, const ChunkHeader& header,
                                                          std::vector<U8>* entryBytes)
{
    const std::string& name = reader.GetName();
    if (header.GetId() != BitmapChunk::CMAP)
        throw Util::XFileFormat(name, "GPL palette id not CMAP");
    if (header.GetVersion() != 0)
        throw Util::XFileFormat(name, "GPL palette unsupported version");
    // Entries are four bytes: a size of 64 gives 16 entries, and a size of 62 is refused.
    if (header.GetSize() % 4 != 0)
        throw Util::XFileFormat(name, "GPL palette incorrect size");
    U32 count = header.GetSize() / 4;
    // A count beyond the bytes left is refused before the entry vector is made.
    reader.CheckCount(count, 4);
    std::vector<U8> entries(std::size_t(count) * 4);
    reader.ReadBytes(entries.data(), entries.size());
    Util::CountedPointer<Palette> palette(new Palette(count));
    for (U32 i = 0; i < count; ++i)
    {
        palette->SetColour(i, DecodeBGRA(entries.data() + 4 * std::size_t(i)));
    }
    if (entryBytes != nullptr)
        *entryBytes = std::move(entries);
    return palette;
}

bool GPLBMAPSection::HoldsEntries(const Palette& palette, const std::vector<U8>& entryBytes)
{
    // A palette grown or shrunk since reading does not hold the entries.
    if (entryBytes.size() != 4 * std::size_t(palette.GetColourCount()))
        return false;
    for (U32 i = 0; i < palette.GetColourCount(); ++i)
        if (!(DecodeBGRA(entryBytes.data() + 4 * std::size_t(i)) == palette[i]))
            return false;
    return true;
}

void GPLBMAPSection::WritePalette(const Palette& palette, Util::BinaryStream& stream)
{
    // With no stored entries, every entry is encoded from its Colour.
    WritePalette(palette, std::vector<U8>(), stream);
}

void GPLBMAPSection::WritePalette(const Palette& palette, const std::vector<U8>& entryBytes,
                                  Util::BinaryStream& stream)
{
    U64 size = U64(palette.GetColourCount()) * 4;
    // The size is worked out in 64 bits so that a count too large for a 32-bit chunk size trips
    // the assertion instead of wrapping.
    VELMO_ASSERT(size <= 0xFFFFFFFFu);
    ChunkHeader(BitmapChunk::CMAP, 0, U32(size)).Write(stream);
    std::vector<U8> entries(static_cast<std::size_t>(size));
    for (U32 i = 0; i < palette.GetColourCount(); ++i)
    {
        const Colour& c = palette[i];
        U8* e = entries.data() + 4 * std::size_t(i);
        // Entries past the end of entryBytes are encoded afresh.
        if (entryBytes.size() >= 4 * (std::size_t(i) + 1))
        {
            const U8* stored = entryBytes.data() + 4 * std::size_t(i);
            if (DecodeBGRA(stored) == c)
            {
                // The stored bytes are kept where they still decode to the same colour, so bytes
                // that the Colour does not hold survive.
                std::copy(stored, stored + 4, e);
                continue;
            }
        }
        EncodeBGRA(c, e);
    }
    BitmapChunk::WriteBytes(stream, entries.data(), size);
}
} // namespace Velmo::Papy
