#include "Vantrel/App/RecentFiles.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include <wx/menu.h>

#include "Vantrel/Doc/PathText.h"

namespace
{
// The desktop list's folder as the toolkit finds it.
std::string DesktopFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return data != nullptr && *data != 0 ? data : std::string(home != nullptr ? home : "") + "/.local/share";
}

// The toolkit's log, through its C interface found at run time (the program links the toolkit's
// own libraries only through the toolkit): a message is a list of fields.
struct LogField
{
    const char* Key;
    const void* Value;
    long Length; // -1: a text ending in a zero
};
using LogWriter = int (*)(int level, const LogField* fields, std::size_t count, void* data);
using SetLogWriter = void (*)(LogWriter writer, void* data, void (*destroy)(void*));
LogWriter g_toolkitWriter = nullptr;
std::string g_quietFolder;

// Drops the toolkit's messages that name the folder of the desktop's list it cannot write; the
// others go to the toolkit's own writer.
int WriteToolkitLog(int level, const LogField* fields, std::size_t count, void* data)
{
    for (std::size_t i = 0; i < count; ++i)
        if (fields[i].Key != nullptr && std::string(fields[i].Key) == "MESSAGE" && fields[i].Value != nullptr)
        {
            const char* text = static_cast<const char*>(fields[i].Value);
            const std::string message = fields[i].Length < 0 ? std::string(text) : std::string(text, fields[i].Length);
            if (message.find("'" + g_quietFolder) != std::string::npos)
                return 1; // handled
        }
    return g_toolkitWriter(level, fields, count, data);
}
} // namespace

CRecentFiles::CRecentFiles(std::size_t maxFiles) : wxFileHistory(maxFiles), m_desktop(DesktopListWritable())
{
}

void CRecentFiles::AddFileToHistory(const wxString& file)
{
    if (m_desktop)
        wxFileHistory::AddFileToHistory(file);
    else
        wxFileHistoryBase::AddFileToHistory(file);
    ShowReadably();
}

bool CRecentFiles::DesktopListWritable()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return false;
    // The folder, or its nearest folder that exists when it is to be made.
    std::string folder = DesktopFolder();
    struct stat info;
    while (stat(folder.c_str(), &info) != 0 && errno == ENOENT && folder.find('/') != std::string::npos)
        folder.erase(std::max<std::size_t>(folder.rfind('/'), 1));
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void CRecentFiles::QuietUnwritableDesktopList()
{
    const auto set = reinterpret_cast<SetLogWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
    g_toolkitWriter = reinterpret_cast<LogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    if (DesktopListWritable() || set == nullptr || g_toolkitWriter == nullptr)
        return;
    g_quietFolder = DesktopFolder();
    set(WriteToolkitLog, nullptr, nullptr);
}

void CRecentFiles::RemoveFileFromHistory(std::size_t i)
{
    wxFileHistory::RemoveFileFromHistory(i);
    ShowReadably();
}

void CRecentFiles::Load(const wxConfigBase& config)
{
    wxFileHistory::Load(config);
    ShowReadably();
}

void CRecentFiles::AddFilesToMenu()
{
    wxFileHistory::AddFilesToMenu();
    ShowReadably();
}

void CRecentFiles::AddFilesToMenu(wxMenu* menu)
{
    wxFileHistory::AddFilesToMenu(menu);
    ShowReadably();
}

void CRecentFiles::ShowReadably()
{
    for (wxList::compatibility_iterator node = GetMenus().GetFirst(); node; node = node->GetNext())
    {
        auto* menu = static_cast<wxMenu*>(node->GetData());
        for (std::size_t i = 0; i < GetCount(); ++i)
        {
            wxMenuItem* item = menu->FindItem(GetBaseId() + int(i));
            if (item == nullptr)
                continue;
            const wxString label = item->GetItemLabel();
            const wxString shown = CPathText::Shown(label);
            if (shown != label)
                item->SetItemLabel(shown);
        }
    }
}
