/*
 * Measures letters and turns them into atlas pictures, each made once and then kept. The font is
 * open twice: Advance reads the face that stays at one large size, while Rasterise resizes and
 * outlines the other, so drawing never disturbs measuring. RasterSizeFor gives the size to pass to
 * GetGlyph.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";
/// Large, because advances come in whole pixels.
constexpr int kMeasuringSize = 1024;
// Must stay in rising order for the binary search in RasterSizeFor.
constexpr std::array kRasterSizes{16, 24, 34, 48, 68, 96, 136, 192, 272};
/// Glyphs land between pixels, and stay crisp only when they are a little larger than they are shown.
constexpr float kOversampling = 1.25f;
constexpr float kOutlineWidth = 0.08f;
constexpr float kOutlineDrop = 0.025f;
constexpr float kLetterSpacing = 0.01f;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

Face OpenFace() {
    Face face(TTF_OpenFont(kFontFile, kMeasuringSize), TTF_CloseFont);
    if (!face) throw std::runtime_error(fmt::format("The font {} cannot be read: {}", kFontFile, TTF_GetError()));
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The letter in white, cropped to its ink and one clear pixel all round. Empty for a blank.
Bitmap RenderInk(TTF_Font* face, char32_t letter) {
    const Surface surface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    const auto coverage = [&](int x, int y) {
        // A pixel has 32 bits, so the pitch in bytes is divided by 4; the top byte is the alpha.
        return static_cast<uint8_t>(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24);
    };
    // Both start outside the surface on opposite sides, so the first inked pixel sets both, and a
    // blank leaves last at -1.
    glm::ivec2 first(surface->w, surface->h), last(-1, -1);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (coverage(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};
    // Ink from column 4 to 9 is 6 wide and takes 9 - 4 + 3 = 8 with its clear edges.
    Bitmap ink(last.x - first.x + 3, last.y - first.y + 3);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const uint8_t value = coverage(x, y);
            ink.At(x - first.x + 1, y - first.y + 1) = {value, value, value, value};
        }
    }
    return ink;
}

}  // namespace

struct Font::Faces {
    // Members are built in this order and destroyed in reverse, so the library starts before the
    // faces open and quits after they close.
    Library library;
    Face measuring = OpenFace();
    Face drawing = OpenFace();
};

Font::Font() : m_Faces(std::make_unique<Faces>()) {}
Font::~Font() = default;

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = m_Advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_Faces->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 512 gives 512 / 1024 + 0.01 = 0.51 em. A letter without one gets no
        // spacing either.
        entry->second = advance > 0 ? static_cast<float>(advance) / kMeasuringSize + kLetterSpacing : 0;
    }
    return entry->second;
}

int Font::RasterSizeFor(float pixelsPerEm) {
    // 30 pixels ask for 37.5 and get 48. The search ends one short of the last size, so whatever
    // is larger gets 272.
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, pixelsPerEm * kOversampling);
}

const Font::Glyph& Font::GetGlyph(char32_t letter, int rasterSize) {
    // The size fills the high 32 bits and the letter the low ones, so no two pairs share a key.
    const auto [entry, isNew] = m_Glyphs.try_emplace(static_cast<uint64_t>(rasterSize) << 32 | letter);
    if (isNew) entry->second = Rasterise(letter, rasterSize);
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t letter, int rasterSize) {
    TTF_Font* drawing = m_Faces->drawing.get();
    TTF_SetFontSize(drawing, rasterSize);
    TTF_SetFontOutline(drawing, 0);
    const Bitmap face = RenderInk(drawing, letter);
    if (face.pixels.empty()) return {};
    int left = 0, top = 0;
    // Read before the outline is set, so that it describes the bare letter, on whose centre both
    // pictures are placed.
    TTF_GlyphMetrics32(drawing, letter, &left, nullptr, nullptr, &top, nullptr);
    TTF_SetFontOutline(drawing, std::max(1, RoundToInt(rasterSize * kOutlineWidth)));
    const Bitmap outline = RenderInk(drawing, letter);

    const float em = static_cast<float>(rasterSize);
    // The clear pixel lies outside the ink: with left at 2, a bitmap 10 wide has its centre at 2 -
    // 1 + 5 = 6 pixels.
    const Vec2 centre = Vec2(left - 1 + face.width / 2.0f, top + 1 - face.height / 2.0f) / em;
    const auto place = [em](const Bitmap& bitmap, Vec2 at) {
        const Vec2 half = Vec2(bitmap.width, bitmap.height) / (2 * em);
        return Picture{Use<Atlas>().Add(bitmap), {at - half, at + half}};
    };
    return {place(face, centre), place(outline, centre - Vec2(0, kOutlineDrop))};
}

}  // namespace engine
