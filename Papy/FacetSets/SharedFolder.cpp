/*
 * Finds a game folder's sibling "shared" folder: when the parent holds shared/shared.dat, the
 * answer carries that folder and the DAT its registry factory reads; otherwise it carries the
 * given folder and DAT with found false.
 */
#include "Papy/FacetSets/SharedFolder.h"

#include "Papy/Factory/FileFactoryRegistry.h"
#include "Papy/Factory/GetDat.h"
#include "Util/DerivedFrom.h"
#include "Util/FileSystem.h"

namespace Velmo::Papy
{
SharedFolder FindSharedFolder(const PapyDirectory& folder, const Util::CountedPointer<DatFile>& dat,
                              FileFactoryRegistry& registry)
{
    SharedFolder shared{false, folder, dat};
    // A root folder has no sibling, and a folder named shared (in any case) is not its own shared
    // folder.
    if (folder.IsRoot() || Util::CompareNoCase(folder.GetName(), "shared") == 0)
        return shared;
    const std::string candidate = folder.GetParent() + "shared";
    // A shared folder made later, or given its DAT later, is a change of the folder's factory.
    Util::DerivedFrom::NoteFile(candidate + "/shared.dat");
    if (!Util::FileExists(candidate + "/shared.dat"))
        return shared;
    Util::CountedPointer<FileFactory> factory = registry.GetFactory(candidate, false);
    VELMO_ASSERT(factory);
    Util::CountedPointer<DatFile> sharedDat = factory->GetFacet<GetDat>()->GetDatFile();
    shared.found = true;
    shared.directory = PapyDirectory(candidate);
    shared.dat = sharedDat;
    return shared;
}
} // namespace Velmo::Papy
