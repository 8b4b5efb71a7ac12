/*
 * Reads, builds, copies and writes an N4 MIP file: a header, a count of extra floats and ints set
 * by the version, the BMAP levels from smallest to largest, then any bytes that follow them, kept
 * as they are. Reading checks only the header; the level bytes stay undecoded, either copied into
 * memory or left in a source stream that makes bytes on read. GetLevel, Save and Clone call
 * DecodeLevels, which parses each level as a GPLBMAPSection and checks it against the chain.
 * m_reservation holds the file's own bytes in the memory bound, and each decoded level holds its
 * own.
 */
#include "Papy/Bitmap/N4MipFile.h"

#include <algorithm>

#include "Papy/Bitmap/BitmapChunks.h"
#include "Papy/Bitmap/BitmapHeaders.h"
#include "Papy/Bitmap/BitmapOperations.h"
#include "Papy/Bitmap/Quantise.h"
#include "Util/Exception.h"
#include "Util/MemoryStream.h"
#include "Util/StreamIO.h"

namespace Velmo::Papy
{
namespace
{
// Exponents are capped so that each side fits 32 bits: 31 allows 2^31.
constexpr U32 MaxExponent = 31;
// Levels of this many pixels or more are imploded by the builder.
constexpr U64 ImplodedLevelPixels = 1024;

// The N4 formats: the GPL records of the non-paletted codes 3-8, 10 and 11.
const PixelFormat* FindN4PixelFormat(U32 code)
{
    // Codes 0-2 are paletted and 9 is left out; any other code is looked up among the GPL records,
    // and an unknown one gives null there too.
    if (code < 3 || code == 9)
        return nullptr;
    return FindGPLPixelFormat(code);
}

bool IsPowerOfTwo(U32 value)
{
    // 8 & 7 is 0, so 8 passes; 12 & 11 is 8, so 12 fails; 0 is excluded by the first test.
    return value != 0 && (value & (value - 1)) == 0;
}

// The texts CheckChainLevel gives when a decoded level does not fit its place in the chain.
const GPLBMAPSection::LevelTexts LevelErrorTexts = {
    "N4 bitmap file height mismatch",
    "N4 bitmap file width mismatch",
    "N4 bitmap red mismatch",
    "N4 bitmap green mismatch",
    "N4 bitmap blue mismatch",
    "N4 bitmap alpha mismatch",
    "N4 bitmap transparency mismatch",
};
} // namespace

void N4MipFile::ReadFileHeader(Util::RecordReader& reader)
{
    const std::string& name = reader.GetName();
    auto fail = [&name](const char* message) { throw Util::XFileFormat(name, message); };

    N4MipHeader header;
    ReadHeader(reader, header);
    U32 count = header.levelCount;
    // The version picks the count of extra values read after the header; an unknown version has
    // none and is refused.
    const N4MipExtras* extras = N4MipExtras::Find(header.version);
    if (extras == nullptr)
        fail("N4 mip unrecognized version");
    // Sizes are 32-bit: a larger exponent names no bitmap (and would shift out of range).
    if (header.widthExponent > MaxExponent || header.heightExponent > MaxExponent)
        fail("N4 mip header exponent error");
    // A chain halves down to 1 x 1: exponents of 8 and 6 allow at most 9 levels.
    if (U64(count) > U64(std::max(header.widthExponent, header.heightExponent)) + 1)
        fail("N4 mip bitmap count incorrect");
    if (header.repeat > 3)
        fail("N4 mip repeat value unknown");
    if (header.selfObscuring > 1)
        fail("N4 mip self obscuring value unknown");

    m_version = header.version;
    m_format = header.format;
    m_widthExponent = header.widthExponent;
    m_heightExponent = header.heightExponent;
    // The colour bytes are kept as read, so Save writes them back unchanged.
    std::copy(header.colour, header.colour + 4, m_headerBytes);
    m_headerFromFile = true;
    m_headerColour = DecodeBGRA(m_headerBytes);
    // A clear bit means the file repeats: repeat 1 gives no horizontal repeat but a vertical one,
    // and 0 gives both.
    m_repeatsHorizontally = (header.repeat & 1) == 0;
    m_repeatsVertically = (header.repeat & 2) == 0;
    m_selfObscuring = header.selfObscuring != 0;

    // Floats come before ints, the order in which Save writes them.
    for (U32 i = 0; i < extras->floatCount; ++i)
        m_unknownFloats.push_back(reader.ReadF32());
    for (U32 i = 0; i < extras->intCount; ++i)
        m_unknownInts.push_back(reader.ReadU32());
    if (FindN4PixelFormat(m_format) == nullptr)
        fail("N4 mip file mip header unknown format");

    // At most 32 slots: the count was checked against the exponents.
    m_levels.resize(count);
    // The name is used later for the bound's reservations and for level errors.
    m_name = name;
}

void N4MipFile::KeepLevelBytes(Util::BinaryStream& stream)
{
    // The levels and whatever follows them, to the end: an unedited file saves as it was read.
    const U64 at = stream.Tell();
    const U64 size = stream.Size();
    // A stream already at or past its end keeps nothing.
    const U64 kept = size > at ? size - at : 0;
    // The bytes are reserved before the vector for them is made.
    m_reservation = Util::MemoryBound::Reservation(m_name, kept);
    std::vector<U8> bytes(std::size_t(kept), 0);
    Util::RecordReader(stream).ReadBytes(bytes.data(), bytes.size());
    // The copy starts at the levels, and DecodeLevels reads them from it.
    m_undecoded.Reset(new Util::MemoryStream(std::move(bytes), m_name));
}

void N4MipFile::TakeTrailer() const
{
    // Only DecodeLevels sets a source, and only for a long trailer.
    if (!m_trailerSource)
        return;
    const Util::CountedPointer<Util::BinaryStream> stream = m_trailerSource();
    // The entry opened again is the one read (its container unchanged), so the trailer is
    // where it was; its size is checked all the same.
    if (stream->Size() < m_trailerAt || stream->Size() - m_trailerAt != m_trailerSize)
        throw Util::XFileOpen(stream->GetName(), Util::BinaryStream::ChangedText);
    // The reservation grows before the bytes are made, and the catch shrinks it back if reading
    // fails.
    const U64 held = m_reservation.GetBytes();
    m_reservation.Resize(m_name, held + m_trailerSize);
    try
    {
        std::vector<U8> bytes(std::size_t(m_trailerSize), 0);
        stream->Seek(m_trailerAt);
        Util::RecordReader(*stream).ReadBytes(bytes.data(), bytes.size());
        // DecodeLevels left m_trailer empty in this case, so the bytes read here are the whole
        // trailer.
        m_trailer.insert(m_trailer.end(), bytes.begin(), bytes.end());
    }
    catch (...)
    {
        m_reservation.Resize(m_name, held);
        throw;
    }
    // The source is dropped so that a later Save does not read the trailer again.
    m_trailerSource = nullptr;
}

N4MipFile::N4MipFile(Util::BinaryStream& stream)
{
    stream.Seek(0);
    Util::RecordReader reader(stream);
    ReadFileHeader(reader);
    // This stream is borrowed, so the level bytes are always copied.
    KeepLevelBytes(stream);
}

N4MipFile::N4MipFile(const Util::CountedPointer<Util::BinaryStream>& stream)
{
    stream->Seek(0);
    Util::RecordReader reader(*stream);
    ReadFileHeader(reader);
    // A stream that makes bytes on read is kept with the offset of its levels; nothing is held for
    // them until they are decoded.
    if (!stream->MakesBytesOnRead())
    {
        KeepLevelBytes(*stream);
        return;
    }
    m_levelsAt = stream->Tell();
    m_undecoded = stream;
}

N4MipFile::N4MipFile(U32 height, U32 width, U8 redBits, U8 greenBits, U8 blueBits, U8 alphaBits, U8 transparency,
                     bool repeatsHorizontally, bool repeatsVertically, bool selfObscuring, U32 levelCount,
                     U32 firstFormat, U32 formatCount, U16 version)
    : m_version(version), m_widthExponent(CeilLog2(width)), m_heightExponent(CeilLog2(height)),
      m_headerColour(0, 0, 0, 0), m_repeatsVertically(repeatsVertically),
      m_repeatsHorizontally(repeatsHorizontally), m_selfObscuring(selfObscuring)
{
    FormatRequest request{redBits, greenBits, blueBits, alphaBits, transparency};
    std::optional<U8> chosen = ChoosePixelFormat(firstFormat, formatCount, request, FindN4PixelFormat);
    // When no format in the range matches the request, m_format is 255.
    m_format = chosen ? *chosen : 255;
    // Powers of two only, so the CeilLog2 exponents above give the sides exactly.
    if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height))
        throw Util::XUsage("Bitmap dimension not a power of 2");
    m_levels.reserve(levelCount);
    for (U32 m = 0; m < levelCount; ++m)
    {
        U64 pixels = U64(MipLevelSide(m_widthExponent, m)) * MipLevelSide(m_heightExponent, m);
        // A 32 x 32 level has 1024 pixels and is imploded; a 16 x 32 level has 512 and is stored.
        U8 method = pixels >= ImplodedLevelPixels ? 1 : 0;
        // N4 formats are never paletted, so no level gets a palette.
        m_levels.emplace_back(new GPLBMAPSection(m_format, false, 0, Util::CountedPointer<Palette>(), method));
    }
    const N4MipExtras* extras = N4MipExtras::Find(version);
    VELMO_ASSERT_TEXT(extras != nullptr, "false");
    // As many zero values as the version has, so Save writes the count a reader expects.
    m_unknownFloats.assign(extras->floatCount, 0.0f);
    m_unknownInts.assign(extras->intCount, 0);
}

