/*
 * Claims folders that have no DAT of their own but lie inside a folder whose factory reads a DAT,
 * and builds their factory from the sub facet set; it claims no DAT file.
 */
#include "Papy/FacetSets/SubFileFactoryRecognizer.h"

#include "Papy/FacetSets/RecognizerChecks.h"
#include "Papy/FacetSets/SubFacetSet.h"
#include "Papy/Factory/FileFactoryRegistry.h"
#include "Papy/Factory/GetDat.h"
#include "Util/DerivedFrom.h"
#include "Util/Exception.h"
#include "Util/FileIdentity.h"
#include "Util/FileSystem.h"

namespace Velmo::Papy
{
SubFileFactoryRecognizer::SubFileFactoryRecognizer(bool isDefault, FileFactoryRegistry& registry)
    : FileFactoryRecognizer(isDefault, registry), m_registry(&registry)
{
}

Util::CountedPointer<FileFactory> SubFileFactoryRecognizer::MakeDirectoryFactory(const PapyDirectory& directory,
                                                                                 bool writable)
{
    return BuildSubFacetSet(directory, writable, *m_registry);
}

Util::CountedPointer<FileFactory> SubFileFactoryRecognizer::MakeDatFactory(const std::string&, bool)
{
    return {};
}

bool SubFileFactoryRecognizer::RecognizeDatHeader(const std::string&)
{
    return false;
}

bool SubFileFactoryRecognizer::RecognizeDatContent(const std::string&)
{
    return false;
}

bool SubFileFactoryRecognizer::RecognizeDirectory(const PapyDirectory& directory)
{
    if (directory.IsRoot())
        return false;
    // A failed check for the folder's own DAT is ignored, and the look goes on to the parent.
    try
    {
        if (Util::FileExists(RecognizerChecks::OwnDatPath(directory)))
            return false; // the folder has a DAT of its own
    }
    catch (const Util::RuntimeError&)
    {
    }
    try
    {
        PapyDirectory parent(directory.GetParent());
        if (parent.IsRoot())
            return false;
        // A folder inside a folder that only the DAT knows (not on disk) is one too. A DAT
        // given to the parent later is a change of this folder's factory.
        Util::DerivedFrom::NoteFile(RecognizerChecks::OwnDatPath(parent));
        // The parent qualifies when it has its own DAT, or when it is not on disk and is itself
        // such a folder; the recursion stops at the root or at a folder with its own DAT. Example:
        // for a/b/c with only a/a.dat on disk, c asks b, and b finds a's DAT.
        if (!Util::FileExists(RecognizerChecks::OwnDatPath(parent)) &&
            (Util::FileIdentity::Of(parent.GetPath()).Exists() || !RecognizeDirectory(parent)))
            return false;
        Util::CountedPointer<FileFactory> factory = m_registry->GetFactory(parent, false);
        if (!factory || !factory->HasFacet<GetDat>())
            return false;
        // Claimed only when the parent's factory carries a DAT.
        return bool(factory->GetFacet<GetDat>()->GetDatFile());
    }
    catch (const Util::RuntimeError&)
    {
        return false;
    }
}
} // namespace Velmo::Papy
