#pragma once
// What a DAT document does with its archive apart from showing it: opening the archive through
// the registry, the paths of the documents it opens (an entry, the folder's track), and the
// release on close.
//
// The document holds nothing of its own that the user could lose, so it follows its DAT file:
// the container keeps the identity the file had when it was opened, and when the file on disk
// is no longer that one (rewritten, replaced, gone) or may not be (opened within a step of the
// clock of its last change), the container is let go and opened anew through the registry
// (FollowDatContainer), so that its list and the entries opened from it are those of the DAT
// as it is now. An entry is then found by its name in the new DAT, or said to be gone.
//
// An entry's folder and name come from the archive. They are joined into a name relative to the
// archive's folder only when that name stays inside the folder (Papy::IsSafeRelativeName): a
// "..", a leading separator, a drive or any ':' is refused with XUsage, and nothing is opened.
#include <string>

#include "Papy/Container/DatFile.h"
#include "Papy/Factory/FileFactory.h"
#include "Papy/Factory/FileFactoryRegistry.h"
#include "Util/CountedPointer.h"
#include "Util/FileIdentity.h"

struct DatContainer
{
    Velmo::Util::CountedPointer<Velmo::Papy::FileFactory> Factory;
    Velmo::Util::CountedPointer<Velmo::Papy::DatFile> Dat;
    // The .dat file as the document was asked to open it, and its identity then.
    std::string Path;
    Velmo::Util::FileIdentity Identity;

    static constexpr const char* NotRecognisedText = "not a recognised DAT container";
    static constexpr const char* NotFoundText = "File not found";
    static constexpr const char* UnsafeEntryText = "The entry's name leads outside the archive's folder: ";
    // After the entry's relative name: the DAT read anew has no entry of that name.
    static constexpr const char* GoneEntryText = " is no longer in the archive.";
};

// The factory the registry builds for the .dat file at path, and its archive, with the path and
// the file's identity taken before it was read. A file that does not open for reading fails with
// XFileOpen and the system's reason ("File not found" when it is not there); one that no
// recognizer accepts,
// or whose factory holds no archive, with XFileFormat (path, "not a recognised DAT container");
// errors of the archive's reader pass through.
DatContainer OpenDatContainer(Velmo::Papy::FileFactoryRegistry& registry, const std::string& path);

// Whether the DAT file at the container's path is no longer the one it opened (another identity,
// or no file), or cannot be told from it (an identity taken within a step of the clock of the
// file's last change: Util::FileIdentity::Compare).
bool DatContainerChanged(const DatContainer& container);

// When the DAT file changed (DatContainerChanged): lets the container go (CloseDatContainer) and
// opens the path anew (OpenDatContainer), true; false, with nothing done, when it did not. An
// error of the new open passes to the caller, the container left empty with its path and the
// file's identity, so that it is tried again only once the file changes again.
bool FollowDatContainer(DatContainer& container, Velmo::Papy::FileFactoryRegistry& registry);

// The index of the DAT's entry whose relative name (DatEntryRelativeName) is the name, compared
// without regard to case (A to Z) as the DAT's own look-up compares; -1 when it has none.
int FindDatEntry(const Velmo::Papy::DatFile& dat, const std::string& relative);

// Lets go of the factory first, so that only the registry's cache holds it, has the registry
// purge its caches, then lets go of the archive. The container is empty afterwards.
void CloseDatContainer(DatContainer& container, Velmo::Papy::FileFactoryRegistry& registry);

// The entry's name relative to the archive's folder as the archive spells it: the folder and a
// backslash when it has a folder, the name, and a dot and the extension when it has one.
std::string DatEntryRelativeName(const Velmo::Papy::DatFile& dat, int entry);

// The path that opens the entry as a document of its own: the factory's folder and the relative
// name, its backslashes turned into '/'. An unsafe name fails with XUsage (UnsafeEntryText and
// the relative name).
std::string DatEntryPath(const Velmo::Papy::FileFactory& factory, const Velmo::Papy::DatFile& dat, int entry);

// The path of the track of the factory's folder: the folder, its name and ".track"
// ("tracks/monza/monza.track").
std::string DatTrackPath(const Velmo::Papy::FileFactory& factory);