const PixelFormat& N4MipFile::Format() const
{
    const PixelFormat* format = FindN4PixelFormat(m_format);
    VELMO_ASSERT_TEXT(format != nullptr, "false");
    return *format;
}

U8 N4MipFile::GetRedBits() const
{
    return Format().redBits;
}

U8 N4MipFile::GetGreenBits() const
{
    return Format().greenBits;
}

U8 N4MipFile::GetBlueBits() const
{
    return Format().blueBits;
}

U8 N4MipFile::GetAlphaBits() const
{
    return Format().alphaBits;
}

U8 N4MipFile::GetTransparency() const
{
    return Format().transparency;
}

void N4MipFile::DecodeLevels() const
{
    // Levels are decoded once; later calls return at once.
    if (!m_undecoded)
        return;
    Util::BinaryStream& stream = *m_undecoded;
    stream.Seek(m_levelsAt);
    Util::RecordReader reader(stream);
    const PixelFormat& format = Format();
    // Read into a new list: a level that fails leaves the file as it was.
    std::vector<Util::CountedPointer<GPLBMAPSection>> levels(m_levels.size());
    // Levels are read in file order, smallest first, so the index counts down; each must fit its
    // place in the chain.
    for (U32 m = U32(levels.size()); m-- > 0;)
    {
        // Method 1 is the highest accepted, so both stored and imploded levels are read.
        Util::CountedPointer<GPLBMAPSection> level(new GPLBMAPSection(reader, Util::CountedPointer<Palette>(), 1));
        level->CheckChainLevel(m_name, LevelErrorTexts, m, m_heightExponent, m_widthExponent, format);
        levels[m] = level;
    }
    // The levels hold their own bytes in the bound from here on, and the file a short trailer; a
    // long one (an entry that claims far more than its levels) is read when the file is saved,
    // from the entry opened again, or else from the entry itself, kept for that.
    const U64 levelsEnd = stream.Tell();
    U64 rest = reader.Remaining();
    // Only a stream that makes bytes on read defers a long trailer, since a copied stream already
    // holds it in memory.
    if (rest > TrailerLimit && m_undecoded->MakesBytesOnRead())
    {
        m_trailerSource = m_undecoded->GetReopener();
        if (!m_trailerSource)
            m_trailerSource = [kept = m_undecoded]() { return kept; };
        m_trailerAt = levelsEnd;
        m_trailerSize = rest;
        rest = 0;
    }
    // The reservation falls to the short trailer alone: if the file kept 5000 bytes and its levels
    // took 4990, it holds 10.
    m_reservation.Resize(m_name, rest);
    std::vector<U8> trailer(std::size_t(rest), 0);
    reader.ReadBytes(trailer.data(), rest);
    m_trailer = std::move(trailer);
    // The file changes only here, after every level has been read and checked.
    m_levels = std::move(levels);
    m_undecoded = nullptr;
}

