#pragma once
// The settings of the program (the folder File Open starts in, the recent files), kept by the
// toolkit's file of settings in the home folder (~/.Vantrel). A file that cannot serve is never
// answered with the toolkit's own messages (one box per damaged line, another at exit when it
// cannot be written back) nor read at length: one that cannot be read, is larger than MaxBytes
// or holds a line the toolkit's reader refuses is set aside (renamed beside itself as
// "<name>.damaged", "<name>.damaged-2", ...), and the program starts with its defaults and a
// file of its own. Set aside or not, the user is told once, in a plain notice. A file the
// toolkit reads with a warning only (a key written twice, of which it takes the last value)
// serves, without a notice. The file is written as documents are saved (through a symbolic link,
// which stays; a new file put in its place once whole), when the settings changed. A file that
// cannot be written where it is (a home that may not be written) serves as read, with a notice
// that the settings and the recent-file list are not kept this run, and is never written.
#include <cstdint>
#include <string>

#include <wx/string.h>

class wxConfigBase;

class CSettingsFile
{
public:
    // The settings of the file at path, an absolute one (made when missing), for the application and vendor; the
    // notice to show the user is left in notice (empty when the file served).
    static wxConfigBase* Open(const wxString& application, const wxString& vendor, const wxString& path,
                              std::string& notice);
    // The settings file's path for the application: the toolkit's own choice.
    static wxString DefaultPath(const wxString& application);

    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    // The notice, given the file, why it could not serve, and where it was put (empty when it
    // could not be moved: it is then neither read nor written).
    static std::string NoticeText(const std::string& path, const std::string& reason, const std::string& aside);

private:
    // Why the file cannot serve; empty when it can (or does not exist).
    static std::string Refusal(const wxString& path);
};
