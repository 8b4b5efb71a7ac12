#include "Vantrel/Visitors/ThreeDObjectTreeTrim.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_set>

namespace
{
// A branch, numbered as the items are met depth first: its own number, and the number after its
// last item below.
struct Branch
{
    std::uint64_t age;
    std::size_t first;
    std::size_t end;
    TreeItem item;
};

// A level being walked: its items (gathered in order first, as the tree gives its siblings in
// steps), the next to number, and the branch the level is below (none for the top).
struct Level
{
    std::vector<TreeItem> items;
    std::size_t next = 0;
    std::size_t branch;
};

constexpr std::size_t NoBranch = std::size_t(-1);
} // namespace

ThreeDObjectTreeTrim::ThreeDObjectTreeTrim(const ThreeDObjectTree& tree, Age age, Empty empty)
    : m_tree(tree), m_age(std::move(age)), m_empty(std::move(empty))
{
}

void ThreeDObjectTreeTrim::Keep(TreeItem item, bool whole)
{
    if (!item.IsOk())
        return;
    m_kept.push_back(item);
    if (whole)
        m_whole.push_back(item);
}

std::size_t ThreeDObjectTreeTrim::Run(std::size_t wanted)
{
    if (wanted == 0)
        return 0;
    std::unordered_set<void*> kept;
    for (TreeItem item : m_kept)
        for (; item.IsOk(); item = m_tree.GetParentItem(item))
            kept.insert(item.GetHandle());
    std::unordered_set<void*> whole;
    for (TreeItem item : m_whole)
        whole.insert(item.GetHandle());
    if (whole.count(m_tree.GetRootItem().GetHandle()) != 0)
        return 0;

    auto children = [this](TreeItem parent) {
        std::vector<TreeItem> items;
        for (TreeItem child = m_tree.GetFirstChildItem(parent); child.IsOk(); child = m_tree.GetNextSiblingItem(child))
            items.push_back(child);
        return items;
    };
    std::vector<Branch> branches;
    std::size_t count = 0;
    std::vector<Level> levels;
    levels.push_back(Level{children(m_tree.GetRootItem()), 0, NoBranch});
    while (!levels.empty())
    {
        Level& level = levels.back();
        if (level.next == level.items.size())
        {
            if (level.branch != NoBranch)
                branches[level.branch].end = count;
            levels.pop_back();
            continue;
        }
        const TreeItem item = level.items[level.next++];
        const std::size_t number = count++;
        if (!m_tree.ItemHasChildren(item) || whole.count(item.GetHandle()) != 0)
            continue;
        std::size_t branch = NoBranch;
        if (kept.count(item.GetHandle()) == 0)
        {
            branch = branches.size();
            branches.push_back(Branch{m_age(item), number, number + 1, item});
        }
        levels.push_back(Level{children(item), 0, branch});
    }

    std::sort(branches.begin(), branches.end(),
              [](const Branch& a, const Branch& b) { return std::tie(a.age, a.first) < std::tie(b.age, b.first); });
    // The branches emptied, by their first number: none lies within another.
    std::map<std::size_t, std::size_t> emptied;
    std::size_t removed = 0;
    for (const Branch& branch : branches)
    {
        if (removed >= wanted)
            break;
        if (branch.end == branch.first + 1)
            continue;
        // Gone with a branch emptied before?
        auto after = emptied.upper_bound(branch.first);
        if (after != emptied.begin() && std::prev(after)->second > branch.first)
            continue;
        // The branches emptied before within this one were counted then.
        std::size_t counted = 0;
        while (after != emptied.end() && after->first < branch.end)
        {
            counted += after->second - after->first - 1;
            after = emptied.erase(after);
        }
        m_empty(branch.item);
        emptied.emplace(branch.first, branch.end);
        removed += branch.end - branch.first - 1 - counted;
    }
    return removed;
}