U64 N4MipFile::GetHeldBytes() const
{
    U64 held = m_reservation.GetBytes();
    // Undecoded levels are counted in the reservation, if they are counted at all, so they are
    // added only once decoded.
    if (!m_undecoded)
        for (const auto& level : m_levels)
            held += level ? level->GetHeldBytes() : 0;
    return held;
}

Util::CountedPointer<GPLBMAPSection> N4MipFile::GetLevel(U32 level) const
{
    // The index is checked before anything is decoded.
    VELMO_ASSERT(level < m_levels.size());
    DecodeLevels();
    return m_levels[level];
}

U32 N4MipFile::GetLevelWidth(U32 level) const
{
    VELMO_ASSERT(level < m_levels.size());
    // The sides come from the exponents, so no level needs decoding.
    return MipLevelSide(m_widthExponent, level);
}

U32 N4MipFile::GetLevelHeight(U32 level) const
{
    VELMO_ASSERT(level < m_levels.size());
    return MipLevelSide(m_heightExponent, level);
}

Util::CountedPointer<Bitmap> N4MipFile::GetBitmap(U32 level) const
{
    return GetLevel(level);
}

U32 N4MipFile::GetUnknownInt(U32 i) const
{
    VELMO_ASSERT(i < m_unknownInts.size());
    return m_unknownInts[i];
}

