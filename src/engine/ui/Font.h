#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Atlas.h"

namespace engine {

/// The game's one typeface. A service. Lengths are in ems, from the pen's place on the baseline.
class Font {
public:
    struct Picture {
        TextureRegion region;  ///< Without a texture for a blank.
        Rect area;
    };
    struct Glyph {
        Picture face;
        Picture outline;
    };

    Font();
    ~Font();

    float Advance(char32_t letter);
    /// The size at which to rasterise glyphs that are shown this many pixels to the em. There are only a few.
    static int RasterSizeFor(float pixelsPerEm);
    /// Rasterised on first use; measuring and laying out text never does.
    const Glyph& GetGlyph(char32_t letter, int rasterSize);
    size_t RasterisedCount() const { return m_Glyphs.size(); }

private:
    struct Faces;

    Glyph Rasterise(char32_t letter, int rasterSize);

    std::unique_ptr<Faces> m_Faces;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
};

}  // namespace engine
