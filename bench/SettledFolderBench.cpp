// A folder that is trusted while it is unchanged, whatever its clock: a GPL track folder of a
// .trk and 10,000 .3do files, its factory asked for again and again (as every request of a file
// asks for it; the files hold only the first words the recognizers read) and a missing texture looked up through it (as a 3D pane's frame does), first
// with the folder's times in the past, then with its modification time some months ahead of
// the clock (as a copy from a machine with a later clock or an unpacked archive leaves it).
// Each figure is the mean of a call over a run of at least 0.3 s, once the folder's change time
// is past any step of the file system's clock. The future-dated folder is to cost at most 10
// times the settled one. Then what a file costs while its change time is within a step of the
// clock (the clock held there): a 1 MiB file of the folder asked for again and again and read
// whole each time it is handed out anew, as a loader reads it, against the same once settled.
//
//   SettledFolderBench [folder for the temporary files, default $TMPDIR or /tmp]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>

#include "Papy/FacetSets/GameRecognizers.h"
#include "Papy/Factory/FileFactoryRegistry.h"
#include "Papy/Factory/MakeFacets.h"
#include "Util/ClockHook.h"
#include "Util/Exception.h"
#include "Util/Settled.h"

#include "BenchTiming.h"

using namespace Velmo;
using namespace Velmo::Papy;

namespace
{
constexpr int objects = 10000;

// The mean microseconds of one call of work, over at least 0.3 s (and at least 10 calls).
double MeanMicroseconds(const std::function<void()>& work)
{
    typedef std::chrono::steady_clock Clock;
    const Clock::time_point start = Clock::now();
    int calls = 0;
    double elapsed = 0;
    do
    {
        work();
        ++calls;
        elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    } while (calls < 10 || elapsed < 300000);
    return elapsed / calls;
}

// Waits until the folder's change time is settled by the rule the look-ups keep.
void WaitForChangeTime(const std::string& folder)
{
    struct stat info;
    while (stat(folder.c_str(), &info) == 0 &&
           !Util::IsSettled(S64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec, Util::ClockNow()))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

struct Figures
{
    double factory;
    double missing;
};

Figures Measure(const std::string& folder)
{
    FileFactoryRegistry registry;
    GameRecognizers recognizers(registry);
    Util::CountedPointer<FileFactory> held = registry.GetFactory(folder, false);
    Figures figures{};
    figures.factory = MeanMicroseconds([&] {
        if (registry.GetFactory(folder, false).Get() != held.Get())
            std::printf("  (the factory was built anew)\n");
    });
    figures.missing = MeanMicroseconds([&] {
        try
        {
            Util::CountedPointer<MipFile> mip;
            registry.GetFactory(folder, false)->GetFacet<MakeMip>()->Make(mip, "missing", "", false);
        }
        catch (const Util::Exception&)
        {
        }
    });
    return figures;
}

// The mean microseconds of a request of the file, reading it whole when it is handed out anew,
// and how many of the requests read it.
double FileRequests(const std::string& folder, const char* name, int& reads)
{
    FileFactoryRegistry registry;
    GameRecognizers recognizers(registry);
    Util::CountedPointer<Util::BinaryStream> kept;
    std::string bytes;
    reads = 0;
    int requests = 0;
    const double mean = MeanMicroseconds([&] {
        ++requests;
        Util::CountedPointer<Util::BinaryStream> stream;
        registry.GetFactory(folder, false)->GetFacet<MakeUnknown>()->Make(stream, name, "", false);
        if (stream.Get() == kept.Get())
            return;
        ++reads;
        bytes.resize(std::size_t(stream->Size()));
        stream->Seek(0);
        stream->Read(U32(bytes.size()), bytes.data());
        kept = stream;
    });
    reads = reads * 100 / requests;
    return mean;
}

void Print(const char* what, const Figures& figures)
{
    std::printf("%-44s GetFactory %10.1f us   missing texture %10.1f us\n", what, figures.factory, figures.missing);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string root = BenchTiming::ScratchFolder(argc, argv, "settled-bench");
    if (root.empty())
        return 1;
    const std::string folder = root + "/Monza";
    std::filesystem::create_directories(folder);
    // The files' first words only, as the game's recognizers read them: a GPL track and objects.
    Write(folder + "/Monza.trk", {'T', 'R', 'A', 'K', char(0xB8), 0x0B, 0, 0});
    for (int i = 0; i < objects; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "/obj%05d.3do", i);
        Write(folder + name, {'3', 'D', 'O', '4', 0, 0, 0, 0});
    }
    std::printf("A folder of a .trk and %d .3do files:\n", objects);

    WaitForChangeTime(folder);
    const Figures settled = Measure(folder);
    Print("times in the past", settled);

    timespec ahead[2]{};
    clock_gettime(CLOCK_REALTIME, &ahead[0]);
    ahead[0].tv_sec += 120 * 24 * 3600;
    ahead[1] = ahead[0];
    utimensat(AT_FDCWD, folder.c_str(), ahead, 0);
    WaitForChangeTime(folder);
    const Figures future = Measure(folder);
    Print("modification time 120 days ahead", future);

    const double ratio = future.factory / settled.factory;
    std::printf("GetFactory, dated ahead / settled: %.1f times (target <= 10) %s\n", ratio, ratio <= 10 ? "ok" : "SLOW");

    // Made, then written again in place once settled: the folder itself stays settled.
    Write(folder + "/paint.pcx", std::string(1 << 20, 'p'));
    WaitForChangeTime(folder + "/paint.pcx");
    Write(folder + "/paint.pcx", std::string(1 << 20, 'q'));
    struct stat info;
    stat((folder + "/paint.pcx").c_str(), &info);
    int reads = 0;
    double fresh;
    {
        Util::ClockHook within(S64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec);
        fresh = FileRequests(folder, "paint.pcx", reads);
    }
    std::printf("a 1 MiB file, its change within a step       %10.1f us a request (%d%% read it)\n", fresh, reads);
    WaitForChangeTime(folder + "/paint.pcx");
    const double kept = FileRequests(folder, "paint.pcx", reads);
    std::printf("a 1 MiB file, settled                        %10.1f us a request (%d%% read it)\n", kept, reads);
    std::filesystem::remove_all(root);
    return 0;
}
