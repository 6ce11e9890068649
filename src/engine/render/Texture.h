#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A colour as it is stored and blended: the channels are already multiplied by the opacity.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    /// Adds its light to what lies behind it and hides none of it.
    static Pixel Additive(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// A bitmap to draw with. It reaches the graphics card only when it is drawn, so it needs none to exist.
/// Always held by a `shared_ptr`: the card's copy goes when the texture does.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap bitmap, bool repeats = false) : m_Bitmap(std::move(bitmap)), m_Repeats(repeats) {}

    void Write(int x, int y, const Bitmap& patch);

    const Bitmap& Pixels() const { return m_Bitmap; }
    bool Repeats() const { return m_Repeats; }

    /// Rows that one `Write` touched.
    struct Change {
        int firstRow;
        int rows;
    };
    /// Every write so far, so that whoever keeps a copy can catch up.
    std::span<const Change> Changes() const { return m_Changes; }

private:
    Bitmap m_Bitmap;
    bool m_Repeats;
    std::vector<Change> m_Changes;
};

}  // namespace engine
