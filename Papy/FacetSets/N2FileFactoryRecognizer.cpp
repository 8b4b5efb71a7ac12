/*
 * Recognizes N2 folders and DAT files and builds their factories with BuildN2FacetSet, over an
 * ICR2DatFile as for GPL. A DAT is recognized by its ICR2 header and by its first .3do entry,
 * which must start with the "3DO3" chunk id. A folder is recognized by its own DAT, else by the
 * first .3do, .trk or .rpl file that gives an answer.
 */
#include "Papy/FacetSets/N2FileFactoryRecognizer.h"

#include "Papy/Container/ICR2DatFile.h"
#include "Papy/FacetSets/N2FacetSet.h"
#include "Papy/FacetSets/RecognizerChecks.h"

namespace Velmo::Papy
{
using namespace RecognizerChecks;

namespace
{
bool IsN2Tdo(Util::BinaryStream& stream)
{
    return ReadU32(stream) == ChunkId("3DO3");
}

bool IsN2Trk(Util::BinaryStream& stream)
{
    // The second word tells this track apart from a GPL track, which has the same chunk id
    // followed by 3000.
    return ReadU32(stream) == ChunkId("TRAK") && ReadU32(stream) == 1;
}

// An N3 replay: 16 header bytes, then as many bytes as its first two words add up to (in 32 bits).
bool IsN3Rpl(Util::BinaryStream& stream)
{
    const U32 first = ReadU32(stream);
    const U32 second = ReadU32(stream);
    ReadU32(stream);
    ReadU32(stream);
    // For example, a first word of 0xFFFFFFF0 and a second of 0x20 wrap to 0x10, so only a 32-byte
    // file passes. The sum is cast to U32 before it is widened, so the carry is dropped.
    return stream.Size() == 16 + U64(U32(first + second));
}
} // namespace

N2FileFactoryRecognizer::N2FileFactoryRecognizer(bool isDefault, FileFactoryRegistry& registry)
    : FileFactoryRecognizer(isDefault, registry), m_registry(&registry)
{
}

Util::CountedPointer<FileFactory> N2FileFactoryRecognizer::MakeDirectoryFactory(const PapyDirectory& directory,
                                                                                 bool writable)
{
    Util::CountedPointer<DatFile> dat;
    if (HasOwnDat(directory))
        dat = Util::CountedPointer<DatFile>(new ICR2DatFile(OwnDatPath(directory), writable));
    return BuildN2FacetSet(directory, dat, *m_registry);
}

Util::CountedPointer<FileFactory> N2FileFactoryRecognizer::MakeDatFactory(const std::string& path, bool writable)
{
    PapyDirectory directory(path);
    Util::CountedPointer<DatFile> dat(new ICR2DatFile(path, writable));
    return BuildN2FacetSet(directory, dat, *m_registry);
}

bool N2FileFactoryRecognizer::RecognizeDatHeader(const std::string& path)
{
    return IsICR2DatHeader(path);
}

bool N2FileFactoryRecognizer::RecognizeDatContent(const std::string& path)
{
    return RecognizeDatHeader(path) && FirstEntryDecides(path, {{"3do", &IsN2Tdo}});
}

bool N2FileFactoryRecognizer::RecognizeDirectory(const PapyDirectory& directory)
{
    if (!directory.IsRoot() && RecognizeDatContent(OwnDatPath(directory)))
        return true;
    return FirstFileDecides(directory, "*.3do|*.trk|*.rpl",
                            {{"3do", &IsN2Tdo}, {"trk", &IsN2Trk}, {"rpl", &IsN3Rpl}});
}
} // namespace Velmo::Papy
