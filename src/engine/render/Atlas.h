#pragma once

#include <memory>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture. `uv.min` is its bottom left corner and `uv.max` its top right, as on the screen.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv{{0, 1}, {1, 0}};

    /// The part between two fractions of this region, counted from the bottom left.
    TextureRegion Part(Rect fractions) const { return {texture, {uv.At(fractions.min), uv.At(fractions.max)}}; }
};

/// The pages that sprites and glyphs share, so that a whole screen takes few draw calls. A service.
class Atlas {
public:
    /// The region lasts as long as the atlas.
    TextureRegion Add(const Bitmap& bitmap);
    /// Plain white, for shapes without a picture.
    TextureRegion White();

private:
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used = 0;
    };

    Shelf& FindShelf(int width, int height);

    std::vector<std::shared_ptr<Texture>> m_Textures;
    std::vector<Shelf> m_Shelves;
    Texture* m_OpenPage = nullptr;
    int m_OpenPageUsed = 0;  ///< Rows.
    TextureRegion m_White;
};

}  // namespace engine
