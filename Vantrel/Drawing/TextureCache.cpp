/*
 * Holds the OpenGL textures made from MIP and SRB bitmap files, keyed both by file object and by
 * name, and keeps the pixel total under TotalPixelLimit. GetMip makes the file through its facet
 * and remembers a success for the frame in m_frameMips. It marks a failed name in m_failedMips
 * until ForgetFailures. SRB files come through a FrameFiles, and their textures come through
 * GetSrbTexture. Hold reuses the texture of a file already held. Drop deletes a texture when its
 * name moves to another file, and returns its pixels to the total.
 */
#include "Vantrel/Drawing/TextureCache.h"

#include <GL/gl.h>

#include <algorithm>
#include <type_traits>

#include "Papy/Bitmap/Bitmap.h"
#include "Papy/Bitmap/MipFile.h"
#include "Papy/Bitmap/SrbFile.h"
#include "Papy/Factory/MakeFacets.h"
#include "Util/Exception.h"
#include "Util/OpenGL/XOpenGL.h"
#include "Util/PkCompression.h"
#include "Vantrel/Drawing/DrawingMessages.h"
#include "Vantrel/Drawing/DrawingReport.h"
#include "Vantrel/Drawing/FileErrors.h"
#include "Vantrel/Drawing/FrameBudget.h"

using namespace Velmo;
using namespace Velmo::Papy;

TextureCache::TextureCache() : m_uploader(new TextureUploader) {}

void TextureCache::NewFrame()
{
    // Only the frame's answers are forgotten, not the held textures: the next ask goes to the
    // facet again, and Hold finds the texture if the same file object comes back.
    m_frameMips.clear();
    m_srbFiles.NewFrame();
}

void TextureCache::ForgetFailures()
{
    m_failedMips.clear();
    m_failedSrbs.clear();
    m_srbFiles.ForgetFailures();
    // Clearing the failure sets alone would leave the frame's earlier answers standing, so
    // NewFrame clears those too.
    NewFrame();
}

std::uint64_t TextureCache::BytesMade()
{
    // A process-wide count of decoded bytes; GetMip reads it before and after a make to charge the
    // decoding to the frame's budget.
    return Util::PkCompression::GetDecodedBytes();
}

std::string TextureCache::TooLargeMessage(const std::string& name)
{
    return name + ": Texture too large for OpenGL";
}

std::uint32_t TextureCache::GetMaxSize()
{
    // Zero means the size has not been asked yet; a driver answer of 0 or less becomes 1, so the
    // query is not repeated and every texture larger than 1 x 1 is refused.
    if (m_maxSize == 0)
    {
        GLint size = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        OpenGL::CheckError();
        m_maxSize = size > 0 ? std::uint32_t(size) : 1;
    }
    return m_maxSize;
}

bool TextureCache::Accepts(std::uint32_t width, std::uint32_t height, bool proxyTest)
{
    const std::uint32_t max = GetMaxSize();
    // Sides are multiplied in 64 bits, so 65536 x 65536 does not wrap to 0 and slip past
    // PixelLimit.
    if (width == 0 || height == 0 || width > max || height > max || std::uint64_t(width) * height > PixelLimit)
        return false;
    // The proxy test asks the uploader whether the driver can hold the size, on top of the limits
    // above.
    return !proxyTest || m_uploader->Fits(width, height);
}

unsigned TextureCache::Upload(const Bitmap& bitmap, bool repeatHorizontally, bool repeatVertically)
{
    // What the pixels decode from stays in the file (and the factory's cache) for the
    // program's life: only the uploaded copy is needed past this point, however it ends.
    struct Release
    {
        const Bitmap& bitmap;
        // The destructor runs whether the upload returns or throws, so the decoded pixels are
        // released either way.
        ~Release() { bitmap.ReleaseDecoded(); }
    } release{bitmap};
    const std::uint32_t width = bitmap.GetWidth();
    return m_uploader->Upload(
        width, bitmap.GetHeight(),
        [&bitmap, width](std::uint32_t first, std::uint32_t count, std::uint8_t* out) {
            // Fills rows first to first+count-1, four RGBA bytes per pixel; GetPixel takes the row
            // before the column.
            for (std::uint32_t row = first; row < first + count; ++row)
                for (std::uint32_t column = 0; column < width; ++column)
                {
                    const Colour pixel = bitmap.GetPixel(row, column);
                    *out++ = Colour::ComponentToByte(pixel.GetRed());
                    *out++ = Colour::ComponentToByte(pixel.GetGreen());
                    *out++ = Colour::ComponentToByte(pixel.GetBlue());
                    *out++ = Colour::ComponentToByte(pixel.GetAlpha());
                }
        },
        repeatHorizontally, repeatVertically);
}

