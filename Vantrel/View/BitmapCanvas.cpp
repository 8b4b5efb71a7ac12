/*
 * Paints a scrolling page of text lines and images that a BitmapViewModel lays out, cutting each
 * image into square tiles of TileSide pixels. SetModel takes the model and its memory reservation,
 * lays out the items and records each image's tile grid. OnPaint draws only the items and tiles
 * that meet the repainted box. It asks TileOf for each tile, which reuses a kept toolkit bitmap or
 * has MakeTile copy the pixels. The paint counter stamps each kept tile so that the least recently
 * drawn one is replaced first.
 */
#include "Vantrel/View/BitmapCanvas.h"

#include <algorithm>
#include <cstring>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/rawbmp.h>
#include <wx/settings.h>

#include "Vantrel/Text/CodePage1252.h"

using Velmo::S64;

CBitmapCanvas::CBitmapCanvas(wxWindow* parent)
    : wxScrolled<wxWindow>(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // The step is at least 1, so the scroll rate and the layout never get a step of zero.
    m_step = std::max(BitmapViewModel::StepOf(dc.GetCharHeight()), 1);
    SetScrollRate(m_step, m_step);
    Bind(wxEVT_PAINT, &CBitmapCanvas::OnPaint, this);
}

Velmo::U64 CBitmapCanvas::BytesFor(const BitmapViewModel& model)
{
    if (model.IsTooLarge())
        return 0;
    // Both images of every bitmap are made; the alpha images are shown (and tiled) only when
    // the file has alpha bits. Below PixelLimit: no product can wrap. The kept tiles never hold
    // more than the images they show.
    const Velmo::U64 pixels = model.GetDeclaredPixels();
    // Example: one 100x100 bitmap with alpha gives pixels 10000 and shown 20000. The tile part is
    // min(64 * 458752, 20000 * 7) = 140000, so the total is 20000 * BytesPerPixel + 140000.
    const Velmo::U64 shown = pixels * (model.ShowsAlpha() ? 2 : 1);
    const Velmo::U64 tileBytes = Velmo::U64(TileSide) * TileSide * TileBytesPerPixel;
    return pixels * 2 * BitmapImage::BytesPerPixel + std::min(CachedTiles * tileBytes, shown * TileBytesPerPixel);
}

void CBitmapCanvas::SetModel(BitmapViewModel model, Velmo::Util::MemoryBound::Reservation reservation)
{
    // Kept tiles are keyed by image and tile index, which mean other images under the new model,
    // so they go first.
    m_cache.clear();
    m_model.emplace(std::move(model));
    m_reservation = std::move(reservation);
    m_items = m_model->Layout(m_step);
    m_tiles.clear();
    m_madeTiles = 0;
    // m_tiles gets one entry per image item, in item order; OnPaint finds an image's grid by
    // counting image items in the same order.
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        if (m_items[i].What == BitmapViewItem::Text)
            continue;
        const BitmapImage& image = ImageOf(m_items[i]);
        Tiles tiles;
        tiles.Item = i;
        // Ceiling division: a width of 600 gives 3 columns of 256, 256 and 88 pixels.
        tiles.Columns = int((image.Width + TileSide - 1) / TileSide);
        tiles.Rows = int((image.Height + TileSide - 1) / TileSide);
        m_tiles.push_back(tiles);
    }
    const BitmapScrollSize size = m_model->GetScrollSize(m_step);
    SetVirtualSize(size.Width, size.Height);
    Refresh(false);
}

int CBitmapCanvas::GetTileCount() const
{
    std::size_t count = 0;
    for (const Tiles& tiles : m_tiles)
        count += std::size_t(tiles.Columns) * std::size_t(tiles.Rows);
    return int(count);
}

const BitmapImage& CBitmapCanvas::ImageOf(const BitmapViewItem& item) const
{
    const BitmapImages& images = m_model->GetImages(item.Image);
    return item.What == BitmapViewItem::ColourImage ? images.Colour : images.Alpha;
}

wxBitmap CBitmapCanvas::TileOf(std::size_t i, int column, int row)
{
    const Tiles& tiles = m_tiles[i];
    // Tiles are numbered row by row: with 3 columns, row 1, column 2 is tile 5.
    const std::size_t tile = std::size_t(row) * std::size_t(tiles.Columns) + std::size_t(column);
    // A linear search over at most CachedTiles entries; a hit restamps the tile with the current
    // paint.
    for (Kept& kept : m_cache)
        if (kept.Image == i && kept.Tile == tile)
        {
            kept.Drawn = m_paintCount;
            return kept.Bitmap;
        }
    wxBitmap made = MakeTile(ImageOf(m_items[tiles.Item]), column, row);
    // A tile that could not be made is not kept; the caller skips drawing it.
    if (!made.IsOk())
        return made;
    Kept kept{i, tile, made, m_paintCount};
    // Below the limit the tile is added; at the limit it replaces the entry with the smallest
    // Drawn stamp (the first such entry on a tie).
    if (m_cache.size() < CachedTiles)
        m_cache.push_back(std::move(kept));
    else
        *std::min_element(m_cache.begin(), m_cache.end(), [](const Kept& a, const Kept& b) {
            return a.Drawn < b.Drawn;
        }) = std::move(kept);
    return made;
}

