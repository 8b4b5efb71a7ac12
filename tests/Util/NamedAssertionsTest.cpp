// The table of the assertions by which readers refuse damaged files, and how the fuzzing
// harnesses judge what they catch by it and what a step after the load throws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../fuzz/Judge.h"
#include "../fuzz/Refusal.h"
#include "Support/NamedAssertions.h"
#include "Util/Exception.h"

using namespace VelmoTest;
using Velmo::Util::XAssertion;

TEST(NamedAssertions, KnowTheRefusalsByTextAndUnit)
{
    struct Case
    {
        const char* expression;
        const char* unit;
        bool named;
    };
    const Case cases[] = {
        {"p != SubObjects.end()", ".\\N4TdoFile.cpp", true},
        {"result == CMP_NO_ERROR && dp.InBytesRemaining == 0", ".\\Papy\\PkCompression.cpp", true},
        {"false", ".\\WallType.cpp", true},
        {"false", ".\\GPLTrkFile.cpp", true},
        {"a != 0", ".\\N4FSection.cpp", true},
        // The same text in a unit that does not refuse files with it.
        {"false", ".\\ThreeDObject.cpp", false},
        {"false", ".\\GPLHandle.cpp", false},
        {"a != 0", ".\\N4Group.cpp", false},
        // Checks of the callers' own indices and of what the readers must have refused.
        {"GetXSectionCount() > 0", ".\\ThreeDObjectTrackSegment.cpp", false},
        {"i >= 0 && i < int(m_texels.size())", ".\\N4FSection.cpp", false},
        {"i >= 0 && i < int(m_boundaries.size())", ".\\N4WSection.cpp", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.expression) + " in " + c.unit);
        EXPECT_EQ(IsNamedAssertion(XAssertion(c.expression, c.unit, 1)), c.named);
        EXPECT_EQ(IsRefusal(XAssertion(c.expression, c.unit, 1)), c.named);
    }
    EXPECT_TRUE(IsRefusal(Velmo::Util::XFileFormat("bad.ptf", "N4 ptf TrackSegment without X sections")));
}

// Every text of the table is one the library raises: a check whose text changed, or a misspelt
// entry, shows here rather than as a refusal taken for a finding.
TEST(NamedAssertions, AreTextsTheLibraryRaises)
{
    const std::filesystem::path root = std::filesystem::path(VELMO_TEST_SOURCE_DIR).parent_path();
    std::string sources;
    for (const char* folder : {"Papy", "Util"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            {
                std::ifstream file(entry.path());
                std::ostringstream text;
                text << file.rdbuf();
                sources += text.str();
            }
    for (const NamedAssertion& named : NamedAssertions)
    {
        const std::string text = named.expression;
        const bool quoted = sources.find('"' + text + '"') != std::string::npos;
        const bool written = sources.find("VELMO_ASSERT(" + text + ");") != std::string::npos;
        EXPECT_TRUE(quoted || written) << text;
    }
}

// A harness takes a named assertion as the reader's refusal and ends on any other, as on a
// crash, so that libFuzzer keeps the input.
TEST(NamedAssertionsDeathTest, AnyOtherEndsAHarnessRun)
{
    VelmoFuzz::Refused(XAssertion("p != SubObjects.end()", ".\\GPLTdoFile.cpp", 1185));
    VelmoFuzz::Refused(Velmo::Util::XFileOpen("a\\0b", "Invalid argument"));
    EXPECT_DEATH(VelmoFuzz::Refused(XAssertion("GetXSectionCount() > 0", ".\\ThreeDObjectTrackSegment.cpp", 190)),
                 "an assertion that refuses no file(.|\n)*ThreeDObjectTrackSegment.cpp: 190");
}

// The harnesses' judge: before the load and in a question, the library's errors and the named
// assertions are refusals; a step after the load (a save, an edit, a reload) must not throw at
// all; a save may refuse a file with the file's error only before it wrote anything.
TEST(FuzzJudge, TellsRefusalsFromFindingsByStep)
{
    using Velmo::Util::XFileFormat;
    enum Step
    {
        Load,
        Ask,
        Must,
        Save
    };
    struct Case
    {
        Step step;
        std::function<void()> error;
        bool written; // the save wrote a byte before the error
        const char* finding; // the finding's first line; nullptr: a refusal
    };
    const auto format = [] { throw XFileFormat("a.lyt", "GPL Lyt file version error"); };
    const auto named = [] { throw XAssertion("p != SubObjects.end()", ".\\N4TdoFile.cpp", 1); };
    const auto unnamed = [] { throw XAssertion("i >= 0 && i < GetControlCount()", ".\\GPLLytFile.cpp", 75); };
    const auto write = [] { throw Velmo::Util::XFileWrite("saved.lyt", "No space left on device"); };
    const auto foreign = [] { throw std::out_of_range("vector"); };
    const Case cases[] = {
        {Load, nullptr, false, nullptr},
        {Load, format, false, nullptr},
        {Load, named, false, nullptr},
        {Load, unnamed, false, "finding: an assertion that refuses no file"},
        {Load, foreign, false, "finding: the load threw an exception not ours"},
        {Ask, [] { throw Velmo::Util::XFileRead("fuzz.mip"); }, false, nullptr},
        {Ask, unnamed, false, "finding: an assertion that refuses no file"},
        // An error after the load: the saved file does not load back.
        {Must, nullptr, false, nullptr},
        {Must, format, false, "finding: the step threw"},
        {Must, named, false, "finding: the step threw"},
        {Must, write, false, "finding: the step threw"},
        {Must, foreign, false, "finding: the step threw an exception not ours"},
        {Save, nullptr, true, nullptr},
        {Save, format, false, nullptr},
        {Save, named, false, nullptr},
        {Save, format, true, "finding: the step refused the file after it began writing"},
        {Save, unnamed, false, "finding: the step threw"},
        {Save, write, false, "finding: the step threw"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(&c - cases));
        std::vector<std::string> findings;
        VelmoFuzz::Judge judge("Harness", [&](const std::string& text) { findings.push_back(text); });
        Velmo::Util::MemoryStream target("saved");
        const auto step = [&] {
            if (c.written)
                target.Write(1, "x");
            if (c.error)
                c.error();
        };
        bool ran = false;
        switch (c.step)
        {
        case Load: ran = judge.Load(step); break;
        case Ask: ran = judge.Ask(step); break;
        case Must: ran = judge.Must("the step", step); break;
        case Save: ran = judge.Save("the step", target, step); break;
        }
        EXPECT_EQ(ran, !c.error);
        EXPECT_EQ(judge.GetFindings(), c.finding ? 1 : 0);
        ASSERT_EQ(findings.size(), c.finding ? 1u : 0u);
        if (c.finding)
        {
            EXPECT_EQ(findings[0].substr(0, findings[0].find('\n')), c.finding);
        }
    }
}

// A finding names the harness and carries the error's text; with no report of its own the
// judge ends the run, as a crash does.
TEST(FuzzJudgeDeathTest, AnErrorAfterTheLoadEndsTheRun)
{
    VelmoFuzz::Judge judge("LytFileFuzz");
    EXPECT_TRUE(judge.Load([] {}));
    EXPECT_DEATH(judge.Must("the reload of the saved file",
                            [] { throw Velmo::Util::XFileFormat("saved.lyt", "GPL Lyt header file size error"); }),
                 "finding: the reload of the saved file threw\nLytFileFuzz: .*saved.lyt(.|\n)*GPL Lyt header file "
                 "size error");
}
