// libFuzzer harness of the GPL .3do reader. Each input is loaded from memory, plain and with the
// strict checks on. A file that loads is used as an editor would: the whole tree is walked and
// every node's values are asked, the file is saved, every node the save wrote is written again
// on its own, and the saved file must load back holding the same tree. The load, the walks and the questions are judged by the
// load's rule; the save may refuse a file it cannot write before it writes anything (then the
// tree is as it was); the reload and the saves after it must work (Judge.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Papy/GPL/GPLSaveSupport.h"
#include "Papy/GPL/GPLTdoFile.h"
#include "Papy/GPL/GPLTdoSave.h"
#include "Papy/Model/ThreeDObjectHandle.h"
#include "Papy/Model/ThreeDObjectRoot.h"
#include "Papy/Model/Options.h"
#include "Util/CharBuffer.h"
#include "Util/Exception.h"
#include "Judge.h"

using namespace Velmo;

namespace
{
// Asks the node everything its generic value lists hold; a dangling reference behind a value
// fails the look-up's assertion.
void AskNode(VelmoFuzz::Judge& judge, Papy::ThreeDObject& node)
{
    judge.Ask([&] {
        node.GetId();
        // The root and the handles have no place in the file: nobody asks them theirs.
        if (!dynamic_cast<Papy::ThreeDObjectRoot*>(&node) && !dynamic_cast<Papy::ThreeDObjectHandle*>(&node))
            node.GetFileOffset();
        node.GetType();
        for (int i = 0; i < node.GetIntegerCount(); ++i)
            node.GetInteger(i);
        for (int i = 0; i < node.GetFloatCount(); ++i)
            node.GetFloat(i);
        for (int i = 0; i < node.GetStringCount(); ++i)
            node.GetString(i);
        for (int i = 0; i < node.GetBooleanCount(); ++i)
            node.GetBoolean(i);
    });
    judge.Ask([&] { node.GetName(); });
}

// Writes on its own, to a scratch block, each node the save wrote (gave an offset), as the save
// writes it, and the root and the handles: the save's checks (references to the root or a
// handle, missing nodes) have passed for each of these. A node no root or handle reaches has no
// record in the saved file; the program never writes it, so neither does the harness.
void WriteNodes(VelmoFuzz::Judge& judge, const Papy::GPLTdoFile& file, std::size_t size)
{
    Util::MemoryStream scratch(VelmoTest::Bytes(size * 2 + 256), "scratch");
    for (const auto& entry : file.GetSubObjects())
    {
        Papy::ThreeDObject& node = *entry.second;
        const bool frame = Papy::GPLTdoSave::IsFrameNode(node);
        const U64 offset = frame ? 0 : node.GetFileOffset();
        if (frame || offset != 0)
            judge.Ask([&] {
                scratch.Seek(0);
                node.Write(scratch, U32(offset));
            });
    }
}

void Exercise(VelmoFuzz::Judge& judge, const std::uint8_t* data, std::size_t size)
{
    Util::CountedPointer<Papy::GPLTdoFile> file;
    const bool loaded = judge.Load([&] {
        auto* buffer = new Util::CharBuffer("fuzz.3do");
        buffer->Attach(U32(size), data);
        file.Reset(new Papy::GPLTdoFile(Util::CountedPointer<Util::BinaryStream>(buffer)));
    });
    if (!loaded)
        return;

    // The walk: every kind's own values, each node once, from the root.
    std::string before;
    const bool walked = judge.Ask([&] { before = VelmoTest::Dump(*file); });
    for (const auto& handle : file->GetHandles())
        judge.Ask([&] {
            VelmoTest::DumpVisitor dump;
            handle->Accept(dump);
        });
    for (const auto& [id, node] : file->GetSubObjects())
        AskNode(judge, *node);

    auto* memory = new Util::MemoryStream("saved.3do");
    Util::CountedPointer<Util::BinaryStream> stream(memory);
    if (!judge.Save("the save", *memory, [&] { file->Save(stream); }))
    {
        // The save's checks change nothing.
        if (walked)
            judge.Must("the walk after a refused save",
                       [&] { judge.Check(VelmoTest::Dump(*file) == before, "a refused save changed the tree"); });
        return;
    }
    const VelmoTest::Bytes saved = memory->GetBytes();
    WriteNodes(judge, *file, size);
    // The saved file loads and saves again, and saving reaches its fixed point one generation
    // later (the first save may still reorder the tables: they follow the order of the node
    // ids, which the reload renumbers).
    Util::CountedPointer<Papy::GPLTdoFile> again;
    VelmoTest::Bytes second, third;
    const bool reloaded = judge.Must("the reload of the saved file, its save and their reload", [&] {
        again = VelmoTest::Load(saved, "saved.3do");
        second = VelmoTest::SaveToBytes(*again);
        third = VelmoTest::SaveToBytes(*VelmoTest::Load(second, "second.3do"));
    });
    if (!reloaded)
        return;
    judge.Check(third == second, "saving is not at its fixed point after two generations");
    if (walked)
        judge.Must("the walk of the saved file", [&] {
            const std::string after = VelmoTest::Dump(*again);
            judge.Check(after == before, "the saved file holds another tree",
                        "before:\n" + before + "after:\n" + after);
        });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0x100000)
        return 0;
    VelmoFuzz::Judge judge("GPLTdoFuzz");
    for (bool strict : {false, true})
    {
        VelmoTest::StrictGuard guard(strict);
        Exercise(judge, data, size);
    }
    return 0;
}
