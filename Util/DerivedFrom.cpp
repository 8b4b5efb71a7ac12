#include "Util/DerivedFrom.h"

#include <algorithm>
#include <memory>

#include "Util/FileSystem.h"
#include "Util/LookupPass.h"

namespace Velmo::Util
{
namespace
{
DerivedFrom::Scope*& Innermost()
{
    static DerivedFrom::Scope* innermost = nullptr;
    return innermost;
}

// A path without trailing '/' (the root stays "/"): a folder's path with or without one is
// one input.
std::string Trimmed(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    return trimmed;
}

// The folder above a path ("/a/b" -> "/a", "/a" -> "/"); empty for the root or a bare name.
std::string Above(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos || path == "/")
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The names of a folder's index that match one of the '|'-separated patterns, in its order.
std::vector<std::string> Matching(const std::string& folder, const std::string& patterns)
{
    const std::vector<std::string> each = SplitPatterns(patterns);
    std::vector<std::string> names;
    const std::shared_ptr<const FolderIndex> index = LookupPass::IndexOf(folder);
    for (const std::string& name : index->GetNames())
        if (name != "." && name != ".." &&
            std::any_of(each.begin(), each.end(), [&](const std::string& p) { return MatchWildcard(p, name); }))
            names.push_back(name);
    return names;
}
} // namespace

DerivedFrom::Input DerivedFrom::Take(Kind kind, const std::string& path, const std::string& patterns)
{
    // The identity first: a change while the folder is listed (or the file read) is a change.
    Input input{kind, path, patterns, FileIdentity::Of(path), {}};
    if (kind == Kind::Names)
        input.names = Matching(path, patterns);
    return input;
}

bool DerivedFrom::Holds(Input& input)
{
    if (input.kind == Kind::Names && input.identity.IsUnchanged(FileIdentity::Of(input.path)))
        return true;
    Input now = Take(input.kind, input.path, input.patterns);
    switch (input.kind)
    {
    case Kind::File:
        return input.identity.IsUnchanged(now.identity);
    case Kind::Node:
        return now.identity.IsSameFile(input.identity);
    case Kind::Names:
        if (now.names != input.names)
            return false;
        input.identity = now.identity;
        return true;
    }
    return false;
}

bool DerivedFrom::IsCurrent() const
{
    return std::all_of(m_inputs.begin(), m_inputs.end(), [](Input& input) { return Holds(input); });
}

void DerivedFrom::AddFile(const std::string& given)
{
    const std::string path = Trimmed(given);
    Input input = Take(Kind::File, path, {});
    if (input.identity.Exists())
    {
        Add(std::move(input));
        return;
    }
    // Missing: absent from the first folder above it that exists.
    std::string missing = path;
    for (std::string folder = Above(path); !folder.empty(); missing = folder, folder = Above(folder))
    {
        if (!FileIdentity::Of(folder).Exists())
            continue;
        const std::string name = missing.substr(folder.size() == 1 ? 1 : folder.size() + 1);
        if (name.find_first_of("*?|") == std::string::npos)
            AddNames(folder, name);
        else
            Add(Take(Kind::File, folder, {}));
        return;
    }
    Add(std::move(input));
}

void DerivedFrom::AddNode(const std::string& path)
{
    Add(Take(Kind::Node, Trimmed(path), {}));
}

void DerivedFrom::AddNames(const std::string& folder, const std::string& patterns)
{
    Add(Take(Kind::Names, Trimmed(folder), patterns));
}

void DerivedFrom::Add(Input input)
{
    for (const Input& noted : m_inputs)
        if (noted.kind == input.kind && noted.path == input.path && noted.patterns == input.patterns)
            return;
    m_inputs.push_back(std::move(input));
}

void DerivedFrom::Add(const DerivedFrom& other)
{
    for (const Input& input : other.m_inputs)
        Add(input);
}

DerivedFrom::Scope::Scope() : m_outer(Innermost())
{
    Innermost() = this;
}

DerivedFrom::Scope::~Scope()
{
    Innermost() = m_outer;
    // What an inner derivation read, the outer one read through it.
    if (m_outer != nullptr)
        m_outer->m_noted.Add(m_noted);
}

void DerivedFrom::NoteFile(const std::string& path)
{
    if (Scope* scope = Innermost())
        scope->m_noted.AddFile(path);
}

void DerivedFrom::NoteNode(const std::string& path)
{
    if (Scope* scope = Innermost())
        scope->m_noted.AddNode(path);
}

void DerivedFrom::NoteNames(const std::string& folder, const std::string& patterns)
{
    if (Scope* scope = Innermost())
        scope->m_noted.AddNames(folder, patterns);
}

void DerivedFrom::Note(const DerivedFrom& inputs)
{
    if (Scope* scope = Innermost())
        scope->m_noted.Add(inputs);
}
} // namespace Velmo::Util
