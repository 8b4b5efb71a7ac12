// What a derived thing was derived from stays current exactly while the inputs it noted are as
// they were: a file's identity, a folder's names matching patterns, which folder a path names,
// and a missing file's absence from the first folder above it that exists.
#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "Support/LaterChange.h"
#include "Support/SettledClock.h"
#include "Support/TempFolder.h"
#include "Util/DerivedFrom.h"

using Velmo::Util::DerivedFrom;
using VelmoTest::TempFolder;

using VelmoTest::LaterChange;

// Each case starts from a fresh folder holding g/g.dat and g/a.3do, notes one input, expects the
// note to be current at once, then makes one change and compares the result with the expected
// answer.
TEST(DerivedFrom, CurrentWhileEveryInputIsAsItWas)
{
    VelmoTest::SettledClock settled;
    typedef std::function<void(DerivedFrom&, const TempFolder&)> Note;
    const Note datFile = [](DerivedFrom& d, const TempFolder& t) { d.AddFile(t.Path("g/g.dat")); };
    // The two patterns are joined by a bar. The cases show that matching ignores case: B.TRK
    // counts, while wall.mip does not.
    const Note names = [](DerivedFrom& d, const TempFolder& t) { d.AddNames(t.Path("g"), "*.3do|*.trk"); };
    // sunny.pcx is never written, so this notes an absence. SUNNY.PCX appearing breaks it;
    // other.pcx does not.
    const Note sunny = [](DerivedFrom& d, const TempFolder& t) { d.AddFile(t.Path("g/sunny.pcx")); };
    // Notes which folder g/ names, not what it holds: a file written inside keeps the note
    // current, but another folder put in its place does not.
    const Note folder = [](DerivedFrom& d, const TempFolder& t) { d.AddNode(t.Path("g/")); };
    const struct
    {
        const char* name;
        Note note;
        std::function<void(const TempFolder&)> change;
        // What IsCurrent must answer after the change.
        bool current;
    } cases[] = {
        {"file written again", datFile,
         [](const TempFolder& t) {
             t.Write("g/g.dat", "other");
             LaterChange(t.Path("g/g.dat"));
         },
         false},
        {"file renamed onto", datFile,
         [](const TempFolder& t) {
             t.Write("g/new", "dat");
             // The new file holds the same three bytes as the old one, so only the file's identity
             // can tell the two apart.
             std::rename(t.Path("g/new").c_str(), t.Path("g/g.dat").c_str());
         },
         false},
        {"another file beside the names", names, [](const TempFolder& t) { t.Write("g/wall.mip", "x"); }, true},
        {"a matching file added", names, [](const TempFolder& t) { t.Write("g/B.TRK", "x"); }, false},
        {"missing file made in another case", sunny, [](const TempFolder& t) { t.Write("g/SUNNY.PCX", "x"); }, false},
        {"missing file, another file made", sunny, [](const TempFolder& t) { t.Write("g/other.pcx", "x"); }, true},
        {"folder on the way made", [](DerivedFrom& d, const TempFolder& t) { d.AddFile(t.Path("shared/shared.dat")); },
         [](const TempFolder& t) { t.MakeFolder("Shared"); }, false},
        {"folder renamed away, another in its place", folder,
         [](const TempFolder& t) {
             // After the next line, g names a new, empty folder at the same path, which the note
             // must take for another folder.
             std::filesystem::rename(t.Path("g"), t.Path("old"));
             t.MakeFolder("g");
         },
         false},
        {"folder's files changed", folder, [](const TempFolder& t) { t.Write("g/a.3do", "y"); }, true},
    };
    for (const auto& c : cases)
    {
        // A fresh folder each round keeps one case's change out of the next case.
        TempFolder temp;
        temp.Write("g/g.dat", "dat");
        temp.Write("g/a.3do", "x");
        DerivedFrom inputs;
        c.note(inputs, temp);
        EXPECT_TRUE(inputs.IsCurrent()) << c.name;
        c.change(temp);
        EXPECT_EQ(inputs.IsCurrent(), c.current) << c.name;
    }
}

TEST(DerivedFrom, ScopesNoteIntoTheInnermostAndGiveItOutward)
{
    VelmoTest::SettledClock settled;
    TempFolder temp;
    temp.Write("a", "a");
    temp.Write("b", "b");
    // No scope is open, so this note goes nowhere; a's later change must leave outerNoted current.
    DerivedFrom::NoteFile(temp.Path("a")); // no scope: nothing
    DerivedFrom outerNoted;
    {
        DerivedFrom::Scope outer;
        {
            DerivedFrom::Scope inner;
            // The note goes into the innermost open scope only; when inner ends, it hands the note
            // out to outer.
            DerivedFrom::NoteFile(temp.Path("b"));
            EXPECT_EQ(inner.Get().IsCurrent(), true);
        }
        // This is taken after inner has ended, so it already holds b from the inner scope.
        outerNoted = outer.Get();
    }
    temp.Write("a", "changed");
    LaterChange(temp.Path("a"));
    EXPECT_TRUE(outerNoted.IsCurrent()) << "a was noted outside any scope";
    temp.Write("b", "changed");
    LaterChange(temp.Path("b"));
    EXPECT_FALSE(outerNoted.IsCurrent()) << "b, noted in the inner scope, reached the outer one";
}
