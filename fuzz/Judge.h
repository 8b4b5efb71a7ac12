#pragma once
// The one judge of every fuzzing harness: what an error met while running an input means.
//
//   Load, Ask  Before a load succeeds, and in a question to what loaded (a look-up, a lazy read
//              of the file's bytes), the library's errors are the input's refusal: a file-format,
//              stream or usage error, or an assertion of the table of named refusals
//              (tests/Support/NamedAssertions.h). Any other assertion is a finding.
//   Must       After the load, a save, an edit, a reload of what was saved or a comparison must
//              work: any exception there is a finding (what loaded must save, and what was
//              saved must load back).
//   Save       A save that checks the whole file before it writes may refuse a file it cannot
//              write with the file's error (a file-format error or a named assertion), as long
//              as it wrote nothing; anything else is a finding, as in Must.
//
// An exception that is not one of the library's is a finding wherever it is met. A finding is
// printed ("finding: <what>" and the error's text) and ends the run as a crash does, so that
// libFuzzer keeps the input; a test hands the judge a report of its own instead.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "Support/NamedAssertions.h"
#include "Util/Exception.h"
#include "Util/MemoryStream.h"

namespace VelmoFuzz
{
class Judge
{
public:
    // Receives the text of a finding; the default prints it and aborts.
    typedef std::function<void(const std::string& text)> Report;

    explicit Judge(std::string harness, Report report = nullptr)
        : m_harness(std::move(harness)), m_report(std::move(report))
    {
    }

    // Runs the load; true when it succeeded, false when the input was refused.
    template <class Step>
    bool Load(Step&& step)
    {
        return Refusable("the load", step);
    }
    // Runs one question to what loaded; a refusal ends only that question (false).
    template <class Step>
    bool Ask(Step&& step)
    {
        return Refusable("a question", step);
    }
    // Runs a step after the load that must work: false (after the finding) when it threw.
    template <class Step>
    bool Must(const std::string& what, Step&& step)
    {
        try
        {
            step();
            return true;
        }
        catch (const Velmo::Util::Exception& e)
        {
            Finding(what + " threw", e.GetText());
        }
        catch (const std::exception& e)
        {
            Finding(what + " threw an exception not ours", e.what());
        }
        catch (...)
        {
            Finding(what + " threw an exception not ours");
        }
        return false;
    }
    // Runs a save into target that may refuse the file up front; true when it saved.
    template <class Step>
    bool Save(const std::string& what, const Velmo::Util::MemoryStream& target, Step&& step)
    {
        try
        {
            step();
            return true;
        }
        catch (const Velmo::Util::Exception& e)
        {
            const auto* assertion = dynamic_cast<const Velmo::Util::XAssertion*>(&e);
            const bool fileError = dynamic_cast<const Velmo::Util::XFileFormat*>(&e) != nullptr ||
                                   (assertion != nullptr && VelmoTest::IsNamedAssertion(*assertion));
            if (!fileError)
                Finding(what + " threw", e.GetText());
            else if (target.Size() != 0)
                Finding(what + " refused the file after it began writing", e.GetText());
        }
        catch (const std::exception& e)
        {
            Finding(what + " threw an exception not ours", e.what());
        }
        catch (...)
        {
            Finding(what + " threw an exception not ours");
        }
        return false;
    }

    // A finding of the harness's own checks.
    void Finding(const std::string& what, const std::string& detail = "")
    {
        ++m_findings;
        const std::string text = "finding: " + what + "\n" + m_harness + ": " + detail;
        if (m_report)
        {
            m_report(text);
            return;
        }
        std::fprintf(stderr, "%s\n", text.c_str());
        std::abort();
    }
    // A finding unless the condition holds.
    void Check(bool condition, const std::string& what, const std::string& detail = "")
    {
        if (!condition)
            Finding(what, detail);
    }
    // Judges an error met before the load succeeded or in a question: a finding unless it is a
    // refusal.
    void Refused(const Velmo::Util::Exception& error)
    {
        if (!VelmoTest::IsRefusal(error))
            Finding("an assertion that refuses no file", error.GetText());
    }

    int GetFindings() const { return m_findings; }

private:
    template <class Step>
    bool Refusable(const char* what, Step& step)
    {
        try
        {
            step();
            return true;
        }
        catch (const Velmo::Util::Exception& e)
        {
            Refused(e);
        }
        catch (const std::exception& e)
        {
            Finding(std::string(what) + " threw an exception not ours", e.what());
        }
        catch (...)
        {
            Finding(std::string(what) + " threw an exception not ours");
        }
        return false;
    }

    std::string m_harness;
    Report m_report;
    int m_findings = 0;
};
} // namespace VelmoFuzz
