// The settings file as the program opens it: a sound one serves; one that cannot serve (a line
// the toolkit's reader refuses, larger than the bound, not a file) is set aside beside itself
// with one notice, nothing of the toolkit's is shown, and the program's settings are written to a
// fresh file at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/log.h>

#include "Support/TempFolder.h"
#include "Vantrel/App/SettingsFile.h"
#include "Vantrel/Doc/PathText.h"

namespace
{
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every message the toolkit logs while it lives, which the program would have shown.
class Logged : public wxLog
{
public:
    Logged() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~Logged() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<std::string> Texts;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Message)
            Texts.push_back(message.utf8_string());
    }

private:
    wxLog* m_previous;
};

std::unique_ptr<wxConfigBase> Open(const std::string& path, std::string& notice)
{
    return std::unique_ptr<wxConfigBase>(CSettingsFile::Open("Vantrel", "Velmo", CPathText::ToWx(path), notice));
}
} // namespace

// A sound file serves, quietly, with its recent files; so does one the toolkit reads with a
// warning only (a key written twice: its last value).
TEST(SettingsFile, ASoundFileServes)
{
    const std::string recent = "file1=/games/n4/n4.dat\nfile2=/games/gpl/monza.dat\n";
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"sound", recent + "[Settings]\nCurrentDirectory=/games/gpl\n"},
        {"a key written twice", recent + "[Settings]\nCurrentDirectory=/games/n2\nCurrentDirectory=/games/gpl\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        VelmoTest::TempFolder folder;
        const std::string path = folder.Path(".Vantrel");
        std::ofstream(path) << c.text;
        Logged logged;
        std::string notice = "left over";
        auto settings = Open(path, notice);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(notice, "");
        EXPECT_EQ(settings->Read("Settings/CurrentDirectory", wxString()), "/games/gpl");
        wxFileHistory history;
        history.Load(*settings);
        ASSERT_EQ(history.GetCount(), 2u);
        EXPECT_EQ(history.GetHistoryFile(0), "/games/n4/n4.dat");
        EXPECT_EQ(history.GetHistoryFile(1), "/games/gpl/monza.dat");
        settings.reset();
        EXPECT_TRUE(logged.Texts.empty()) << logged.Texts.front();
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    }
}

TEST(SettingsFile, AFileThatCannotServeIsSetAsideWithOneNotice)
{
    const struct
    {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string reason;
    } cases[] = {
        {"a damaged line",
         [](const std::string& path) {
             std::ofstream(path) << "[Settings]\nCurrentDirectory=/games/gpl\nthis line has no value\n";
         },
         "it is damaged (line 3: '=' expected)"},
        {"larger than the bound",
         [](const std::string& path) {
             std::ofstream out(path);
             out << "[Settings]\n";
             for (std::uintmax_t written = 0; written <= CSettingsFile::MaxBytes; written += 32)
                 out << "# a comment of thirty-two bytes\n";
         },
         "it is larger than 1048576 bytes"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); },
         "it is not a file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        VelmoTest::TempFolder folder;
        const std::string path = folder.Path(".Vantrel");
        c.make(path);
        const bool wasFolder = std::filesystem::is_directory(path);
        const std::string before = wasFolder ? std::string() : ReadFile(path);
        // An earlier file set aside keeps its name.
        std::ofstream(path + ".damaged") << "an earlier one";
        Logged logged;
        std::string notice;
        auto settings = Open(path, notice);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(notice, "The settings file " + path + " cannot be used: " + c.reason + ".\nIt has been renamed " +
                              path + ".damaged-2, and the program starts with its default settings.");
        EXPECT_EQ(ReadFile(path + ".damaged"), "an earlier one");
        EXPECT_EQ(std::filesystem::is_directory(path + ".damaged-2"), wasFolder);
        if (!wasFolder)
        {
            EXPECT_EQ(ReadFile(path + ".damaged-2"), before);
        }
        // The defaults, and a fresh file of the program's settings at the end.
        EXPECT_EQ(settings->Read("Settings/CurrentDirectory", wxString("none")), "none");
        settings->Write("Settings/CurrentDirectory", wxString("/games/n4"));
        settings.reset();
        EXPECT_EQ(logged.Texts, std::vector<std::string>{});
        EXPECT_NE(ReadFile(path).find("CurrentDirectory=/games/n4"), std::string::npos) << ReadFile(path);
    }
}
