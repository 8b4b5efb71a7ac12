// Recognizes untrusted folders: the input is written into a folder of its own, once as the
// folder's DAT (named after the folder) and once as its first game file (the first byte picks
// the extension: .3do, .trk, .rpy, .rpl or .ptf), and the registry of the four game
// recognizers builds the folder's factory each time, and the DAT file's own. Each build either
// gives a factory or is refused by the load's rule (Judge.h). The folder is the process's own
// (RecognizerFuzz-<pid> in the temporary folder): it is removed when the process ends, and one
// left by a process that crashed is removed by the next one.
//
// Seeds: the DAT samples of datfile.py and the 3D objects, tracks and replays of the other
// generators, e.g.
//   python3 tests/Papy/FacetSets/folders.py build /tmp/folders && cp /tmp/folders/dats/* corpus/
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <signal.h>
#include <unistd.h>

#include "Papy/FacetSets/GameRecognizers.h"
#include "Papy/Factory/FileFactoryRegistry.h"
#include "Util/CountedPointer.h"
#include "Util/Exception.h"
#include "Judge.h"

using namespace Velmo;
using namespace Velmo::Papy;

namespace
{
const char Prefix[] = "RecognizerFuzz-";

std::filesystem::path Temporary()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp ? tmp : "/tmp";
}

// The folders of processes that are gone (a crash leaves its folder behind).
void RemoveLeftFolders()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Temporary(), error))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind(Prefix, 0) != 0)
            continue;
        const std::string digits = name.substr(sizeof Prefix - 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        if (kill(pid_t(std::stol(digits)), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), error);
    }
}

void RemoveOwnFolder()
{
    std::error_code error;
    std::filesystem::remove_all(Temporary() / (Prefix + std::to_string(getpid())), error);
}

std::string Folder()
{
    static const std::string folder = [] {
        RemoveLeftFolders();
        std::atexit(RemoveOwnFolder);
        return (Temporary() / (Prefix + std::to_string(getpid())) / "Oval").string();
    }();
    return folder;
}

void Build(const std::string& path)
{
    FileFactoryRegistry registry;
    GameRecognizers recognizers(registry);
    VelmoFuzz::Judge judge("RecognizerFuzz");
    Util::CountedPointer<FileFactory> factory;
    if (judge.Load([&] { factory = registry.GetFactory(path, false); }))
        judge.Check(factory || std::filesystem::is_regular_file(path), "a folder without a factory");
}

// The folder is made once; each input replaces the file it lays there (a new file each time:
// truncating one in place makes the file system write it out at close) and takes it away again.
void Place(const std::string& path, const uint8_t* data, size_t size)
{
    static const bool made = std::filesystem::create_directories(Folder()) || true;
    static_cast<void>(made);
    std::remove(path.c_str());
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string dat = Folder() + "/oval.dat";
    Place(dat, data, size);
    Build(Folder());
    Build(dat);
    std::remove(dat.c_str());

    static const char* extensions[] = {"3do", "trk", "rpy", "rpl", "ptf"};
    const std::string file = Folder() + "/a." + extensions[size > 0 ? data[0] % 5 : 0];
    Place(file, data, size);
    Build(Folder());
    std::remove(file.c_str());
    return 0;
}
