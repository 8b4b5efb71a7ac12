#pragma once
// The recent-file list of the File menus. Its paths keep their bytes (CPathText); the menus show
// them readably, as the documents' titles do, whatever their bytes.
//
// The list is the program's, kept with its settings. The toolkit's list hands each file on to the
// desktop's list of recently used files as well (which its file chooser shows as "Recent"): that
// list's manager writes its file, every program's files in it, anew at each addition, in its data
// folder ($XDG_DATA_HOME, else ~/.local/share), and says on the error output when it cannot. The
// files are handed on only where it can: its data folder may be written (or made), and no
// file-size limit is set, under which whether the whole file fits cannot be known beforehand.
// The toolkit's file chooser adds the files it opens to that list all the same (the toolkit's
// switch to stop it writes the list empty instead): where the list cannot be written, the
// toolkit's complaints of its folder are kept off the error output, the program's start having
// set them aside (QuietUnwritableDesktopList).
#include <wx/filehistory.h>

class CRecentFiles : public wxFileHistory
{
public:
    // Made once the toolkit has started.
    explicit CRecentFiles(std::size_t maxFiles);

    // Whether the files are handed on to the desktop's list, as above.
    static bool DesktopListWritable();
    // Called once, before the toolkit starts.
    static void QuietUnwritableDesktopList();

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(std::size_t i) override;
    void Load(const wxConfigBase& config) override;
    void AddFilesToMenu() override;
    void AddFilesToMenu(wxMenu* menu) override;

private:
    const bool m_desktop;

    // The framework labels the entries with their paths as the toolkit holds them.
    void ShowReadably();
};