TextureCache::Loaded TextureCache::LoadLevel(const std::string& name, const MipChainFile& file, std::uint32_t levels,
                                             bool proxyTest, bool repeatHorizontally, bool repeatVertically,
                                             bool& accepted, DrawingReport& report)
{
    accepted = false;
    // Levels are tried in order, and the first one that is accepted and readable is uploaded; a
    // refused level, or one whose bitmap is missing or of another size, passes to the next.
    for (U32 level = 0; level < levels; ++level)
    {
        const std::uint32_t width = file.GetLevelWidth(level), height = file.GetLevelHeight(level);
        if (!Accepts(width, height, proxyTest))
            continue;
        accepted = true;
        // Weighed before anything of the level is read or decoded; a texture past the total
        // is not tried at a smaller level: the textures that fit keep the pixels they came
        // with. The pixels are taken once the upload is done: a level that fails takes none.
        const std::uint64_t pixels = std::uint64_t(width) * height;
        // m_pixelsTaken only grows by amounts that pass this test, so it never exceeds
        // TotalPixelLimit and the subtraction cannot wrap: with a limit of 1000 and 900 taken, a
        // 20x10 level (200) is refused.
        if (pixels > TotalPixelLimit - m_pixelsTaken)
        {
            report.AddNotice(DrawingMessages::TexturesTooLarge());
            return {};
        }
        // Four bytes a pixel are reserved before the bitmap is read; on success the reservation
        // moves into the result and lasts as long as the held texture.
        Util::MemoryBound::Reservation memory(name, pixels * 4);
        Util::CountedPointer<Bitmap> bitmap = file.GetBitmap(level);
        if (!bitmap || bitmap->GetWidth() != width || bitmap->GetHeight() != height)
            continue;
        const unsigned texture = Upload(*bitmap, repeatHorizontally, repeatVertically);
        m_pixelsTaken += pixels;
        return {texture, pixels, std::move(memory)};
    }
    // With no level accepted or readable, the result is texture 0, which Hold does not keep.
    return {};
}

template <class File, class Load>
unsigned TextureCache::Hold(Files<File>& files, const Util::CountedPointer<File>& file, const std::string& name,
                            Load load)
{
    // When a name now leads to another file object, the old file's texture is dropped first, so
    // one name never leads to two textures.
    auto named = files.ByName.find(name);
    if (named != files.ByName.end() && named->second != file.Get())
        Drop(files, named->second);
    // If the same file object is already held, under this name or another, its texture is shared
    // without loading again.
    auto cached = files.ByFile.find(file.Get());
    if (cached != files.ByFile.end())
    {
        files.ByName[name] = file.Get();
        return cached->second.Texture.Texture;
    }
    Loaded loaded = load();
    const unsigned texture = loaded.Texture;
    // A failed load keeps nothing, so a later ask loads again unless the caller marks the name
    // failed.
    if (texture == 0)
        return 0;
    files.ByFile.emplace(file.Get(), Held<File>{file, std::move(loaded), name});
    files.ByName[name] = file.Get();
    return texture;
}

template <class File>
void TextureCache::Drop(Files<File>& files, const File* file)
{
    auto held = files.ByFile.find(file);
    if (held == files.ByFile.end())
        return;
    // Several names may lead to one file object, so every name pointing at the dropped file is
    // removed.
    std::erase_if(files.ByName, [file](const auto& entry) { return entry.second == file; });
    // A MIP name asked earlier in the frame is asked again rather than given a deleted texture
    // (an SRB name keeps its file, whose texture Hold loads again).
    if constexpr (std::is_same_v<File, MipFile>)
        std::erase_if(m_frameMips, [file](const auto& entry) { return entry.second.File.Get() == file; });
    const Loaded texture = std::move(held->second.Texture);
    // The entry goes first: the file is let go even when the driver refuses the deletion.
    files.ByFile.erase(held);
    // The min keeps the unsigned subtraction from going below zero.
    m_pixelsTaken -= std::min(m_pixelsTaken, texture.Pixels);
    if (texture.Texture != 0)
    {
        const GLuint id = texture.Texture;
        glDeleteTextures(1, &id);
        OpenGL::CheckError();
    }
}

