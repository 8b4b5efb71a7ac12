#include "Papy/Factory/FileFactoryRegistry.h"

#include <sys/stat.h>

#include "Papy/Factory/PurgeFactory.h"
#include "Util/Exception.h"
#include "Util/FileSystem.h"
#include "Util/PathName.h"

namespace Velmo::Papy
{
namespace
{
FileFactoryRegistry::Registration& PendingRegistration()
{
    static FileFactoryRegistry::Registration pending = nullptr;
    return pending;
}

// An existing entry that is not a folder (a resolved path).
bool IsFile(const std::string& resolved)
{
    struct stat info;
    return stat(resolved.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// Whether a resolved path names that node (device, inode) now.
bool SameNode(const std::string& resolved, const std::pair<U64, U64>& node)
{
    struct stat info;
    return stat(resolved.c_str(), &info) == 0 && U64(info.st_dev) == node.first && U64(info.st_ino) == node.second;
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}
} // namespace

FileFactoryRegistry* FileFactoryRegistry::Instance()
{
    static FileFactoryRegistry registry;
    Registration& pending = PendingRegistration();
    if (pending != nullptr)
    {
        // Cleared first: the recognizers that the function makes ask for the registry too.
        Registration registration = pending;
        pending = nullptr;
        registration(registry);
    }
    return &registry;
}

void FileFactoryRegistry::SetRegistration(Registration registration)
{
    PendingRegistration() = registration;
}

void FileFactoryRegistry::Register(FileFactoryRecognizer* recognizer)
{
    VELMO_ASSERT(recognizer != nullptr);
    m_recognizers.push_back(recognizer);
}

std::string FileFactoryRegistry::MakeKey(const std::string& path)
{
    std::string resolved;
    return MakeKey(path, resolved);
}

std::string FileFactoryRegistry::MakeKey(const std::string& path, std::string& resolved)
{
    if (!Util::ResolvePath(path, resolved))
        resolved = path;
    else if (IsFile(resolved))
    {
        // A DAT named after its folder (same letters, same case) shares the folder's key.
        Util::PathName file(resolved);
        Util::PathName folder(file.GetDirectory());
        if (!folder.IsRoot() && file.GetBaseName() == folder.GetFileName())
            resolved = folder.GetFullPath();
    }
    return Util::ToLower(resolved);
}

std::string FileFactoryRegistry::CacheKey(const std::string& key, const std::string& resolved) const
{
    auto cached = m_cache.find(key);
    if (cached == m_cache.end() || cached->second.resolved == resolved)
        return key;
    // Another spelling of the key. When both name entries on disk, they are two (a system that
    // tells case apart): the second gets a key no lower-cased path can be, the NUL and its path
    // as it is. Otherwise one of them names nothing on disk (a folder known only to a DAT),
    // and it is the same folder.
    struct stat info;
    if (lstat(resolved.c_str(), &info) != 0 || lstat(cached->second.resolved.c_str(), &info) != 0)
        return key;
    return std::string(1, '\0') + resolved;
}

Util::CountedPointer<FileFactory> FileFactoryRegistry::GetFactory(const PapyDirectory& directory, bool writable)
{
    return GetFactory(directory.GetPath(), writable);
}

Util::CountedPointer<FileFactory> FileFactoryRegistry::GetFactory(const std::string& given, bool writable)
{
    std::string path = given;
    if (path.size() > 1 && IsSeparator(path.back()))
        path.pop_back();
    std::string resolved;
    std::string key = CacheKey(MakeKey(path, resolved), resolved);
    // One folder however it is reached (a link, a link above it): a path whose key has no
    // factory takes the factory of what it names on disk, when that has one that is current.
    struct stat info{};
    const bool onDisk = m_cache.find(key) == m_cache.end() && stat(resolved.c_str(), &info) == 0;
    const std::pair<U64, U64> node(U64(info.st_dev), U64(info.st_ino));
    if (onDisk)
        if (auto alias = m_aliases.find(node); alias != m_aliases.end() && alias->second != key)
            if (auto aliased = m_cache.find(alias->second);
                aliased != m_cache.end() && SameNode(aliased->second.resolved, node) &&
                aliased->second.factory->IsCurrent())
                key = alias->second;

    auto cached = m_cache.find(key);
    if (cached != m_cache.end())
    {
        Entry& entry = cached->second;
        if ((!writable || entry.writable) &&
            (entry.factory->IsCurrent() || StillDecides(entry, path, resolved, Util::FileExists(path))))
        {
            Util::DerivedFrom::Note(entry.factory->GetDerivedFrom());
            return entry.factory;
        }
        // A factory whose files changed is dropped here: the documents that hold it keep it.
        // A read-only one asked for writable is dropped before the rebuild: the read-only
        // container must be closed for the container to open for update.
        m_cache.erase(cached);
    }

    const bool isFile = Util::FileExists(path);
    Entry entry{{}, writable, resolved, isFile, nullptr, {}, {}};
    entry.recognizer = Recognize(path, resolved, isFile, entry.recognition);
    if (entry.recognizer == nullptr)
        return {};
    {
        Util::DerivedFrom::Scope building;
        entry.factory = isFile ? entry.recognizer->MakeDatFactory(path, writable)
                               : entry.recognizer->MakeDirectoryFactory(PapyDirectory(path + "/"), writable);
        entry.build = building.Get();
    }
    if (!entry.factory)
        return {};
    Util::DerivedFrom inputs = entry.recognition;
    inputs.Add(entry.build);
    entry.factory->SetDerivedFrom(std::move(inputs));
    Util::CountedPointer<FileFactory> factory = entry.factory;
    m_cache[key] = std::move(entry);
    if (stat(resolved.c_str(), &info) == 0)
        m_aliases[{U64(info.st_dev), U64(info.st_ino)}] = key;
    return factory;
}

FileFactoryRecognizer* FileFactoryRegistry::Recognize(const std::string& path, const std::string& resolved,
                                                      bool isFile, Util::DerivedFrom& noted)
{
    Util::DerivedFrom::Scope recognizing;
    FileFactoryRecognizer* recognizer = nullptr;
    if (isFile)
        recognizer = ChooseDatRecognizer(path);
    else
    {
        // As a folder: a folder not on disk (one of a DAT, or missing) is that folder, whatever
        // is missing above it. Which folder it is is noted before it is looked at.
        Util::DerivedFrom::NoteNode(resolved);
        recognizer = ChooseDirectoryRecognizer(PapyDirectory(path + "/"));
    }
    noted = recognizing.Get();
    return recognizer;
}

bool FileFactoryRegistry::StillDecides(Entry& entry, const std::string& path, const std::string& resolved,
                                       bool isFile)
{
    if (isFile != entry.isFile || !entry.build.IsCurrent())
        return false;
    Util::DerivedFrom recognition;
    if (Recognize(path, resolved, isFile, recognition) != entry.recognizer)
        return false;
    entry.recognition = recognition;
    recognition.Add(entry.build);
    entry.factory->SetDerivedFrom(std::move(recognition));
    return true;
}

// Content first, then the header test of the default recognizer, then anybody's header test.
FileFactoryRecognizer* FileFactoryRegistry::ChooseDatRecognizer(const std::string& path)
{
    for (FileFactoryRecognizer* recognizer : m_recognizers)
        if (recognizer->RecognizeDatContent(path))
            return recognizer;
    for (FileFactoryRecognizer* recognizer : m_recognizers)
        if ((recognizer->IsDefault() || m_recognizers.size() == 1) && recognizer->RecognizeDatHeader(path))
            return recognizer;
    for (FileFactoryRecognizer* recognizer : m_recognizers)
        if (recognizer->RecognizeDatHeader(path))
            return recognizer;
    return nullptr;
}

// The first recognizer that claims the folder; a folder test that cannot open what it needs
// ends the search. Nobody: the default recognizer (or the only one).
FileFactoryRecognizer* FileFactoryRegistry::ChooseDirectoryRecognizer(const PapyDirectory& directory)
{
    try
    {
        for (FileFactoryRecognizer* recognizer : m_recognizers)
            if (recognizer->RecognizeDirectory(directory))
                return recognizer;
    }
    catch (const Util::XFileOpen&)
    {
    }
    for (FileFactoryRecognizer* recognizer : m_recognizers)
        if (recognizer->IsDefault())
            return recognizer;
    VELMO_ASSERT_AT(m_recognizers.size() == 1, "false", ".\\FileFactoryRegistry.cpp", 178);
    return m_recognizers.front();
}

void FileFactoryRegistry::ForgetUnheld()
{
    // The factories taken first, as in Purge.
    std::vector<Util::CountedPointer<FileFactory>> factories;
    for (const auto& entry : m_cache)
        factories.push_back(entry.second.factory);
    for (const Util::CountedPointer<FileFactory>& factory : factories)
        factory->ForgetUnheld();
    factories.clear();
    Purge();
}

void FileFactoryRegistry::Purge()
{
    // Factories, facets and file objects die only after each walk of the cache: their
    // destructors must not find the cache in the middle of one.
    std::vector<Util::CountedPointer<FileFactory>> dropped;
    for (auto entry = m_cache.begin(); entry != m_cache.end();)
    {
        if (entry->second.factory.GetCount() == 1)
        {
            dropped.push_back(std::move(entry->second.factory));
            entry = m_cache.erase(entry);
        }
        else
            ++entry;
    }
    DropAliases();
    dropped.clear();
    // The factories left, taken first, for the same reason.
    std::vector<Util::CountedPointer<FileFactory>> factories;
    for (const auto& entry : m_cache)
        factories.push_back(entry.second.factory);
    for (const Util::CountedPointer<FileFactory>& factory : factories)
        if (factory->HasFacet<PurgeFactory>())
            factory->GetFacet<PurgeFactory>()->Purge();
}

void FileFactoryRegistry::DropAliases()
{
    std::erase_if(m_aliases, [this](const auto& alias) { return m_cache.find(alias.second) == m_cache.end(); });
}
} // namespace Velmo::Papy
