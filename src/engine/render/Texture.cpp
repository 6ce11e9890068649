/*
 * Converts colours to premultiplied bytes and copies patches into a texture's bitmap, noting the
 * touched rows for whoever keeps a copy.
 */
#include "engine/render/Texture.h"

namespace engine {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

Pixel Pixel::From(Color color) {
    const float alpha = Clamp01(color.a);
    // Half-opaque white gives 128 in all four channels.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Pixel Pixel::Additive(Color color) {
    Pixel pixel = From(color);
    pixel.a = 0;
    return pixel;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    if (x < 0 || y < 0 || x + patch.width > m_Bitmap.width || y + patch.height > m_Bitmap.height) {
        throw std::out_of_range("a patch reaches outside its texture");
    }
    // An empty patch has no pixel to take an address of, and leaves no change behind.
    if (patch.pixels.empty()) return;
    for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &m_Bitmap.At(x, y + row));
    m_Changes.push_back({y, patch.height});
}

}  // namespace engine
