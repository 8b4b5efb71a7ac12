/*
 * The base palette is built anew at each request, from "sunny" through MakePcx or else from a grey
 * ramp. It replaces m_base only when its colours differ from the last one given, so callers keep
 * the same palette object while the file is unchanged. Pushed palettes sit on a deque whose back
 * is the current one. N2FolderPalette wraps the lookup of a folder's PaletteServer in a callable
 * that runs at each read.
 */
#include "Papy/FacetSets/N2PaletteServer.h"

#include <exception>

#include "Papy/Bitmap/PcxFile.h"
#include "Papy/Factory/FileFactoryRegistry.h"
#include "Util/Exception.h"

namespace Velmo::Papy
{
namespace
{
// The folder's palette with entry 0 fully transparent, or nothing when "sunny" is missing or
// cannot be read.
Util::CountedPointer<Palette> ReadSunny(MakePcx& makePcx)
{
    try
    {
        Util::CountedPointer<PcxFile> pcx;
        makePcx.Make(pcx, "sunny", "", false);
        // The file's palette is copied into a new one, so making entry 0 transparent leaves the
        // palette of the made PcxFile as it was.
        Util::CountedPointer<Palette> palette(new Palette(*pcx->GetPalette()));
        palette->SetColour(0, Colour(0, 0, 0, 0));
        return palette;
    }
    catch (const Util::Exception&)
    {
    }
    catch (const std::exception&)
    {
    }
    return Util::CountedPointer<Palette>();
}

bool SameColours(const Palette& a, const Palette& b)
{
    // Counts are compared first, so the loop never indexes past the end of b.
    if (a.GetColourCount() != b.GetColourCount())
        return false;
    for (U32 i = 0; i < a.GetColourCount(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}
} // namespace

N2PaletteServer::N2PaletteServer(const Util::CountedPointer<MakePcx>& makePcx) : m_makePcx(makePcx)
{
}

Util::CountedPointer<Palette> N2PaletteServer::GetCurrentPalette()
{
    return m_stack.empty() ? GetBasePalette() : m_stack.back();
}

Util::CountedPointer<Palette> N2PaletteServer::GetBasePalette()
{
    Util::CountedPointer<Palette> base;
    if (m_makePcx)
        base = ReadSunny(*m_makePcx);
    if (!base)
        base = MakeGreyRamp();
    if (!m_base || !SameColours(*m_base, *base))
        m_base = base;
    return m_base;
}

void N2PaletteServer::PushPalette(Util::CountedPointer<Palette> palette)
{
    m_stack.push_back(palette);
}

void N2PaletteServer::PopPalette()
{
    if (!m_stack.empty())
        m_stack.pop_back();
}

N2PaletteSource N2FolderPalette(const PapyDirectory& directory, FileFactoryRegistry* registry)
{
    return [directory, registry]() {
        // The registry and the folder's factory are looked up each time the source is called, not
        // when it is made.
        FileFactoryRegistry* r = registry != nullptr ? registry : FileFactoryRegistry::Instance();
        Util::CountedPointer<FileFactory> factory = r->GetFactory(directory, false);
        if (!factory || !factory->HasFacet<PaletteServer>())
            return Util::CountedPointer<Palette>();
        Util::CountedPointer<PaletteServer> server = factory->GetFacet<PaletteServer>();
        return server ? server->GetBasePalette() : Util::CountedPointer<Palette>();
    };
}
} // namespace Velmo::Papy