float N4MipFile::GetUnknownFloat(U32 i) const
{
    VELMO_ASSERT(i < m_unknownFloats.size());
    return m_unknownFloats[i];
}

void N4MipFile::Save(Util::BinaryStream& stream) const
{
    // Levels and trailer are in memory before the header is written, so a failure to read either
    // writes nothing.
    DecodeLevels();
    TakeTrailer();
    N4MipHeader header{
        .version = m_version,
        .format = m_format,
        .repeat = RepeatByte(m_repeatsHorizontally, m_repeatsVertically),
        .widthExponent = m_widthExponent,
        .heightExponent = m_heightExponent,
        .levelCount = U32(m_levels.size()),
        .selfObscuring = m_selfObscuring ? 1u : 0u,
    };
    // A read file writes its colour bytes as read; a built file works them out.
    if (m_headerFromFile)
        std::copy(m_headerBytes, m_headerBytes + 4, header.colour);
    else
    {
        // A file built here: the colour of its smallest level, the 1 x 1 mean of the chain.
        Colour colour(0, 0, 0, 0);
        if (!m_levels.empty())
        {
            const GPLBMAPSection& smallest = *m_levels.back();
            // A level with no pixels has no pixel to read, and the colour stays zero.
            if (smallest.GetWidth() != 0 && smallest.GetHeight() != 0)
                colour = smallest.GetPixel(0, 0);
        }
        EncodeBGRA(colour, header.colour);
    }
    Util::WriteFields(stream, header);

    // The values of the version (the reader and the builder keep as many as it has).
    VELMO_ASSERT_TEXT(N4MipExtras::Find(m_version) != nullptr, "false");
    for (float value : m_unknownFloats)
        Util::WriteLE<float>(stream, value);
    for (U32 value : m_unknownInts)
        Util::WriteLE<U32>(stream, value);
    // Written smallest first, the order DecodeLevels reads.
    for (U32 m = U32(m_levels.size()); m-- > 0;)
        m_levels[m]->Write(stream);
    // The trailer ends the file, as it did when read.
    BitmapChunk::WriteBytes(stream, m_trailer.data(), m_trailer.size());
}

Util::CountedPointer<MipFile> N4MipFile::Clone() const
{
    // Levels are decoded first, so every level has a section to clone.
    DecodeLevels();
    Util::CountedPointer<N4MipFile> copy(new N4MipFile());
    N4MipFile& c = *copy;
    c.m_version = m_version;
    c.m_format = m_format;
    c.m_widthExponent = m_widthExponent;
    c.m_heightExponent = m_heightExponent;
    c.m_headerColour = m_headerColour;
    std::copy(m_headerBytes, m_headerBytes + 4, c.m_headerBytes);
    c.m_headerFromFile = m_headerFromFile;
    c.m_repeatsVertically = m_repeatsVertically;
    c.m_repeatsHorizontally = m_repeatsHorizontally;
    c.m_selfObscuring = m_selfObscuring;
    c.m_unknownInts = m_unknownInts;
    c.m_unknownFloats = m_unknownFloats;
    c.m_name = m_name;
    c.m_trailer = m_trailer;
    // The copy shares the trailer source and reads the same trailer bytes if it is saved.
    c.m_trailerSource = m_trailerSource;
    c.m_trailerAt = m_trailerAt;
    c.m_trailerSize = m_trailerSize;
    // The levels' clones hold their own bytes; the file its trailer.
    c.m_reservation = Util::MemoryBound::Reservation(m_name, m_reservation.GetBytes());
    for (const auto& level : m_levels)
        c.m_levels.push_back(level->Clone(Util::CountedPointer<Palette>()));
    return Util::CountedPointer<MipFile>(copy);
}
} // namespace Velmo::Papy
