#include "Util/AbortHandler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "Util/VersionInfo.h"
#include "Util/XProcessorExceptionWin32.h"

namespace Velmo::Util
{
namespace
{
// Everything the handler needs is prepared here beforehand, so that it only reads it.
char g_title[256] = "Vantrel";
char g_noticeText[2048] =
    "Program has been terminated by an unexpected condition.\nAn error log has been written to %1. Please "
    "email this to the author along with a description of the problem.";
char g_noFileNotice[2048] =
    "Program has been terminated by an unexpected condition.\nNo error log could be written. Please email "
    "the report below to the author along with a description of the problem.";
char g_noticeProgram[PATH_MAX] = "";
char g_fallbackFolder[PATH_MAX] = "/tmp";
// The error file in the temporary folder, and in the fallback folder should that refuse it.
char g_reportPath[PATH_MAX + 32] = "";
char g_fallbackPath[PATH_MAX + 32] = "";
// The error file written, and the notice that names it, composed by the handler.
char g_writtenPath[PATH_MAX + 64] = "";
char g_notice[sizeof g_noticeText + sizeof g_writtenPath] = "";
volatile sig_atomic_t g_prepared = 0;
volatile sig_atomic_t g_handling = 0;

AbortHandlerGui g_handler;

void Copy(char* to, std::size_t capacity, const std::string& from)
{
    std::size_t n = from.size() < capacity - 1 ? from.size() : capacity - 1;
    std::memcpy(to, from.data(), n);
    to[n] = 0;
}

// False when the system refused a byte (a full disk, the file-size limit).
bool WriteAll(int fd, const char* data, std::size_t length)
{
    while (length > 0)
    {
        ssize_t written = write(fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        length -= std::size_t(written);
    }
    return true;
}

bool WriteText(int fd, const char* text)
{
    return WriteAll(fd, text, std::strlen(text));
}

// Appends text to a buffer of the given capacity, cutting what does not fit; the end so far.
char* Append(char* at, const char* end, const char* text)
{
    while (*text != 0 && at + 1 < end)
        *at++ = *text++;
    *at = 0;
    return at;
}

char* AppendDecimal(char* at, const char* end, unsigned long value)
{
    char digits[24];
    int n = 0;
    do
    {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    text[n] = 0;
    return Append(at, end, text);
}

bool WriteDecimal(int fd, unsigned value)
{
    char text[24];
    AppendDecimal(text, text + sizeof text, value);
    return WriteText(fd, text);
}

// Creates the error file at the path when nothing has that name, else one of this process's
// own beside it ("VantrelErr-<process>.txt", then "VantrelErr-<process>-2.txt", ...): another
// crash's report is never removed, and a name planted in a shared temporary folder is never
// followed (the file is created exclusively). The name written is left in g_writtenPath.
int CreateReportFile(const char* path)
{
    const char* const end = g_writtenPath + sizeof g_writtenPath;
    const std::size_t length = std::strlen(path);
    const std::size_t extension = length >= 4 && std::strcmp(path + length - 4, ".txt") == 0 ? length - 4 : length;
    for (unsigned attempt = 0; attempt < 100; ++attempt)
    {
        if (attempt == 0)
            Append(g_writtenPath, end, path);
        else
        {
            char* at = g_writtenPath;
            for (std::size_t i = 0; i < extension && at + 1 < end; ++i)
                *at++ = path[i];
            at = Append(at, end, "-");
            at = AppendDecimal(at, end, static_cast<unsigned long>(getpid()));
            if (attempt > 1)
                at = AppendDecimal(Append(at, end, "-"), end, attempt);
            Append(at, end, path + extension);
        }
        const int fd = open(g_writtenPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The notice naming the error file written, with %1 standing for its path.
const char* ComposeNotice()
{
    const char* const end = g_notice + sizeof g_notice;
    char* at = g_notice;
    const char* mark = std::strstr(g_noticeText, "%1");
    const char* text = g_noticeText;
    while (*text != 0 && text != mark && at + 1 < end)
        *at++ = *text++;
    *at = 0;
    if (mark != nullptr)
        Append(Append(at, end, g_writtenPath), end, mark + 2);
    return g_notice;
}

// The first line, then the exception's text; false when the system refused a write.
bool WriteReport(int fd, const Exception& exception)
{
    U16 a, b, c, d;
    VersionInfo().GetFileVersion(a, b, c, d);
    bool written = WriteText(fd, g_title) && WriteText(fd, " Version ") && WriteDecimal(fd, a) &&
                   WriteText(fd, ",") && WriteDecimal(fd, b) && WriteText(fd, ",") && WriteDecimal(fd, c) &&
                   WriteText(fd, ",") && WriteDecimal(fd, d) && WriteText(fd, " Error File\n");
    if (auto* report = dynamic_cast<const XProcessorExceptionWin32*>(&exception))
        return written && WriteAll(fd, report->GetReport(), report->GetReportLength());
    try
    {
        std::string text = exception.GetText();
        return written && WriteAll(fd, text.data(), text.size());
    }
    catch (...)
    {
        return written;
    }
}

bool Succeeded(pid_t child)
{
    int status = 0;
    pid_t ended;
    do
        ended = waitpid(child, &status, 0);
    while (ended < 0 && errno == EINTR);
    return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ShowNotice(char* path, const char* notice)
{
    if (g_noticeProgram[0] != 0)
    {
        pid_t child = fork();
        if (child == 0)
        {
            char option[] = "--crash-notice";
            char* arguments[] = {g_noticeProgram, option, path, nullptr};
            execv(g_noticeProgram, arguments);
            _exit(127);
        }
        if (child > 0 && Succeeded(child))
            return;
    }
    WriteText(STDERR_FILENO, notice);
    WriteText(STDERR_FILENO, "\n");
}

// No error file: the report goes to standard error after its notice, and to the notice program
// through a pipe on its standard input.
void ShowReportText(const Exception& exception)
{
    WriteText(STDERR_FILENO, g_noFileNotice);
    WriteText(STDERR_FILENO, "\n\n");
    WriteReport(STDERR_FILENO, exception);
    int ends[2];
    if (g_noticeProgram[0] == 0 || pipe(ends) != 0)
        return;
    pid_t child = fork();
    if (child == 0)
    {
        close(ends[1]);
        if (ends[0] != STDIN_FILENO && (dup2(ends[0], STDIN_FILENO) < 0 || close(ends[0]) != 0))
            _exit(127);
        char option[] = "--crash-text";
        char* arguments[] = {g_noticeProgram, option, nullptr};
        execv(g_noticeProgram, arguments);
        _exit(127);
    }
    close(ends[0]);
    if (child > 0)
    {
        // A program that stops reading must not end this process with SIGPIPE.
        struct sigaction ignore;
        std::memset(&ignore, 0, sizeof ignore);
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, nullptr);
        WriteReport(ends[1], exception);
    }
    close(ends[1]);
    if (child > 0)
        Succeeded(child);
}

// The error file's path in a folder.
std::string ReportPathIn(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder != "/")
        folder += '/';
    return folder + "VantrelErr.txt";
}

// A folder that exists and in which files may be made.
bool IsUsableFolder(const char* folder)
{
    struct stat info;
    return stat(folder, &info) == 0 && S_ISDIR(info.st_mode) && access(folder, W_OK | X_OK) == 0;
}
} // namespace

AbortHandlerGui& AbortHandlerGui::Get() noexcept
{
    return g_handler;
}

void AbortHandlerGui::SetApplicationTitle(const std::string& title)
{
    Copy(g_title, sizeof g_title, title);
    g_prepared = 0;
}

void AbortHandlerGui::SetNoticeText(const std::string& text)
{
    Copy(g_noticeText, sizeof g_noticeText, text);
    g_prepared = 0;
}

void AbortHandlerGui::SetNoticeProgram(const std::string& program)
{
    Copy(g_noticeProgram, sizeof g_noticeProgram, program);
}

void AbortHandlerGui::SetNoFileNoticeText(const std::string& text)
{
    Copy(g_noFileNotice, sizeof g_noFileNotice, text);
}

void AbortHandlerGui::SetFallbackFolder(const std::string& folder)
{
    Copy(g_fallbackFolder, sizeof g_fallbackFolder, folder);
    g_prepared = 0;
}

std::string AbortHandlerGui::GetReportPath()
{
    const char* folder = std::getenv("TMPDIR");
    if (folder != nullptr && *folder != 0 && IsUsableFolder(folder))
        return ReportPathIn(folder);
    return ReportPathIn(g_fallbackFolder);
}

void AbortHandlerGui::Prepare() noexcept
{
    try
    {
        Copy(g_reportPath, sizeof g_reportPath, GetReportPath());
        Copy(g_fallbackPath, sizeof g_fallbackPath, ReportPathIn(g_fallbackFolder));
        g_prepared = 1;
    }
    catch (...)
    {
    }
}

void AbortHandlerGui::Handle(const Exception& exception) noexcept
{
    // A fault while reporting ends the process at once.
    if (g_handling)
        _exit(1);
    g_handling = 1;
    if (!g_prepared)
        Prepare();

    // The temporary folder may have gone since it was chosen, or refuse the report's bytes (a full
    // disk, the file-size limit): the fallback folder is tried next. A report not written whole is
    // removed, and when none is, the notice holds the report's text.
    const char* const folders[] = {g_reportPath, g_fallbackPath};
    for (const char* path : folders)
    {
        if (path == g_fallbackPath && std::strcmp(g_fallbackPath, g_reportPath) == 0)
            break;
        const int fd = CreateReportFile(path);
        if (fd < 0)
            continue;
        const bool written = WriteReport(fd, exception);
        fsync(fd);
        if (close(fd) == 0 && written)
        {
            ShowNotice(g_writtenPath, ComposeNotice());
            _exit(1);
        }
        unlink(g_writtenPath);
    }
    ShowReportText(exception);
    _exit(1);
}
} // namespace Velmo::Util
