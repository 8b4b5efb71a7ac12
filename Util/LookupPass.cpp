/*
 * Holds the process's one store of folder indexes and of paths found missing. Constructors and
 * destructors count nesting: the outermost opens a new pass number and, on closing, drops the
 * missing paths. IndexOf reuses a kept index when the folder's identity allows it, else lists anew
 * and evicts the least recently used of at most eight kept folders.
 */
#include "Util/LookupPass.h"

#include <sys/stat.h>
#include <unordered_map>

#include "Util/FileIdentity.h"
#include "Util/Settled.h"
#include "Util/Types.h"

namespace Velmo::Util
{
namespace
{
struct Kept
{
    std::shared_ptr<const FolderIndex> index;
    FileIdentity identity; // trusted in any later pass while it holds, when settled
    // Pass numbers only grow, so an index from an ended pass never matches a later open one.
    U64 pass;              // the pass it was made in (0: none)
    U64 lastUse;
};

// At most this many folders are kept; the one used longest ago goes first.
constexpr std::size_t keptFolders = 8;

struct Store
{
    std::unordered_map<std::string, Kept> kept;
    std::unordered_map<std::string, std::pair<std::string, int>> missing;
    int depth = 0;
    U64 pass = 0;     // the open pass, 0 when none is
    U64 lastPass = 0;
    U64 uses = 0;
};

Store& TheStore()
{
    static Store store;
    return store;
}
} // namespace

LookupPass::LookupPass()
{
    Store& store = TheStore();
    // Only the outermost opens a number; nested ones share it.
    if (store.depth++ == 0)
        store.pass = ++store.lastPass;
}

LookupPass::~LookupPass()
{
    Store& store = TheStore();
    if (--store.depth == 0)
    {
        store.pass = 0;
        store.missing.clear();
    }
}

std::shared_ptr<const FolderIndex> LookupPass::IndexOf(const std::string& folder)
{
    Store& store = TheStore();
    // The clock is read before stat, as FileIdentity::Of does for paths.
    const S64 start = ClockNow();
    struct stat info;
    if (stat(folder.c_str(), &info) != 0)
    {
        store.kept.erase(folder);
        return std::make_shared<const FolderIndex>(folder);
    }
    const FileIdentity identity = FileIdentity::Of(info, start);
    auto found = store.kept.find(folder);
    if (found != store.kept.end())
    {
        Kept& kept = found->second;
        const FileIdentity::Since since = kept.identity.Compare(identity);
        // An unsure identity is reused only by the pass that listed it; from any other pass the
        // folder is listed again.
        if (since == FileIdentity::Since::Unchanged ||
            (since == FileIdentity::Since::Unsure && store.pass != 0 && kept.pass == store.pass))
        {
            kept.lastUse = ++store.uses;
            return kept.index;
        }
        store.kept.erase(found);
    }

    auto index = std::make_shared<const FolderIndex>(folder);
    // A failed listing is returned but not kept, so the next call lists again.
    if (index->GetError() != 0)
        return index;
    if (store.kept.size() >= keptFolders)
    {
        auto oldest = store.kept.begin();
        for (auto i = store.kept.begin(); i != store.kept.end(); ++i)
            if (i->second.lastUse < oldest->second.lastUse)
                oldest = i;
        store.kept.erase(oldest);
    }
    // An unsettled index made outside a pass could never be reused, since reusing an unsure one
    // needs its pass to be the open one.
    if (identity.IsSettled() || store.pass != 0)
        store.kept.emplace(folder, Kept{index, identity, store.pass, ++store.uses});
    return index;
}

bool LookupPass::FindMissing(const std::string& path, std::string& resolved, int& error)
{
    Store& store = TheStore();
    if (store.pass == 0)
        return false;
    auto found = store.missing.find(path);
    if (found == store.missing.end())
        return false;
    resolved = found->second.first;
    error = found->second.second;
    return true;
}

void LookupPass::RememberMissing(const std::string& path, const std::string& resolved, int error)
{
    Store& store = TheStore();
    // emplace keeps the first result for a path.
    if (store.pass != 0)
        store.missing.emplace(path, std::make_pair(resolved, error));
}

void LookupPass::Forget()
{
    TheStore().kept.clear();
}
} // namespace Velmo::Util
