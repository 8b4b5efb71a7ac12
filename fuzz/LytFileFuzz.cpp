// libFuzzer harness of the GPL layout reader. A file that loads is asked every field of every
// control and must save as it was read; then a control is copied, pasted and deleted as the
// layout views do, and the result must load back with the count it had and save as it was
// saved. The load and the questions are judged by the load's rule; the save, the edits and the
// reload must work (Judge.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Papy/Race/GPLLytFile.h"
#include "Util/Exception.h"
#include "Util/MemoryStream.h"
#include "Judge.h"

using namespace Velmo;

namespace
{
std::vector<U8> Save(const Papy::GPLLytFile& file)
{
    Util::MemoryStream out("saved.lyt");
    file.Save(out);
    return out.GetBytes();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VelmoFuzz::Judge judge("LytFileFuzz");
    const std::vector<U8> bytes(data, data + size);
    Util::MemoryStream stream(bytes, "fuzz.lyt");
    std::unique_ptr<Papy::GPLLytFile> file;
    if (!judge.Load([&] { file = std::make_unique<Papy::GPLLytFile>(stream); }))
        return 0;
    const bool asked = judge.Ask([&] {
        for (int i = 0; i < file->GetControlCount(); ++i)
        {
            file->GetName(i);
            file->GetTypeClass(i);
            file->GetRelativeToControl(i);
            for (int k = 0; k < file->GetExtraCount(); ++k)
                file->GetExtra(i, k);
        }
    });
    if (!asked)
        return 0;
    std::vector<U8> saved;
    if (!judge.Must("the save", [&] { saved = Save(*file); }))
        return 0;
    judge.Check(saved == bytes, "an unedited layout saves as other bytes");
    const int count = file->GetControlCount();
    // A file of the header alone holds not even the closing record: its count is -1.
    if (count <= 0)
        return 0;
    judge.Must("the edits, their save and its reload", [&] {
        file->SetName(0, std::string(300, 'n'));
        file->CopyControl(count - 1);
        file->PasteControl(count);
        file->DeleteControl(0);
        const std::vector<U8> edited = Save(*file);
        Util::MemoryStream reread(edited, "saved.lyt");
        const Papy::GPLLytFile again(reread);
        judge.Check(again.GetControlCount() == count, "copy, paste and delete changed the count");
        judge.Check(Save(again) == edited, "the edited layout loads back as another");
    });
    return 0;
}
