#pragma once
// Installs the crash handlers for its lifetime: the fault signals (SIGSEGV, SIGBUS, SIGILL,
// SIGFPE, SIGTRAP, handled on an alternate stack so that a stack overflow is still reported),
// SIGABRT and the terminate handler; and, where they have no handler, the signals that end the
// process (SIGTERM, SIGINT, SIGHUP), which remove the temporary files of saves under way
// (TemporaryFiles) before the process ends as it would have. The destructor restores the previous
// ones, in reverse order.
//
// A write past the process's file-size limit (ulimit -f) raises SIGXFSZ, whose default ends the
// process: RefuseWritesPastTheSizeLimit, called once at the program's start before anything
// writes, ignores it for the whole process (and the programs it starts), so that every such write,
// whoever makes it (a save, the settings, the toolkit's files, the crash report), fails with
// EFBIG, "File too large", and is refused as a full disk is.
#include <csignal>
#include <exception>

namespace Velmo::Util
{
class AbortHandlerScope
{
public:
    AbortHandlerScope();
    ~AbortHandlerScope();
    AbortHandlerScope(const AbortHandlerScope&) = delete;
    AbortHandlerScope& operator=(const AbortHandlerScope&) = delete;

    static void RefuseWritesPastTheSizeLimit() noexcept;

private:
    static constexpr int FaultSignalCount = 5;
    struct sigaction m_previousFaults[FaultSignalCount];
    struct sigaction m_previousAbort;
    static constexpr int EndingSignalCount = 3;
    struct sigaction m_previousEnding[EndingSignalCount];
    bool m_endingInstalled[EndingSignalCount] = {};
    std::terminate_handler m_previousTerminate;
    stack_t m_previousStack;
    bool m_stackInstalled = false;
};
} // namespace Velmo::Util
