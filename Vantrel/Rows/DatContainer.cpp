/*
 * Opens a DAT archive through the file factory registry and keeps its path and on-disk identity,
 * so the document can later notice a changed file and reopen it. FollowDatContainer uses
 * DatContainerChanged's test, then CloseDatContainer and OpenDatContainer. The remaining functions
 * turn archive entries into names and paths: a case-blind lookup, the relative name, the full path
 * checked with IsSafeRelativeName, and the folder's track path.
 */
#include "Vantrel/Rows/DatContainer.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "Papy/Container/SafeName.h"
#include "Papy/Factory/GetDat.h"
#include "Papy/Factory/GetDirectory.h"
#include "Util/BinaryFile.h"
#include "Util/Exception.h"

using namespace Velmo;

DatContainer OpenDatContainer(Papy::FileFactoryRegistry& registry, const std::string& path)
{
    DatContainer container;
    container.Path = path;
    // Taken first: a file replaced while it is read is read again at the next look.
    int error = 0;
    // Only a missing file (ENOENT) is reported here; any other error goes on to the open attempt
    // on the next line, which reports its own failure.
    container.Identity = Util::FileIdentity::Of(path, error);
    // The file must open for reading before the registry looks at it: the system's reason when
    // it does not ("File not found" when the system says it is not there).
    if (!container.Identity.Exists() && error == ENOENT)
        throw Util::XFileOpen(path, DatContainer::NotFoundText);
    // The temporary opens the file and closes it again at the end of this statement; only whether
    // it opens matters.
    std::unique_ptr<Util::BinaryFile>(Util::BinaryFile::OpenRead(path));
    container.Factory = registry.GetFactory(path, false);
    // A factory lacking the GetDat facet and a facet returning no archive both give the same "not
    // recognised" error.
    if (!container.Factory || !container.Factory->HasFacet<Papy::GetDat>())
        throw Util::XFileFormat(path, DatContainer::NotRecognisedText);
    container.Dat = container.Factory->GetFacet<Papy::GetDat>()->GetDatFile();
    if (!container.Dat)
        throw Util::XFileFormat(path, DatContainer::NotRecognisedText);
    return container;
}

void CloseDatContainer(DatContainer& container, Papy::FileFactoryRegistry& registry)
{
    // Order matters: the factory is released before Purge so the registry's cache can drop it, and
    // the archive is released last.
    container.Factory = nullptr;
    registry.Purge();
    container.Dat = nullptr;
}

bool DatContainerChanged(const DatContainer& container)
{
    // An empty path, meaning nothing was opened, never counts as changed.
    return !container.Path.empty() && !container.Identity.IsUnchanged(Util::FileIdentity::Of(container.Path));
}

bool FollowDatContainer(DatContainer& container, Papy::FileFactoryRegistry& registry)
{
    if (container.Path.empty())
        return false;
    const Util::FileIdentity now = Util::FileIdentity::Of(container.Path);
    if (container.Identity.IsUnchanged(now))
        return false;
    const std::string path = container.Path;
    CloseDatContainer(container, registry);
    // A DAT that cannot be opened is tried again only once it changes again.
    container.Path = path;
    container.Identity = now;
    // If this throws, Path and Identity are already set from the lines above, so the next call
    // sees no change until the file changes again.
    container = OpenDatContainer(registry, path);
    return true;
}

int FindDatEntry(const Papy::DatFile& dat, const std::string& relative)
{
    // Only ASCII A-Z are folded to lower case; all other bytes must match exactly.
    const auto fold = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return text;
    };
    const std::string wanted = fold(relative);
    // A linear scan that returns the first match, so if several names fold to the same text, the
    // lowest index wins.
    for (int entry = 0; entry < dat.GetEntryCount(); ++entry)
        if (fold(DatEntryRelativeName(dat, entry)) == wanted)
            return entry;
    return -1;
}

std::string DatEntryRelativeName(const Papy::DatFile& dat, int entry)
{
    std::string name = dat.GetEntryFolder(entry);
    if (!name.empty())
        name += '\\';
    name += dat.GetEntryName(entry);
    std::string extension = dat.GetEntryExtension(entry);
    if (!extension.empty())
        name += "." + extension;
    return name;
}

std::string DatEntryPath(const Papy::FileFactory& factory, const Papy::DatFile& dat, int entry)
{
    std::string relative = DatEntryRelativeName(dat, entry);
    // The check is made on the archive's backslash spelling, before separators become '/'.
    if (!Papy::IsSafeRelativeName(relative))
        throw Util::XUsage(DatContainer::UnsafeEntryText + relative);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return factory.GetFacet<Papy::GetDirectory>()->Directory.GetPath() + relative;
}

std::string DatTrackPath(const Papy::FileFactory& factory)
{
    const Papy::PapyDirectory& folder = factory.GetFacet<Papy::GetDirectory>()->Directory;
    return folder.GetPath() + folder.GetName() + ".track";
}
