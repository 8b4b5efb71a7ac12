// libFuzzer harness of the camera readers. The first byte chooses the reader (even: GPL, odd:
// N2); the rest is the file. A GPL file that loads is asked every value, saved, loaded back
// and saved again: the two saves must be equal, and an unedited file must save as it was read.
// The load and the questions are judged by the load's rule; the saves and the reload must work
// (Judge.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Papy/Race/GPLCamFile.h"
#include "Papy/Race/N2CamFile.h"
#include "Util/Exception.h"
#include "Util/MemoryStream.h"
#include "Judge.h"

using namespace Velmo;

namespace
{
void AskAll(const Papy::CamFile& file)
{
    for (int i = 0; i < file.GetCameraCount(); ++i)
    {
        auto camera = file.GetCamera(i);
        Papy::Camera::GetTypeName(camera->GetType());
        if (camera->HasTrackPosition())
            camera->GetSwitchOffset();
        if (camera->HasPosition())
            camera->GetZ();
        if (camera->IsFixed())
            camera->GetFieldOfVision3();
        if (camera->IsZoomed())
            camera->GetEndZoom();
        for (int k = 0; k < camera->GetRealCount(); ++k)
            camera->GetReal(k);
    }
}

std::vector<U8> Save(const Papy::GPLCamFile& file)
{
    Util::MemoryStream out("saved.cam");
    file.Save(out);
    return out.GetBytes();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    VelmoFuzz::Judge judge("CamFileFuzz");
    std::vector<U8> bytes(data + 1, data + size);
    Util::MemoryStream stream(bytes, "fuzz.cam");
    if (data[0] % 2 != 0)
    {
        std::unique_ptr<Papy::N2CamFile> file;
        if (judge.Load([&] { file = std::make_unique<Papy::N2CamFile>(stream); }))
            judge.Ask([&] { AskAll(*file); });
        return 0;
    }
    std::unique_ptr<Papy::GPLCamFile> file;
    if (!judge.Load([&] { file = std::make_unique<Papy::GPLCamFile>(stream); }) || !judge.Ask([&] { AskAll(*file); }))
        return 0;
    std::vector<U8> saved, again;
    if (!judge.Must("the save", [&] { saved = Save(*file); }))
        return 0;
    judge.Check(saved == bytes, "an unedited file saves as other bytes");
    judge.Must("the reload of the saved file", [&] {
        Util::MemoryStream reread(saved, "saved.cam");
        again = Save(Papy::GPLCamFile(reread));
    });
    judge.Check(again == saved, "a saved file does not save back the same");
    return 0;
}
