/*
 * Recognizes N4 folders and DAT files and builds their factories with BuildN4FacetSet over an
 * N4DatFile. Unlike the ICR2 recognizers, it recognizes a DAT by its header alone, with no entry
 * read. A folder other than the root is recognized by its own DAT, else by the first .3do, .ptf or
 * .rpy file that answers.
 */
#include "Papy/FacetSets/N4FileFactoryRecognizer.h"

#include "Papy/Container/N4DatFile.h"
#include "Papy/FacetSets/N4FacetSet.h"
#include "Papy/FacetSets/RecognizerChecks.h"

namespace Velmo::Papy
{
using namespace RecognizerChecks;

namespace
{
// Both words are read first: a file too short for them is passed over, whatever its first word.
bool IsN4Tdo(Util::BinaryStream& stream)
{
    const U32 first = ReadU32(stream);
    const U32 second = ReadU32(stream);
    return first == 1 && second == 2;
}

bool IsN4Rpy(Util::BinaryStream& stream)
{
    // Replays of version 3 and up are N4's, and the GPL recognizer takes the ones below 3.
    return ReadU32(stream) == ChunkId("RPLY") && ReadU32(stream) >= 3;
}
} // namespace

N4FileFactoryRecognizer::N4FileFactoryRecognizer(bool isDefault, FileFactoryRegistry& registry)
    : FileFactoryRecognizer(isDefault, registry), m_registry(&registry)
{
}

Util::CountedPointer<FileFactory> N4FileFactoryRecognizer::MakeDirectoryFactory(const PapyDirectory& directory,
                                                                                 bool writable)
{
    Util::CountedPointer<DatFile> dat;
    if (HasOwnDat(directory))
        dat = Util::CountedPointer<DatFile>(new N4DatFile(OwnDatPath(directory), writable));
    return BuildN4FacetSet(directory, dat, *m_registry);
}

Util::CountedPointer<FileFactory> N4FileFactoryRecognizer::MakeDatFactory(const std::string& path, bool writable)
{
    PapyDirectory directory(path);
    Util::CountedPointer<DatFile> dat(new N4DatFile(path, writable));
    return BuildN4FacetSet(directory, dat, *m_registry);
}

bool N4FileFactoryRecognizer::RecognizeDatHeader(const std::string& path)
{
    return IsN4DatHeader(path);
}

bool N4FileFactoryRecognizer::RecognizeDatContent(const std::string& path)
{
    return IsN4DatHeader(path);
}

bool N4FileFactoryRecognizer::RecognizeDirectory(const PapyDirectory& directory)
{
    if (!directory.IsRoot() && RecognizeDatContent(OwnDatPath(directory)))
        return true;
    // A .ptf has no check, so the first regular .ptf file found, when no .3do answered, counts as
    // N4 without being opened.
    return FirstFileDecides(directory, "*.3do|*.ptf|*.rpy",
                            {{"3do", &IsN4Tdo}, {"ptf", nullptr}, {"rpy", &IsN4Rpy}});
}
} // namespace Velmo::Papy
