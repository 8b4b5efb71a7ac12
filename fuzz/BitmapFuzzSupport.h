#pragma once
// What the bitmap fuzz harnesses share: a loaded file seen as its levels and its save, and
// the round that every input goes through. A file that loads has every pixel of every level
// read, is saved, loaded back and saved again: the two saves must be the same bytes. The load
// and the reads of the pixels are judged by the load's rule; the saves and the reload must work
// (Judge.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Papy/Bitmap/Bitmap.h"
#include "Util/BinaryStream.h"
#include "Util/CountedPointer.h"
#include "Util/Exception.h"
#include "Util/MemoryStream.h"
#include "Judge.h"

namespace BitmapFuzz
{
using Velmo::U8;
using Velmo::U32;

struct Loaded
{
    std::vector<Velmo::Util::CountedPointer<Velmo::Papy::Bitmap>> levels;
    std::function<void(Velmo::Util::BinaryStream&)> save;
};

// Loads the file bytes with the reader the harness's kind names.
typedef std::function<Loaded(unsigned kind, std::vector<U8> bytes)> Loader;

// Pixels whose bytes are broken (a stored size that is not the pixel size, a damaged
// implode stream) fail their first read with an assertion; such a file is still saved.
inline void ReadEveryPixel(VelmoFuzz::Judge& judge, const Loaded& loaded)
{
    for (const auto& level : loaded.levels)
    {
        // A level 0 pixels wide may claim any height: it has no pixel to read.
        if (level->GetWidth() == 0)
            continue;
        judge.Ask([&] {
            for (U32 r = 0; r < level->GetHeight(); ++r)
                for (U32 c = 0; c < level->GetWidth(); ++c)
                    level->GetPixel(r, c);
        });
    }
}

// One fuzz input: the first byte modulo kinds picks the reader, the rest is the file.
// sameBytes(kind) says whether an unedited file of that kind must save as the bytes it was
// read from.
inline int Run(const char* harness, const std::uint8_t* data, std::size_t size, unsigned kinds, const Loader& load,
               const std::function<bool(unsigned kind)>& sameBytes = nullptr)
{
    if (size == 0)
        return 0;
    unsigned kind = data[0] % kinds;
    VelmoFuzz::Judge judge(harness);
    std::vector<U8> bytes(data + 1, data + size);
    Loaded loaded;
    if (!judge.Load([&] { loaded = load(kind, bytes); }))
        return 0;
    ReadEveryPixel(judge, loaded);
    Velmo::Util::MemoryStream first("first");
    if (!judge.Must("the save", [&] { loaded.save(first); }))
        return 0;
    if (sameBytes && sameBytes(kind))
        judge.Check(first.GetBytes() == bytes, "an unedited file saves as other bytes");
    Velmo::Util::MemoryStream second("second");
    if (judge.Must("the reload of the saved file and its save", [&] { load(kind, first.GetBytes()).save(second); }))
        judge.Check(second.GetBytes() == first.GetBytes(), "saving a saved file changes it");
    return 0;
}
} // namespace BitmapFuzz
