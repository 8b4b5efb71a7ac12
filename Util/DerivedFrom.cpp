#include "Util/DerivedFrom.h"

#include <algorithm>

namespace Velmo::Util
{
namespace
{
DerivedFrom::Scope*& Innermost()
{
    static DerivedFrom::Scope* innermost = nullptr;
    return innermost;
}

// The folder above a path ("/a/b" -> "/a", "/a" -> "/"); empty for the root or a bare name.
std::string Above(const std::string& path)
{
    std::string::size_type end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    const std::string::size_type slash = path.rfind('/', end - 1);
    if (slash == std::string::npos || end <= 1)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
} // namespace

bool DerivedFrom::IsCurrent() const
{
    return std::all_of(m_inputs.begin(), m_inputs.end(),
                       [](const auto& input) { return FileIdentity::Of(input.first) == input.second; });
}

void DerivedFrom::AddFile(const std::string& given)
{
    // A folder's path with or without its trailing '/' is one input.
    std::string path = given;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    FileIdentity identity = FileIdentity::Of(path);
    Add(path, identity);
    for (std::string folder = Above(path); !identity.Exists() && !folder.empty(); folder = Above(folder))
    {
        identity = FileIdentity::Of(folder);
        Add(folder, identity);
    }
}

void DerivedFrom::Add(const std::string& path, const FileIdentity& identity)
{
    for (const auto& input : m_inputs)
        if (input.first == path)
            return;
    m_inputs.emplace_back(path, identity);
}

void DerivedFrom::Add(const DerivedFrom& other)
{
    for (const auto& input : other.m_inputs)
        Add(input.first, input.second);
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

void DerivedFrom::Note(const DerivedFrom& inputs)
{
    if (Scope* scope = Innermost())
        scope->m_noted.Add(inputs);
}
} // namespace Velmo::Util
