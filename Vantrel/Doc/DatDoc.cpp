/*
 * Keeps a DatContainer opened through the global FileFactoryRegistry and closes it when the
 * document is destroyed. Follow reopens the container when its file changed and refreshes the
 * views. OpenEntry and OpenTrack call Follow first, then compute a path inside CCatchPattern::Run
 * and open it silently through the document manager. Any error shows a message and yields a null
 * document.
 */
#include "Vantrel/Doc/DatDoc.h"

#include <wx/utils.h>

#include "Papy/Factory/FileFactoryRegistry.h"
#include "Util/Exception.h"
#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Doc/PathText.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDatDoc, CSubDoc);

CDatDoc::~CDatDoc()
{
    // The busy cursor stays up for the whole close.
    wxBusyCursor wait;
    CloseDatContainer(m_container, *Velmo::Papy::FileFactoryRegistry::Instance());
}

void CDatDoc::Open(const std::string& path)
{
    // Opened into a local and assigned only when the open returned, so a throw leaves m_container
    // as it was.
    DatContainer container = OpenDatContainer(*Velmo::Papy::FileFactoryRegistry::Instance(), path);
    m_container = container;
}

wxDocument* CDatDoc::OpenPath(const std::string& path)
{
    wxDocManager* manager = GetDocumentManager();
    // wxDOC_SILENT opens the given path without showing a file selector. Without a document
    // manager nothing opens.
    return manager != nullptr ? manager->CreateDocument(CPathText::ToWx(path), wxDOC_SILENT) : nullptr;
}

bool CDatDoc::Follow()
{
    // A look at the file's identity: the wait is shown only when there is more to do.
    if (!DatContainerChanged(m_container))
        return false;
    // Stays false when Run caught an exception during the reopen.
    bool followed = false;
    {
        wxBusyCursor wait;
        CCatchPattern::Run(
            [&] { followed = FollowDatContainer(m_container, *Velmo::Papy::FileFactoryRegistry::Instance()); });
    }
    // A DAT that could not be opened again was let go as well: the panes show what is left.
    UpdateAllViews();
    return followed;
}

wxDocument* CDatDoc::OpenEntry(const std::string& relative)
{
    Follow();
    std::string path;
    if (!CCatchPattern::Run([&] {
            // With no archive or factory, path stays empty and nothing opens, without a message.
            if (!m_container.Factory || !m_container.Dat)
                return;
            const int entry = FindDatEntry(*m_container.Dat, relative);
            // A negative index means the DAT no longer has an entry of that name; the message is
            // the name followed by GoneEntryText.
            if (entry < 0)
                throw Velmo::Util::XUsage(relative + DatContainer::GoneEntryText);
            path = DatEntryPath(*m_container.Factory, *m_container.Dat, entry);
        }))
        return nullptr;
    return path.empty() ? nullptr : OpenPath(path);
}

wxDocument* CDatDoc::OpenTrack()
{
    Follow();
    std::string path;
    if (!CCatchPattern::Run([&] {
            // The track needs only the factory, not the archive.
            if (m_container.Factory)
                path = DatTrackPath(*m_container.Factory);
        }))
        return nullptr;
    return path.empty() ? nullptr : OpenPath(path);
}
