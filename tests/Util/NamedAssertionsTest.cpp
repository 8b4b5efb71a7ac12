// The table of the assertions by which readers refuse damaged files, and how the fuzzing
// harnesses judge what they catch by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
