/*
 * Recognizes GPL folders and DAT files and builds their factories with BuildGPLFacetSet over an
 * ICR2DatFile. A folder other than the root is recognized by its own DAT when that DAT has an ICR2
 * header and its first entry of a known extension passes. Otherwise the first loose file that a
 * rule answers for decides. Each check reads at most two little-endian words from the start of a
 * file.
 */
#include "Papy/FacetSets/GPLFileFactoryRecognizer.h"

#include "Papy/Container/ICR2DatFile.h"
#include "Papy/FacetSets/GPLFacetSet.h"
#include "Papy/FacetSets/RecognizerChecks.h"

namespace Velmo::Papy
{
using namespace RecognizerChecks;

namespace
{
bool IsGPLTdo(Util::BinaryStream& stream)
{
    return ReadU32(stream) == ChunkId("3DO4");
}

bool IsGPLLyt(Util::BinaryStream& stream)
{
    // The second word is read only when the first is 6.
    return ReadU32(stream) == 6 && ReadU32(stream) == 809;
}

bool IsGPLTrk(Util::BinaryStream& stream)
{
    return ReadU32(stream) == ChunkId("TRAK") && ReadU32(stream) == 3000;
}

// Both words are read first: a file too short for them is passed over, whatever its first word.
bool IsGPLRpy(Util::BinaryStream& stream)
{
    const U32 id = ReadU32(stream);
    const U32 version = ReadU32(stream);
    // Versions 0 to 2 pass here, while the N4 recognizer takes RPLY files of version 3 and up, so
    // this word splits the replays between the two.
    return id == ChunkId("RPLY") && version < 3;
}
} // namespace

GPLFileFactoryRecognizer::GPLFileFactoryRecognizer(bool isDefault, FileFactoryRegistry& registry)
    : FileFactoryRecognizer(isDefault, registry), m_registry(&registry)
{
}

Util::CountedPointer<FileFactory> GPLFileFactoryRecognizer::MakeDirectoryFactory(const PapyDirectory& directory,
                                                                                 bool writable)
{
    Util::CountedPointer<DatFile> dat;
    if (HasOwnDat(directory))
        dat = Util::CountedPointer<DatFile>(new ICR2DatFile(OwnDatPath(directory), writable));
    return BuildGPLFacetSet(directory, dat, *m_registry);
}

Util::CountedPointer<FileFactory> GPLFileFactoryRecognizer::MakeDatFactory(const std::string& path, bool writable)
{
    PapyDirectory directory(path);
    Util::CountedPointer<DatFile> dat(new ICR2DatFile(path, writable));
    return BuildGPLFacetSet(directory, dat, *m_registry);
}

bool GPLFileFactoryRecognizer::RecognizeDatHeader(const std::string& path)
{
    return IsICR2DatHeader(path);
}

bool GPLFileFactoryRecognizer::RecognizeDatContent(const std::string& path)
{
    // Only entries ending in .3do or .lyt can decide, and the first of them that can be opened
    // gives the answer, yes or no.
    return RecognizeDatHeader(path) && FirstEntryDecides(path, {{"3do", &IsGPLTdo}, {"lyt", &IsGPLLyt}});
}

bool GPLFileFactoryRecognizer::RecognizeDirectory(const PapyDirectory& directory)
{
    if (!directory.IsRoot() && RecognizeDatContent(OwnDatPath(directory)))
        return true;
    // Every .3do match is looked at before any .trk, and every .trk before any .rpy, so replays
    // decide only when no model or track file gave an answer.
    return FirstFileDecides(directory, "*.3do|*.trk|*.rpy",
                            {{"3do", &IsGPLTdo}, {"trk", &IsGPLTrk}, {"rpy", &IsGPLRpy}});
}
} // namespace Velmo::Papy
