#pragma once
// The palette server of the N2 folders. Its base palette comes from the folder's palette file
// "sunny" as it is now (through the folder's MakePcx facet, whose cache reads the file again
// once it changed: a palette rewritten, added or removed shows at the next request) with entry
// 0 made fully transparent; a folder whose palette file is missing or cannot be read gets 256
// opaque greys instead, so the server always has a palette. A request gives the palette it gave
// before while the colours are the same. The current palette is the top of a stack of pushed
// palettes, the base palette when nothing is pushed.
#include <deque>

#include "Papy/Bitmap/N2PaletteSource.h"
#include "Papy/Bitmap/Palette.h"
#include "Papy/Container/PapyDirectory.h"
#include "Papy/Factory/MakeFacets.h"
#include "Papy/Factory/PaletteServer.h"

namespace Velmo::Papy
{
class FileFactoryRegistry;

class N2PaletteServer : public PaletteServer
{
public:
    // makePcx finds "sunny" (may be empty: greys).
    explicit N2PaletteServer(const Util::CountedPointer<MakePcx>& makePcx);

    // The top of the stack; the base palette when nothing is pushed.
    Util::CountedPointer<Palette> GetCurrentPalette() override;
    Util::CountedPointer<Palette> GetBasePalette() override;
    void PushPalette(Util::CountedPointer<Palette> palette) override;
    // Removes the top entry; nothing happens when the stack is empty.
    void PopPalette() override;

private:
    Util::CountedPointer<MakePcx> m_makePcx;
    Util::CountedPointer<Palette> m_base; // the last base palette given
    std::deque<Util::CountedPointer<Palette>> m_stack;
};

// The palette source of the N2 bitmap files of a folder: the base palette of the PaletteServer
// facet of the folder's factory, found through the registry (the process's registry unless one
// is given) when a file is read. A folder without a factory or a palette server gives no
// palette, which the readers take as the grey ramp.
N2PaletteSource N2FolderPalette(const PapyDirectory& directory, FileFactoryRegistry* registry = nullptr);
} // namespace Velmo::Papy
