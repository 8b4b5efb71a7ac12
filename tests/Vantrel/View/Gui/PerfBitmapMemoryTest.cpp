// Figures of what bitmap windows hold of the program's memory (label perf), printed, not
// asserted: the program's resident set (VmRSS, read every 0.2 s while the program runs its
// events) when empty, with one window of an N4 MIP of bitmap.py whose one 8192 x 4096 32-bit
// level is imploded (about 780 KB), after closing it, with ten such windows opened one after
// the other (those past the memory bound refused with their message), and after closing them;
// then, for GPL MIP pages of one stored 4096 x 4096 32-bit level (64 MiB of pixels each),
// opened one after the other until the bound refuses one, what each window adds to the
// resident set beside what the bound counts for it, and the resident set after closing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FileViewsGui.h"
#include "GuiKit.h"
#include "Support/PeakMemory.h"
#include "Util/MemoryBound.h"
#include "Vantrel/Doc/VantrelDoc.h"

using namespace GuiTest;

namespace
{
double Megabytes(std::uint64_t bytes)
{
    return double(bytes) / 1e6;
}

std::uint64_t Resident()
{
    return TestSupport::StatusBytes("VmRSS").value_or(0);
}

// The resident set read every 0.2 s for seconds while the events run: its highest and last
// readings.
struct Readings
{
    std::uint64_t Highest = 0;
    std::uint64_t Last = 0;
};

Readings Watch(double seconds)
{
    Readings readings;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true)
    {
        readings.Last = Resident();
        readings.Highest = std::max(readings.Highest, readings.Last);
        if (std::chrono::steady_clock::now() >= end)
            return readings;
        const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        PumpUntil([next] { return std::chrono::steady_clock::now() >= next; }, 400);
    }
}
} // namespace

TEST(PerfBitmapMemory, OneAndTenWindowsOfAnImplodedLevel)
{
    VelmoTest::TempFolder folder;
    FileViewsGui::Copy(folder, "dat", "folders/n4/tracks/Oval", "n4/tracks/Oval");
    const std::string first = folder.Path("n4/tracks/Oval/big0.mip");
    const std::string command = std::string(VELMO_PYTHON3) + " \"" + VELMO_TEST_SOURCE_DIR +
                                "/Papy/Bitmap/bitmap.py\" zero-n4 \"" + first + "\" 7 13 12 1 --fill 128";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (int i = 1; i < 10; ++i)
        std::filesystem::copy_file(first, folder.Path("n4/tracks/Oval/big" + std::to_string(i) + ".mip"));
    std::printf("sample: %s, %ju bytes\n", first.c_str(), std::uintmax_t(std::filesystem::file_size(first)));

    Messages messages;
    const Readings empty = Watch(1.0);
    ASSERT_NE(Open(first), nullptr);
    const Readings one = Watch(2.0);
    CloseAll();
    const Readings closedOne = Watch(3.0);

    int opened = 0;
    std::uint64_t highest = 0;
    for (int i = 0; i < 10; ++i)
    {
        opened += Open(folder.Path("n4/tracks/Oval/big" + std::to_string(i) + ".mip")) != nullptr;
        highest = std::max(highest, Watch(0.4).Highest);
    }
    const Readings ten = Watch(2.0);
    const std::size_t refused = messages.Texts.size();
    CloseAll();
    const Readings closedTen = Watch(3.0);

    std::printf("empty:                  %8.1f MB\n", Megabytes(empty.Last));
    std::printf("one window:             %8.1f MB (highest %.1f MB)\n", Megabytes(one.Last), Megabytes(one.Highest));
    std::printf("after closing it:       %8.1f MB\n", Megabytes(closedOne.Last));
    std::printf("ten windows (%2d open):  %8.1f MB (highest %.1f MB)\n", opened, Megabytes(ten.Last),
                Megabytes(std::max(highest, ten.Highest)));
    std::printf("after closing them:     %8.1f MB\n", Megabytes(closedTen.Last));
    std::printf("messages: %zu\n", refused);
    if (refused > 0)
        std::printf("first message: %s", messages.Texts.front().c_str());
}

TEST(PerfBitmapMemory, GplPagesUntilTheBoundRefusesOne)
{
    VelmoTest::TempFolder folder;
    FileViewsGui::Copy(folder, "dat", "folders/gpl/Monza", "gpl/Monza");
    const std::string first = folder.Path("gpl/Monza/page0.mip");
    const std::string command = std::string(VELMO_PYTHON3) + " -c \"import sys; sys.path.insert(0, '" +
                                VELMO_TEST_SOURCE_DIR + "/Papy/Bitmap'); import bitmap; " +
                                "open(sys.argv[1], 'wb').write(bitmap.mip(7, 12, 12, [bitmap.bmap(7, 4096, 4096, " +
                                "bytes(range(256)) * 262144)]))\" \"" + first + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    constexpr int Pages = 8;
    for (int i = 1; i < Pages; ++i)
        std::filesystem::copy_file(first, folder.Path("gpl/Monza/page" + std::to_string(i) + ".mip"));
    std::printf("sample: %s, %ju bytes; memory bound %.1f MB\n", first.c_str(),
                std::uintmax_t(std::filesystem::file_size(first)), Megabytes(Velmo::Util::MemoryBound::GetBound()));

    Messages messages;
    const Readings empty = Watch(1.0);
    const std::uint64_t emptyTaken = Velmo::Util::MemoryBound::GetTaken();
    std::uint64_t highest = empty.Highest;
    std::uint64_t last = empty.Last;
    std::uint64_t taken = emptyTaken;
    std::uint64_t worstOverBound = 0;
    int opened = 0;
    for (int i = 0; i < Pages && messages.Texts.empty(); ++i)
    {
        const bool open = Open(folder.Path("gpl/Monza/page" + std::to_string(i) + ".mip")) != nullptr;
        const Readings now = Watch(1.0);
        const std::uint64_t nowTaken = Velmo::Util::MemoryBound::GetTaken();
        highest = std::max(highest, now.Highest);
        if (open)
        {
            ++opened;
            std::printf("window %d: resident %8.1f MB (+%.1f MB, highest %.1f MB), bound counts +%.1f MB "
                        "(taken %.1f MB)\n",
                        opened, Megabytes(now.Last), Megabytes(now.Last) - Megabytes(last), Megabytes(now.Highest),
                        Megabytes(nowTaken) - Megabytes(taken), Megabytes(nowTaken));
        }
        worstOverBound = std::max(worstOverBound, now.Highest > Velmo::Util::MemoryBound::GetBound()
                                                      ? now.Highest - Velmo::Util::MemoryBound::GetBound()
                                                      : 0);
        last = now.Last;
        taken = nowTaken;
    }
    CloseAll();
    const Readings closed = Watch(3.0);
    std::printf("empty:                 %8.1f MB (bound taken %.1f MB)\n", Megabytes(empty.Last),
                Megabytes(emptyTaken));
    std::printf("%d windows open, highest %8.1f MB: at most %.1f MB over the bound\n", opened, Megabytes(highest),
                Megabytes(worstOverBound));
    std::printf("after closing them:    %8.1f MB (%+.1f MB from empty)\n", Megabytes(closed.Last),
                Megabytes(closed.Last) - Megabytes(empty.Last));
    if (!messages.Texts.empty())
        std::printf("refused: %s", messages.Texts.front().c_str());
}
