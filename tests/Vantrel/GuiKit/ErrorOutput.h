// The program's error output watched for the toolkit's complaints: a line of a GTK critical or
// warning ("Gtk-CRITICAL **: ...", "Gtk-WARNING **: ...") or of pixman's refusals ("*** BUG ***",
// which pixman prints itself, past GLib's log) fails the running test, or the program when no
// test runs. Each is a layout or a drawing the toolkit refused: ours.
//
// The error output (descriptor 2) is a pipe while the watch runs; a thread of its own copies
// everything to the error output it replaced as it comes, so nothing is held back from the
// terminal or the test log, and keeps the lines for Check, which the test kit calls in every
// Pump. Check first sends a mark down the pipe and waits until the thread has passed it: every
// line written before the check is in by then, whatever the thread's pace. When a sanitizer
// ends the program, its report is copied out before the end.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace GuiTest
{
class ErrorOutput
{
public:
    static ErrorOutput& Get()
    {
        static ErrorOutput* watch = new ErrorOutput; // lives to the end: the thread may outlast main
        return *watch;
    }

    // Whether the line is one of the toolkit's complaints.
    static bool IsComplaint(const std::string& line)
    {
        return line.find("Gtk-CRITICAL **") != std::string::npos || line.find("Gtk-WARNING **") != std::string::npos ||
               line.find("*** BUG ***") != std::string::npos;
    }

    // Puts the pipe in place of the error output; false when it cannot be.
    bool Start()
    {
        if (m_running)
            return true;
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return false;
        m_original = fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (m_original < 0 || dup2(ends[1], 2) < 0)
        {
            close(ends[0]);
            close(ends[1]);
            return false;
        }
        close(ends[1]);
        m_read = ends[0];
        m_running = true;
        m_thread = std::thread([this] { Copy(); });
        if (__sanitizer_set_death_callback != nullptr)
            __sanitizer_set_death_callback([] { Get().Stop(false); });
        return true;
    }

    // Fails the running test (or counts, outside one) for each complaint written so far, but
    // those that the toolkit's log writer has failed already (Reported).
    void Check()
    {
        if (!m_running)
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        const std::size_t mark = ++m_marksSent;
        lock.unlock();
        const char byte = Mark;
        if (write(2, &byte, 1) == 1)
        {
            lock.lock();
            m_passed.wait_for(lock, std::chrono::seconds(2), [&] { return m_marksPassed >= mark; });
        }
        else
            lock.lock();
        std::string lines;
        const std::size_t end = m_lines.rfind('\n');
        if (end != std::string::npos)
        {
            lines = m_lines.substr(0, end + 1);
            m_lines.erase(0, end + 1);
        }
        lock.unlock();
        for (std::size_t start = 0; start < lines.size();)
        {
            const std::size_t stop = lines.find('\n', start);
            const std::string line = lines.substr(start, stop - start);
            start = stop + 1;
            if (!IsComplaint(line))
                continue;
            if (line.find("Gtk-CRITICAL **") != std::string::npos && m_reported > 0)
            {
                --m_reported;
                continue;
            }
            if (testing::UnitTest::GetInstance()->current_test_info() == nullptr)
                ++m_outsideTests;
            ADD_FAILURE() << "toolkit complaint on the error output: " << line;
        }
    }

    // A GTK critical that the log writer has failed the test for: its line is not failed again.
    void Reported() { ++m_reported; }
    // Complaints seen while no test ran.
    int OutsideTests() const { return m_outsideTests; }

    // Gives the error output back (after a last check when asked) and ends the thread.
    void Stop(bool check = true)
    {
        if (!m_running)
            return;
        if (check)
            Check();
        std::fflush(stderr);
        m_running = false;
        // The pipe's last writing end goes: the thread copies what is left and ends.
        dup2(m_original, 2);
        if (check)
            m_thread.join();
        else
            for (int i = 0; i < 100 && !m_ended; ++i)
                usleep(10000);
    }

private:
    static constexpr char Mark = '\x1e';

    ErrorOutput() = default;

    void Copy()
    {
        char buffer[4096];
        for (;;)
        {
            const ssize_t count = read(m_read, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            std::string text(buffer, std::size_t(count));
            std::size_t marks = 0;
            for (std::size_t at; (at = text.find(Mark)) != std::string::npos; ++marks)
                text.erase(at, 1);
            for (std::size_t done = 0; done < text.size();)
            {
                const ssize_t written = write(m_original, text.data() + done, text.size() - done);
                if (written <= 0 && errno != EINTR)
                    break;
                done += written > 0 ? std::size_t(written) : 0;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines += text;
            m_marksPassed += marks;
            if (marks > 0)
                m_passed.notify_all();
        }
        close(m_read);
        m_ended = true;
    }

    std::atomic<bool> m_running{false};
    std::atomic<bool> m_ended{false};
    int m_original = -1;
    int m_read = -1;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_passed;
    std::string m_lines;
    std::size_t m_marksSent = 0;
    std::size_t m_marksPassed = 0;
    int m_reported = 0;
    int m_outsideTests = 0;
};
} // namespace GuiTest