wxBitmap CBitmapCanvas::MakeTile(const BitmapImage& image, int column, int row)
{
    const Velmo::U32 left = Velmo::U32(column) * TileSide;
    const Velmo::U32 top = Velmo::U32(row) * TileSide;
    // Tiles in the last column and row are clipped to the image: a width of 600 at column 2 gives
    // left 512 and width 88.
    const int width = int(std::min<Velmo::U32>(TileSide, image.Width - left));
    const int height = int(std::min<Velmo::U32>(TileSide, image.Height - top));
    wxBitmap made(width, height, 24);
    wxNativePixelData data(made);
    if (!data)
        return wxBitmap();
    wxNativePixelData::Iterator start(data);
    for (int y = 0; y < height; ++y)
    {
        const Velmo::U8* source = image.At(top + Velmo::U32(y), left);
        // The choice is made at compile time from the native pixel layout; otherwise each pixel's
        // three bytes are set one by one.
        if constexpr (wxNativePixelFormat::SizePixel == 3 && wxNativePixelFormat::RED == 0 &&
                      wxNativePixelFormat::GREEN == 1 && wxNativePixelFormat::BLUE == 2)
        {
            // The toolkit keeps the bytes in the image's order: a row is one copy.
            std::memcpy(&start.Red(), source, std::size_t(width) * BitmapImage::BytesPerPixel);
        }
        else
        {
            wxNativePixelData::Iterator pixel = start;
            for (int x = 0; x < width; ++x, ++pixel, source += BitmapImage::BytesPerPixel)
            {
                pixel.Red() = source[0];
                pixel.Green() = source[1];
                pixel.Blue() = source[2];
            }
        }
        start.OffsetY(data, 1);
    }
    ++m_madeTiles;
    return made;
}

void CBitmapCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    // Cleared before the model check, so a paint without a model reports no items drawn.
    m_lastPainted.clear();
    if (!m_model)
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));

    // The part to repaint, in page pixels.
    const wxRect box = GetUpdateRegion().GetBox();
    int left = 0;
    int top = 0;
    // The update box is in window coordinates; the items' tops are in page pixels, so the box is
    // unscrolled first.
    CalcUnscrolledPosition(box.GetLeft(), box.GetTop(), &left, &top);
    const S64 bottom = S64(top) + box.GetHeight();
    const S64 right = S64(left) + box.GetWidth();
    std::size_t next = 0; // the next image's tiles
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        const BitmapViewItem& item = m_items[i];
        // Counted before the visibility test, so that next - 1 keeps matching this item's entry in
        // m_tiles even when earlier images are off screen.
        if (item.What != BitmapViewItem::Text)
            ++next;
        if (!item.Meets(top, bottom))
            continue;
        m_lastPainted.push_back(i);
        if (item.What == BitmapViewItem::Text)
        {
            dc.DrawText(wxString::FromUTF8(CodePage1252::ToUtf8(item.Line)), 0, int(item.Top));
            continue;
        }
        const Tiles& tiles = m_tiles[next - 1];
        // Example: item.Top 1000, top 1300 and bottom 1800 give rows 300/256 = 1 through 799/256 =
        // 3, clamped to the image's last row.
        const S64 firstRow = std::max<S64>(top - item.Top, 0) / TileSide;
        const S64 lastRow = std::min<S64>((bottom - 1 - item.Top) / TileSide, tiles.Rows - 1);
        // Images are drawn from x = 0, so the columns come straight from the box's left and right
        // edges.
        const S64 firstColumn = std::max<S64>(left, 0) / TileSide;
        const S64 lastColumn = std::min<S64>((right - 1) / TileSide, tiles.Columns - 1);
        for (S64 row = firstRow; row <= lastRow; ++row)
            for (S64 column = firstColumn; column <= lastColumn; ++column)
                if (const wxBitmap tile = TileOf(next - 1, int(column), int(row)); tile.IsOk())
                    dc.DrawBitmap(tile, int(column * TileSide), int(item.Top + row * TileSide), false);
    }
    // Counted after drawing, so every tile drawn in one paint carries the same stamp.
    ++m_paintCount;
}
