#include "Vantrel/App/RecentFiles.h"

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
    // The folder as the toolkit finds it; its nearest folder that exists when it is to be made.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string folder = data != nullptr && *data != 0 ? data : std::string(home != nullptr ? home : "") + "/.local/share";
    struct stat info;
    while (stat(folder.c_str(), &info) != 0 && errno == ENOENT && folder.find('/') != std::string::npos)
        folder.erase(std::max<std::size_t>(folder.rfind('/'), 1));
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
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
