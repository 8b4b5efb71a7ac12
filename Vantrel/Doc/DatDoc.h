#pragma once
// The document of a DAT container (".dat"): the archive, through the factory the registry
// builds for the file. An entry opens as a document of its own (its path is the archive's
// folder and the entry's name, read from the archive by that folder's factory); the track of
// the archive's folder opens as its ".track". Entry names that would lead outside the folder open
// nothing and say so. Closing lets the factory go and purges the registry's caches.
//
// The document follows its DAT file (FollowDatContainer): before an entry or the track is opened,
// and when a pane asks (Follow), a DAT file changed on disk since it was opened is opened anew
// and every pane told to list it again; an entry is opened by its name in the DAT as it is now,
// and one the DAT no longer has says so.
//
// A DAT document is never made empty (no File New); it enters the recent-file list.
#include <string>

#include "Papy/Container/DatFile.h"
#include "Papy/Factory/FileFactory.h"
#include "Util/CountedPointer.h"
#include "Vantrel/Doc/SubDoc.h"
#include "Vantrel/Rows/DatContainer.h"

class CDatDoc : public CSubDoc
{
public:
    typedef Velmo::Util::CountedPointer<Velmo::Papy::DatFile> File;
    typedef Velmo::Util::CountedPointer<Velmo::Papy::FileFactory> Factory;

    ~CDatDoc() override;

    bool OnNewDocument() override { return false; }

    // The archive; empty until opened.
    File GetFile() const { return m_container.Dat; }
    Factory GetFactory() const { return m_container.Factory; }

    // When the DAT file changed on disk since it was opened: opened anew, every view updated,
    // true (a failure shows its message and leaves the document without an archive). False
    // when it did not change.
    bool Follow();
    // Opens the entry of the relative name (DatEntryRelativeName) of the DAT as it is now, after
    // Follow, as a document; an entry the DAT no longer has, an unsafe name or a failed open
    // shows a message. The opened document, or null.
    wxDocument* OpenEntry(const std::string& relative);
    // Opens the track of the archive's folder (Open Track, which its pane answers); the opened
    // document, or null.
    wxDocument* OpenTrack();

protected:
    void Open(const std::string& path) override;

private:
    wxDocument* OpenPath(const std::string& path);

    DatContainer m_container;

    wxDECLARE_DYNAMIC_CLASS(CDatDoc);
};
