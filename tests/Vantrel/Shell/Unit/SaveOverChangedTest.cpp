/*
 * Tests that CCommonSave::Save asks before overwriting a file only when it is no longer the one
 * the document read. Each test builds a target through Asking, which carries the bytes to write,
 * the path that was read and the KnownFile snapshot taken then. Asking also records every
 * question, counts the Saved calls and answers with a fixed Yes or No. The tests expect a No to
 * leave the file, and whether it exists, exactly as the other program left it, and a refusal by
 * the system to raise XSaveFailed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Support/TempFolder.h"
#include "Util/BinaryFile.h"
#include "Util/Exception.h"
#include "Util/ClockHook.h"
#include "Util/KnownFile.h"
#include "Util/Settled.h"
#include "Vantrel/Doc/CommonSave.h"
#include "Vantrel/Doc/SaveFailed.h"

using Velmo::Util::KnownFile;

namespace
{
// A target that writes the bytes, remembers the file as it was at path and records the
// questions it is asked and the saves it is told of.
struct Asking
{
    // Every text passed to Ask, in order; the first test compares it whole against the single
    // expected question.
    std::vector<std::string> Questions;
    // Incremented by each Saved callback: 0 when the user kept the file, otherwise 1 per save.
    int SavedCount = 0;
    // Returned by Ask; false means the file on disk is kept.
    bool Answer = false;

    CCommonSave::Target Target(const std::string& bytes, const std::string& knownPath, const KnownFile& known)
    {
        CCommonSave::Target target;
        target.HasFile = target.CanSave = true;
        // The bytes are captured by value, so the target can outlive the caller's string; exactly
        // bytes.size() bytes are written, with no terminator.
        target.Save = [bytes](Velmo::Util::BinaryStream& stream) { stream.Write(Velmo::U32(bytes.size()), bytes.data()); };
        // Captures this, so the Asking must outlive every call made through the target.
        target.Saved = [this](const std::string&) { ++SavedCount; };
        target.KnownPath = knownPath;
        target.Known = known;
        target.Ask = [this](const std::string& question) {
            Questions.push_back(question);
            return Answer;
        };
        return target;
    }
};

// Sets a file's modification time (seconds and nanoseconds).
void SetTime(const std::string& path, std::int64_t seconds, long nanoseconds)
{
    // The first entry is the access time and the second the modification time; both get the same
    // value.
    const timespec times[2] = {{time_t(seconds), nanoseconds}, {time_t(seconds), nanoseconds}};
    // A failing ASSERT here only returns from SetTime; the calling test goes on.
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
} // namespace

// What another program may do to the file between the read and the save, and whether the save
// asks before replacing it.
TEST(SaveOverChanged, AsksOnlyWhenTheFileIsNoLongerTheOneRead)
{
    struct Case
    {
        const char* what;
        std::function<void(VelmoTest::TempFolder& folder, const std::string& path)> change;
        bool asks;
        // With stamps held, a rewrite cannot move the time, so only the bytes tell the last two
        // cases apart: "read bytez" asks, "read bytes" does not.
        bool stampsKept = false; // every stamp held, as within a step of a coarse clock
    };
    const std::vector<Case> cases = {
        {"unchanged", [](VelmoTest::TempFolder&, const std::string&) {}, false},
        {"same bytes written again, later time",
         [](VelmoTest::TempFolder& folder, const std::string& path) {
             // Same bytes and size, but the time moves 100 seconds past the one read, and the case
             // expects a question.
             folder.Write("obj.3do", "read bytes");
             SetTime(path, 1700000100, 0);
         },
         true},
        {"only a nanosecond later",
         [](VelmoTest::TempFolder&, const std::string& path) { SetTime(path, 1700000000, 1); }, true},
        {"other size, same time",
         [](VelmoTest::TempFolder& folder, const std::string& path) {
             folder.Write("obj.3do", "bytes of the other program");
             SetTime(path, 1700000000, 0);
         },
         true},
        {"renamed over: another file of the same size and time",
         [](VelmoTest::TempFolder& folder, const std::string& path) {
             // A different file of equal size and time replaces the path; the expected question
             // shows the check looks past size and time.
             const std::string other = folder.Write("other.tmp", "read bytes");
             SetTime(other, 1700000000, 0);
             ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
         },
         true},
        {"removed: made again", [](VelmoTest::TempFolder&, const std::string& path) { std::remove(path.c_str()); },
         false},
        {"rewritten in place, size and stamps kept",
         [](VelmoTest::TempFolder& folder, const std::string&) { folder.Write("obj.3do", "read bytez"); }, true, true},
        {"the same bytes written again, stamps kept",
         [](VelmoTest::TempFolder& folder, const std::string&) { folder.Write("obj.3do", "read bytes"); }, false,
         true},
    };
    for (const Case& c : cases)
        for (const bool yes : {false, true})
        {
            // Every case runs once with each answer, so a question answered Yes must still end in
            // a save.
            SCOPED_TRACE(std::string(c.what) + (yes ? ", Yes" : ", No"));
            std::optional<Velmo::Util::ClockHook> clock;
            if (c.stampsKept)
            {
                clock.emplace(Velmo::Util::ClockNow());
                // Held from here on, the rewrite in change leaves the stamps as they were when
                // read.
                clock->HoldStamps(clock->GetNow() - 10000000);
            }
            VelmoTest::TempFolder folder;
            const std::string path = folder.Write("obj.3do", "read bytes");
            SetTime(path, 1700000000, 0);
            const KnownFile read = KnownFile::Of(path);
            ASSERT_TRUE(read.GetIdentity().Exists());
            c.change(folder, path);
            // Taken after change, because the "removed" case deletes the file and a kept save
            // would have to leave it absent.
            const bool existed = std::filesystem::exists(path);
            const std::string before = folder.Read("obj.3do");
            Asking asking;
            asking.Answer = yes;
            const bool saved = CCommonSave::Save(path, asking.Target("edited", path, read));
            // The file is kept only when a question was asked and answered No. For "unchanged"
            // with No, asks is false, so kept is false and the file ends as "edited".
            const bool kept = c.asks && !yes;
            EXPECT_EQ(asking.Questions,
                      c.asks ? std::vector<std::string>{"obj.3do has changed on disk since it was opened. Overwrite it?"}
                             : std::vector<std::string>{});
            EXPECT_EQ(saved, !kept);
            EXPECT_EQ(asking.SavedCount, kept ? 0 : 1);
            EXPECT_EQ(folder.Read("obj.3do"), kept ? before : "edited");
            EXPECT_EQ(std::filesystem::exists(path), kept ? existed : true);
            // The folder must hold only obj.3do; any temporary file the save left behind would
            // raise the count above 1.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary left";
        }
}

// The check is of the file the document read: a save to another path (Save As, whose file
// dialog asked about an existing file), a target that knows no file, or one without a question
// writes at once.
TEST(SaveOverChanged, OtherPathsAndTargetsWithoutQuestionSaveAtOnce)
{
    VelmoTest::TempFolder folder;
    const std::string path = folder.Write("obj.3do", "read bytes");
    const KnownFile read = KnownFile::Of(path);
    const std::string other = folder.Write("copy.3do", "someone's copy");
    folder.Write("obj.3do", "changed by another program");

    Asking asking;
    // The target still names path as read, yet the save to copy.3do asks nothing, even though
    // obj.3do changed.
    EXPECT_TRUE(CCommonSave::Save(other, asking.Target("as copy", path, read)));
    EXPECT_EQ(folder.Read("copy.3do"), "as copy");
    // An empty known path with a default KnownFile counts as knowing no file.
    EXPECT_TRUE(CCommonSave::Save(path, asking.Target("nothing known", "", KnownFile())));
    EXPECT_EQ(folder.Read("obj.3do"), "nothing known");
    CCommonSave::Target silent = asking.Target("no question", path, read);
    // With no Ask callback, the changed file is overwritten without a question.
    silent.Ask = nullptr;
    EXPECT_TRUE(CCommonSave::Save(path, silent));
    EXPECT_EQ(folder.Read("obj.3do"), "no question");
    EXPECT_TRUE(asking.Questions.empty());
    // One Saved call for each of the three saves.
    EXPECT_EQ(asking.SavedCount, 3);
}

// A target the system does not let the save replace: the message says it is the save that
// failed, with the system's reason, and the original stays.
TEST(SaveOverChanged, RefusedTargetSaysCouldNotSave)
{
    struct Case
    {
        const char* what;
        const char* target; // relative to the folder
        const char* reason;
        // The test skips these cases when running as root, since a root process is not refused.
        bool needsUser;     // the system lets a privileged process write anywhere
    };
    const std::vector<Case> cases = {
        {"held by a reader", "held.3do", "Device or resource busy", false},
        {"a folder through a file", "plain.txt/obj.3do", "Not a directory", false},
        {"a folder in its place", "folder.3do", "Is a directory", false},
        {"a folder that may not be written", "locked/obj.3do", "Permission denied", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // geteuid() of 0 means root, where the locked folder would be written anyway.
        if (c.needsUser && geteuid() == 0)
            continue;
        VelmoTest::TempFolder folder;
        folder.Write("held.3do", "original");
        folder.Write("plain.txt", "text");
        folder.MakeFolder("folder.3do");
        folder.Write("locked/obj.3do", "original");
        // Read and execute only, so nothing can be created or replaced inside locked; the owner's
        // full rights are restored at the end so the folder can be removed.
        std::filesystem::permissions(folder.Path("locked"), std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::owner_exec);
        // The open reader holds held.3do during the save; the case expects the save to fail with
        // "Device or resource busy".
        std::unique_ptr<Velmo::Util::BinaryFile> reader(Velmo::Util::BinaryFile::OpenRead(folder.Path("held.3do")));
        const std::string path = folder.Path(c.target);
        Asking asking;
        // Stays "(saved)" if Save returns without throwing, so the EXPECT below fails with a
        // readable text.
        std::string text = "(saved)";
        try
        {
            CCommonSave::Save(path, asking.Target("edited", "", KnownFile()));
        }
        catch (const XSaveFailed& failure)
        {
            text = failure.GetText();
        }
        // The expected text is the full path, then the system's reason, each on its own line.
        EXPECT_EQ(text, "Couldn't save " + path + "\n" + c.reason + "\n");
        EXPECT_EQ(asking.SavedCount, 0);
        EXPECT_EQ(folder.Read("held.3do"), "original");
        EXPECT_EQ(folder.Read("locked/obj.3do"), "original");
        std::filesystem::permissions(folder.Path("locked"), std::filesystem::perms::owner_all);
    }
}
