#pragma once
// The scrolling page of the bitmap panes: the information lines, then every bitmap at 1:1 under
// its heading, with its grey alpha image when the file has alpha bits (BitmapViewModel). The
// page keeps the colour and alpha images and draws them on every paint: a paint draws only the
// lines and the tiles of TileSide pixels that meet the part it repaints, each tile made into a
// toolkit bitmap from the image when it is drawn. The toolkit's copies are few: the last
// CachedTiles tiles drawn are kept for the next paint (a scroll redraws most of them), the
// least recently drawn given up first. The bytes of the images and of that cache are held in
// the memory bound for as long as the page shows them (the reservation given with the model).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "Util/MemoryBound.h"
#include "Vantrel/Rows/BitmapViewModel.h"

class CBitmapCanvas : public wxScrolled<wxWindow>
{
public:
    static constexpr int TileSide = 256;
    // The toolkit keeps a tile twice: its own pixels (three bytes a pixel) and the surface it
    // draws from (four).
    static constexpr unsigned TileBytesPerPixel = 7;
    // The tiles kept between paints: more than a screen's worth of both images.
    static constexpr std::size_t CachedTiles = 64;

    // The bytes that the page of a model holds once every image is made: the colour and alpha
    // images of every bitmap the file declares, and the toolkit's tiles of the shown ones that
    // it keeps (0 for a file too large to show).
    static Velmo::U64 BytesFor(const BitmapViewModel& model);

    explicit CBitmapCanvas(wxWindow* parent);

    // Shows the model's lines and the images it has made; the reservation holds their bytes
    // until another model is set or the page goes.
    void SetModel(BitmapViewModel model, Velmo::Util::MemoryBound::Reservation reservation = {});
    const BitmapViewModel* GetModel() const { return m_model ? &*m_model : nullptr; }

    // The line step of the window's font.
    int GetStep() const { return m_step; }
    const std::vector<BitmapViewItem>& GetItems() const { return m_items; }

    // For the tests and the benchmark: paints that drew, tiles made into toolkit bitmaps (and
    // how many the page has, and keeps now), and the items the last paint drew.
    int GetPaintCount() const { return m_paintCount; }
    int GetMadeTileCount() const { return m_madeTiles; }
    int GetTileCount() const;
    std::size_t GetKeptTileCount() const { return m_cache.size(); }
    const std::vector<std::size_t>& GetLastPainted() const { return m_lastPainted; }

private:
    // The tile grid of an image item.
    struct Tiles
    {
        std::size_t Item = 0;
        int Columns = 0;
        int Rows = 0;
    };
    // A toolkit bitmap of a tile kept between paints, and the paint that last drew it.
    struct Kept
    {
        std::size_t Image = 0;
        std::size_t Tile = 0;
        wxBitmap Bitmap;
        int Drawn = 0;
    };

    const BitmapImage& ImageOf(const BitmapViewItem& item) const;
    // The toolkit bitmap of the tile at column and row of image i's tiles: the kept one, or a
    // new one kept in place of the least recently drawn.
    wxBitmap TileOf(std::size_t i, int column, int row);
    wxBitmap MakeTile(const BitmapImage& image, int column, int row);
    void OnPaint(wxPaintEvent& event);

    std::optional<BitmapViewModel> m_model;
    Velmo::Util::MemoryBound::Reservation m_reservation;
    std::vector<BitmapViewItem> m_items;
    std::vector<Tiles> m_tiles;
    std::vector<Kept> m_cache;
    int m_step = 1;
    int m_paintCount = 0;
    int m_madeTiles = 0;
    std::vector<std::size_t> m_lastPainted;
};
