/*
 * Packs small bitmaps into shared pages, in horizontal shelves filled from left to right. Each
 * bitmap gets a margin and a place on a suitable shelf, and its region leaves the margin out. New
 * shelves stack down the open page until one no longer fits and another page is opened.
 */
#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 700;  ///< Pixels; anything larger gets a texture of its own.
constexpr int kShelfStep = 16;

/// Repeats the outermost pixels once, so that filtering never reads a neighbour on the page.
Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        // For a height of 3, the padded rows 0 to 4 copy rows 0, 0, 1, 2 and 2.
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::copy_n(&bitmap.At(0, row), bitmap.width, &padded.At(1, y));
        padded.At(0, y) = bitmap.At(0, row);
        padded.At(padded.width - 1, y) = bitmap.At(bitmap.width - 1, row);
    }
    return padded;
}

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    // An empty bitmap still gets a region with a texture, that of a single pixel.
    if (bitmap.pixels.empty()) return Add(Bitmap(1, 1));
    if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
        return {m_Textures.emplace_back(std::make_shared<Texture>(bitmap)).get()};
    }
    const Bitmap padded = WithMargin(bitmap);
    Shelf& shelf = FindShelf(padded.width, padded.height);
    shelf.page->Write(shelf.used, shelf.top, padded);
    // Rows count downwards, so the bottom has the larger y: a 30 by 20 bitmap at the page's origin
    // spans (1, 21) to (31, 1).
    const Vec2 bottomLeft(shelf.used + 1, shelf.top + 1 + bitmap.height);
    const Vec2 topRight(shelf.used + 1 + bitmap.width, shelf.top + 1);
    shelf.used += padded.width;
    return {shelf.page, {bottomLeft / float{kPageSize}, topRight / float{kPageSize}}};
}

TextureRegion Atlas::White() {
    if (!m_White.texture) {
        Bitmap white(1, 1);
        white.At(0, 0) = Pixel::From(kWhite);
        m_White = Add(white);
    }
    return m_White;
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    // Rounds up to a multiple of 16, so 22 becomes 32 and bitmaps of similar height can share a
    // shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves) {
        // The upper bound keeps low bitmaps from wasting tall shelves: a height of 22 accepts
        // shelves up to 48.
        const bool suits = shelf.height >= height && shelf.height <= shelfHeight * 3 / 2;
        if (suits && shelf.used + width <= kPageSize) return shelf;
    }
    // Shelves on earlier pages stay in the list and go on filling up.
    if (!m_OpenPage || m_OpenPageUsed + shelfHeight > kPageSize) {
        m_OpenPage = m_Textures.emplace_back(std::make_shared<Texture>(Bitmap(kPageSize, kPageSize))).get();
        m_OpenPageUsed = 0;
    }
    m_Shelves.push_back({m_OpenPage, m_OpenPageUsed, shelfHeight});
    m_OpenPageUsed += shelfHeight;
    return m_Shelves.back();
}

}  // namespace engine
