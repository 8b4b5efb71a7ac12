/*
 * Holds the stream of a file opened for the hex dump and the path it came from, answers size and
 * read requests from that stream, and reopens it on request. Paths of the form "a|b" keep only the
 * part after the bar as the document's name.
 */
#include "Vantrel/Doc/SubDoc.h"

#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Doc/DocumentSource.h"
#include "Vantrel/Doc/ReadAt.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSubDoc, CVantrelDoc);

Velmo::U64 CSubDoc::GetSize() const
{
    // 0 also after a ReadAnew that failed and left no stream.
    return m_stream.Get() != nullptr ? m_stream->Size() : 0;
}

Velmo::U32 CSubDoc::ReadAt(Velmo::U64 offset, Velmo::U32 count, void* buffer)
{
    return ReadStreamAt(m_stream.Get(), offset, count, buffer);
}

void CSubDoc::Open(const std::string& path)
{
    Stream stream = CDocumentSource::MakeUnknown(path);
    m_stream = stream;
    m_path = path;
}

void CSubDoc::ReadAnew()
{
    // A document that was never opened has nothing to read again.
    if (m_path.empty())
        return;
    // The old stream goes first, with the bytes it buffered.
    m_stream = Stream();
    // If MakeUnknown throws, m_stream stays empty and the views show nothing.
    CCatchPattern::Run([&] { m_stream = CDocumentSource::MakeUnknown(m_path); });
    UpdateAllViews();
}

void CSubDoc::SetPathName(const std::string& path)
{
    // The split is at the first bar: "archive.dat|entry.bin" names the document entry.bin.
    const std::size_t bar = path.find('|');
    CVantrelDoc::SetPathName(bar == std::string::npos ? path : path.substr(bar + 1));
}

bool CSubDoc::AddsToHistory(const std::string& path) const
{
    return path.find('|') == std::string::npos;
}
