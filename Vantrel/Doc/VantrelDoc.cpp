/*
 * Common base of the documents. OnOpenDocument and OnSaveDocument wrap the subclass's Open and
 * save target in CCatchPattern::Run, so any error becomes a message and a false result. Each
 * records m_knownPath and m_known, the file as it was last read or written, which the next save
 * uses to ask before overwriting a file changed on disk. Read-only documents refuse Save and
 * SaveAs and never report themselves modified.
 */
#include "Vantrel/Doc/VantrelDoc.h"

#include <filesystem>
#include <system_error>

#include "Util/PathName.h"
#include "Vantrel/Doc/BusyOpen.h"
#include "Vantrel/Doc/CatchPattern.h"
#include "Vantrel/Doc/PathText.h"

wxIMPLEMENT_ABSTRACT_CLASS(CVantrelDoc, wxDocument);

namespace
{
// The size of the file a path names on disk; 0 when it names none (a container's entry).
std::uint64_t FileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A path that names no file sets error, so the size reported is 0.
    return error ? 0 : std::uint64_t(size);
}
} // namespace

bool CVantrelDoc::OnOpenDocument(const wxString& path)
{
    const std::string file = CPathText::FromWx(path);
    // Taken before the read: a file written while it is read counts as changed. (A document
    // that never saves does not ask: its file is not read twice.)
    const Velmo::Util::KnownFile known = IsReadOnly() ? Velmo::Util::KnownFile() : Velmo::Util::KnownFile::Of(file);
    const bool opened = CCatchPattern::Run([&] {
        // An empty path keeps the empty name; otherwise only the file's name is shown while it
        // opens.
        const std::string name = file.empty() ? file : Velmo::Util::PathName(file).GetFileName();
        CBusyOpen::Run(name, FileSize(file), [&] { Open(file); });
    });
    if (!opened)
        return false;
    // The known file is replaced only after a successful open.
    m_knownPath = file;
    m_known = known;
    // SetPathName is virtual, so a subclass override (such as the "a|b" split) decides the name.
    SetPathName(file);
    Modify(false);
    SetDocumentSaved(true);
    return true;
}

bool CVantrelDoc::OnSaveDocument(const wxString& path)
{
    if (IsReadOnly())
        return false;
    const std::string file = CPathText::FromWx(path);
    bool saved = false;
    const bool ran = CCatchPattern::Run([&] {
        CCommonSave::Target target = GetSaveTarget();
        target.KnownPath = m_knownPath;
        target.Known = m_known;
        // The changed-on-disk question is asked in a Yes/No box.
        target.Ask = &CCatchPattern::AskYesNo;
        saved = CCommonSave::Save(file, target);
    });
    // A caught exception or a No answer leaves the known file and the modified flag as they were.
    if (!ran || !saved)
        return false;
    m_knownPath = file;
    // The identity is taken again after the save, so the next save compares against what was just
    // written.
    m_known = Velmo::Util::KnownFile::Of(file);
    Modify(false);
    SetDocumentSaved(true);
    return true;
}

bool CVantrelDoc::Save()
{
    return IsReadOnly() ? false : wxDocument::Save();
}

bool CVantrelDoc::SaveAs()
{
    return IsReadOnly() ? false : wxDocument::SaveAs();
}

bool CVantrelDoc::IsModified() const
{
    return !IsReadOnly() && wxDocument::IsModified();
}

void CVantrelDoc::SetPathName(const std::string& path)
{
    // The second argument makes wxDocument notify the views of the new name.
    SetFilename(CPathText::ToWx(path), true);
}

wxString CVantrelDoc::GetUserReadableName() const
{
    const wxString file = GetFilename();
    // With no file name, falls back to wxDocument's default name.
    return file.empty() ? wxDocument::GetUserReadableName() : CPathText::ShownName(CPathText::FromWx(file));
}

bool CVantrelDoc::AddsToHistory(const std::string&) const
{
    // By default no document enters the recent-file list; subclasses opt in by overriding this.
    return false;
}
