#pragma once
// What a thing derived from files (a folder's factory: its game, its DAT, its shared folder)
// was derived from: what was looked at to make it, each as it was then. The thing is current
// while every one of them is as it was.
//
// Three kinds of input:
// - a file (or folder) read: its identity (FileIdentity), one stat; an identity that was not
//   settled when noted (Util/Settled.h) never holds: the thing is derived again;
// - a folder's names that a decision looked at (those matching wildcard patterns, in the
//   listing's order): one stat while the folder is as it was when they were last compared
//   (and its change time settled, Util/Settled.h), else compared with a listing; another file
//   written or saved in the folder leaves them as they were;
// - which file or folder a path names (device and inode only): a folder renamed away and
//   another renamed to its name is another folder, whatever it holds.
// A file looked for and missing is an input too: the name is absent from the first folder above
// it that exists (compared without regard to case), so that a file of that name in any case,
// or a folder on the way, made later changes it.
//
// The inputs are noted while a derivation is open (DerivedFrom::Scope): the places that read
// files to decide something note what they read, and a derived thing handed to another
// derivation notes its own inputs (Note). Outside a scope, noting does nothing. Scopes nest:
// each notes into the innermost one, which gives what it noted to the one around it when it
// ends. One thread only, as the program is.
#include <string>
#include <vector>

#include "Util/FileIdentity.h"

namespace Velmo::Util
{
class DerivedFrom
{
public:
    // Nothing: current for ever.
    DerivedFrom() = default;

    // Whether every input is as it was noted.
    bool IsCurrent() const;

    // A file or folder as it is now (see above for a missing one).
    void AddFile(const std::string& path);
    // Which file or folder a path names now, by device and inode.
    void AddNode(const std::string& path);
    // The names of a folder that match patterns ("*.3do|*.trk", without regard to case), as
    // the folder holds them now.
    void AddNames(const std::string& folder, const std::string& patterns);
    // Every input of another derived thing (an input noted already keeps its first state:
    // what was read first decided).
    void Add(const DerivedFrom& other);

    // An open derivation: while it lives, the static Note functions note into it.
    class Scope;

    // Into the innermost open scope; nothing when none is open.
    static void NoteFile(const std::string& path);
    static void NoteNode(const std::string& path);
    static void NoteNames(const std::string& folder, const std::string& patterns);
    static void Note(const DerivedFrom& inputs);

private:
    enum class Kind { File, Node, Names };
    struct Input
    {
        Kind kind;
        std::string path;     // the file, or the folder of the names
        std::string patterns; // Names only
        // File and Node: the file's; Names: the folder's when its names were last found as
        // they were noted (trusted while the folder keeps it, when settled).
        FileIdentity identity;
        std::vector<std::string> names; // Names only
    };

    static Input Take(Kind kind, const std::string& path, const std::string& patterns);
    static bool Holds(Input& input);
    void Add(Input input);

    // Names inputs learn the folder's identity when its names are found unchanged.
    mutable std::vector<Input> m_inputs;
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
