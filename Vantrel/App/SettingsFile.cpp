#include "Vantrel/App/SettingsFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "Util/BinaryFile.h"
#include "Util/Exception.h"
#include "Vantrel/Doc/PathText.h"

namespace
{
// Keeps the first error the toolkit logs while it lives, and shows none of its messages: a
// warning (a key written twice, whose last value the reader takes) is no damage.
class FirstComplaint : public wxLog
{
public:
    FirstComplaint() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~FirstComplaint() override { wxLog::SetActiveTarget(m_previous); }
    std::string Text;
    bool Complained = false;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level > wxLOG_Error || Complained)
            return;
        Complained = true;
        // "file '', line 120: '=' expected." -> "line 120: '=' expected": the reader of a copy
        // in memory knows no file name.
        Text = message.utf8_string();
        if (const std::size_t line = Text.find("line "); line != std::string::npos)
            Text.erase(0, line);
        while (!Text.empty() && (Text.back() == '.' || Text.back() == '\n'))
            Text.pop_back();
    }

private:
    wxLog* m_previous;
};

// The settings of the file at path, which is absolute (the toolkit is not asked for its folders),
// written as documents are saved (Util::BinaryFile: a new file beside the target put in its place
// once written and synced; through a symbolic link, which stays), not by the toolkit's own flush,
// which would put a plain file in a link's place. Written only when their text changed, and never
// when not kept.
class SavedSettings : public wxFileConfig
{
public:
    SavedSettings(const wxString& application, const wxString& vendor, const wxString& path, bool kept)
        : wxFileConfig(application, vendor, path, wxString(), wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH),
          m_path(CPathText::FromWx(path)), m_kept(kept)
    {
    }
    // Before the toolkit's destructor, which would flush them its own way.
    ~SavedSettings() override { Flush(); }

    // A write the system refuses is logged, in the program's words.
    bool Flush(bool = false) override
    {
        // Save marks the settings written, for the toolkit's destructor too.
        wxMemoryOutputStream text;
        if (!Save(text) || !m_kept)
            return m_kept;
        std::string bytes(text.GetLength(), '\0');
        text.CopyTo(bytes.data(), bytes.size());
        // The file as it is now read only when it is of the text's size: one grown past it since
        // is not read whole to tell.
        std::error_code error;
        if (std::filesystem::file_size(m_path, error) == bytes.size() && !error)
        {
            std::ifstream current(m_path, std::ios::binary);
            if (std::string(std::istreambuf_iterator<char>(current), {}) == bytes)
                return true;
        }
        try
        {
            std::unique_ptr<Velmo::Util::BinaryFile> file(Velmo::Util::BinaryFile::CreateAlways(m_path));
            file->Write(Velmo::U32(bytes.size()), bytes.data());
            file->Commit();
            return true;
        }
        catch (const Velmo::Util::Exception& error)
        {
            std::string reason = error.GetText();
            while (!reason.empty() && reason.back() == '\n')
                reason.pop_back();
            wxLogError("%s", wxString::FromUTF8("The settings were not saved.\n" + reason));
            return false;
        }
    }

private:
    const std::string m_path;
    const bool m_kept;
};

// Why the settings file cannot be written where it is, as a save finds it (its folder, or the file,
// refuses); empty when it can.
std::string Unwritable(const std::string& path)
{
    try
    {
        std::unique_ptr<Velmo::Util::BinaryFile>(Velmo::Util::BinaryFile::CreateAlways(path));
        return std::string();
    }
    catch (const Velmo::Util::XFileOpen& error)
    {
        return error.GetSystemText().empty() ? std::string("it cannot be made") : error.GetSystemText();
    }
}

std::string SystemText(int error)
{
    return std::strerror(error);
}
} // namespace

wxString CSettingsFile::DefaultPath(const wxString& application)
{
    return wxFileConfig::GetLocalFileName(application);
}

std::string CSettingsFile::NoticeText(const std::string& path, const std::string& reason, const std::string& aside)
{
    std::string text = "The settings file " + path + " cannot be used: " + reason + ".\n";
    if (!aside.empty())
        text += "It has been renamed " + aside + ", and the program starts with its default settings.";
    else
        text += "The program starts with its default settings and leaves the file as it is.";
    return text;
}

std::string CSettingsFile::Refusal(const wxString& path)
{
    const std::string name = CPathText::FromWx(path);
    struct stat info;
    if (stat(name.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : SystemText(errno);
    if (!S_ISREG(info.st_mode))
        return "it is not a file";
    if (std::uintmax_t(info.st_size) > MaxBytes)
        return "it is larger than " + std::to_string(MaxBytes) + " bytes";
    FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr)
        return SystemText(errno);
    std::string bytes(std::size_t(info.st_size), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return "it cannot be read";
    bytes.resize(read);
    // Read as the toolkit reads it, with what it would have said kept.
    FirstComplaint complaint;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxFileConfig parsed(stream);
    if (complaint.Complained)
        return complaint.Text.empty() ? std::string("it is damaged") : "it is damaged (" + complaint.Text + ")";
    return std::string();
}

wxConfigBase* CSettingsFile::Open(const wxString& application, const wxString& vendor, const wxString& path,
                                  std::string& notice)
{
    notice.clear();
    const std::string reason = Refusal(path);
    const std::string name = CPathText::FromWx(path);
    if (reason.empty())
    {
        const std::string refused = Unwritable(name);
        if (!refused.empty())
            notice = "The settings file " + name + " cannot be written: " + refused +
                     ".\nThe settings and the recent-file list are not kept this run.";
        FirstComplaint quiet;
        return new SavedSettings(application, vendor, path, refused.empty());
    }
    std::string aside;
    for (int attempt = 1; attempt <= 100 && aside.empty(); ++attempt)
    {
        const std::string candidate = name + ".damaged" + (attempt > 1 ? "-" + std::to_string(attempt) : "");
        struct stat info;
        if (lstat(candidate.c_str(), &info) == 0)
            continue;
        if (std::rename(name.c_str(), candidate.c_str()) != 0)
            break;
        aside = candidate;
    }
    notice = NoticeText(name, reason, aside);
    if (!aside.empty())
        return new SavedSettings(application, vendor, path, true);
    // Left where it is: settings of this run only, never written over it.
    wxMemoryInputStream empty("", 0);
    return new wxFileConfig(empty);
}
