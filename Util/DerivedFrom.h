#pragma once
// What a thing derived from files (a folder's factory: its game, its DAT, its shared folder)
// was derived from: the identities of the files and folders that were looked at to make it.
// The thing is current while every one of them is as it was; one stat of each tells.
//
// A file that was looked for and missing is an identity too: nothing at its path, and the
// listing of the folders above it up to the first that exists (so a file of that name in any
// case, or a folder on the way, made later, changes it). A folder's listing is its identity
// (FileIdentity): an entry added, removed or renamed in it changes its times.
//
// The identities are noted while a derivation is open (DerivedFrom::Scope): the places that
// read files to decide something note what they read (NoteFile, NoteFolder), and a derived
// thing handed to another derivation notes its own inputs (Note). Outside a scope, noting does
// nothing. Scopes nest; each notes into the innermost one. One thread only, as the program is.
#include <string>
#include <utility>
#include <vector>

#include "Util/FileIdentity.h"

namespace Velmo::Util
{
class DerivedFrom
{
public:
    // Nothing: current for ever.
    DerivedFrom() = default;

    // Whether every identity noted is the one of the file or folder on disk now.
    bool IsCurrent() const;
    // The paths and identities noted, each path once, in the order they were first noted.
    const std::vector<std::pair<std::string, FileIdentity>>& GetInputs() const { return m_inputs; }

    // Notes the identity a path has now (a file, a folder, or nothing), and the folders above a
    // missing path up to the first that exists.
    void AddFile(const std::string& path);
    // Notes a path with the identity it had when it was read (a path noted already keeps its
    // first identity: what was read first decided).
    void Add(const std::string& path, const FileIdentity& identity);
    // Notes every input of another derived thing.
    void Add(const DerivedFrom& other);

    // An open derivation: while it lives, the static Note functions note into it.
    class Scope;

    // Into the innermost open scope; nothing when none is open.
    static void NoteFile(const std::string& path);
    static void Note(const DerivedFrom& inputs);

private:
    std::vector<std::pair<std::string, FileIdentity>> m_inputs;
};

class DerivedFrom::Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // What was noted in this scope (and in the scopes it held).
    const DerivedFrom& Get() const { return m_noted; }

private:
    friend class DerivedFrom;

    DerivedFrom m_noted;
    Scope* m_outer;
};
} // namespace Velmo::Util