unsigned TextureCache::GetMip(const std::string& name, MakeMip& facet, Util::CountedPointer<MipFile>& file,
                              DrawingReport& report, FrameBudget* budget)
{
    // file is cleared first, so any path that returns 0 leaves it null.
    file = nullptr;
    if (m_failedMips.contains(name))
        return 0;
    if (const auto asked = m_frameMips.find(name); asked != m_frameMips.end())
    {
        file = asked->second.File;
        return asked->second.Texture;
    }
    // The difference after the make is what this ask decoded; it is charged as Pixels, scaled by
    // PixelsPerByteMade, even when the make failed.
    const U64 made = BytesMade();
    unsigned texture = 0;
    // An OpenGL error passes through ReportFileErrors; any other library error is told in the
    // report and gives false.
    const bool had = ReportFileErrors(report, [&] {
        try
        {
            Util::CountedPointer<MipFile> made;
            facet.Make(made, name, "", false);
            texture = Hold(m_mips, made, name, [&] {
                bool accepted = false;
                Loaded loaded = LoadLevel(name, *made, made->GetBitmapCount(), true, made->RepeatsHorizontally(),
                                          made->RepeatsVertically(), accepted, report);
                if (!accepted)
                    report.Add(TooLargeMessage(name));
                return loaded;
            });
            if (texture != 0)
                file = made;
            return true;
        }
        catch (const Util::XMemoryBound&)
        {
            // Past the memory bound: untextured, like a texture past the total.
            report.AddNotice(DrawingMessages::TexturesTooLarge());
            return false;
        }
    });
    if (budget != nullptr)
        budget->Take(FrameBudget::Pixels, double(BytesMade() - made) * PixelsPerByteMade);
    if (had && texture != 0)
    {
        // Only successes are remembered for the frame: a repeated ask of the name returns the same
        // texture without going to the facet.
        m_frameMips[name] = AskedMip{texture, file};
        return texture;
    }
    // What the name gave before (a file since deleted, or its DAT) is let go with its texture.
    if (const auto named = m_mips.ByName.find(name); named != m_mips.ByName.end())
        Drop(m_mips, named->second);
    // The name is not asked again until ForgetFailures, even when only the pixel total refused it.
    m_failedMips.insert(name);
    return 0;
}

Util::CountedPointer<SrbFile> TextureCache::GetSrbFile(const std::string& name, MakeSrb& facet,
                                                      DrawingReport& report)
{
    Util::CountedPointer<SrbFile> made;
    // FrameFiles answers a name made earlier in the frame from its map, and answers a failed name
    // without asking the facet.
    if (!m_srbFiles.Make(facet, made, name, report))
        return nullptr;
    return made;
}

unsigned TextureCache::GetSrbTexture(const std::string& name, const Util::CountedPointer<SrbFile>& file,
                                     DrawingReport& report)
{
    if (m_failedSrbs.contains(name))
        return 0;
    unsigned texture = 0;
    // The callable always answers true, so a memory-bound failure or a refused size shows only as
    // texture 0.
    ReportFileErrors(report, [&] {
        try
        {
            texture = Hold(m_srbs, file, name, [&] {
                bool accepted = false;
                // Only the first level is tried, with no proxy test and no repeats; a file with no
                // bitmaps tries no level and is reported too large.
                Loaded loaded = LoadLevel(name, *file, std::min<U32>(file->GetBitmapCount(), 1), false, false,
                                          false, accepted, report);
                if (!accepted)
                    report.Add(TooLargeMessage(name));
                return loaded;
            });
        }
        catch (const Util::XMemoryBound&)
        {
            report.AddNotice(DrawingMessages::TexturesTooLarge());
        }
        return true;
    });
    // A zero texture, whether from the size, the total or an error, marks the name failed until
    // ForgetFailures.
    if (texture == 0)
        m_failedSrbs.insert(name);
    return texture;
}

template <class File>
std::map<std::string, unsigned> TextureCache::NamesOf(const Files<File>& files)
{
    std::map<std::string, unsigned> names;
    // Each held file is listed under the name it was first loaded by, even if other names now lead
    // to it too.
    for (const auto& [file, entry] : files.ByFile)
        if (entry.Texture.Texture != 0)
            names.emplace(entry.Name, entry.Texture.Texture);
    return names;
}

std::map<std::string, unsigned> TextureCache::GetMipNames() const
{
    return NamesOf(m_mips);
}

std::map<std::string, unsigned> TextureCache::GetSrbNames() const
{
    return NamesOf(m_srbs);
}

void TextureCache::DeleteAll()
{
    // Every held texture is deleted, then both maps are emptied; nothing stays held, so the pixel
    // total is reset afterwards.
    const auto deleteAll = [](auto& files) {
        for (const auto& [file, entry] : files.ByFile)
        {
            if (entry.Texture.Texture == 0)
                continue;
            const GLuint id = entry.Texture.Texture;
            glDeleteTextures(1, &id);
            OpenGL::CheckError();
        }
        files.ByFile.clear();
        files.ByName.clear();
    };
    deleteAll(m_mips);
    deleteAll(m_srbs);
    NewFrame();
    m_pixelsTaken = 0;
}
