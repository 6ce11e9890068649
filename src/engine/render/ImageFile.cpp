/*
 * Reads encoded pictures and turns them into bitmaps with premultiplied alpha. An SVG is kept as
 * text and only its size and border are read on loading, so a drawing that SDL_image cannot handle
 * shows up in `Rasterize`. A PNG or JPEG is held to the size limit and decoded at once, and
 * `Rasterize` then copies that bitmap whatever the scale. Whether `m_Svg` has text tells the two
 * kinds apart.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kLongestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the bytes in place, so they must outlive it.
Stream Open(std::string_view bytes) { return {SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), SDL_RWclose}; }

/// Takes over the surface; empty when there is none.
Bitmap ToBitmap(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    // Goes row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    bitmap.width * sizeof(Pixel));
    }
    for (Pixel& pixel : bitmap.pixels) {
        // Premultiplies with rounding: a channel of 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100, and full alpha leaves it unchanged.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view name) {
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    size_t at = root.find(name);
    // Whitespace before and `=` after make it a whole name, so `width` does not match inside
    // `stroke-width`.
    while (at != root.npos && !(at > 0 && std::isspace(root[at - 1]) && root.substr(at + name.size(), 1) == "=")) {
        at = root.find(name, at + 1);
    }
    std::vector<float> numbers;
    if (at == root.npos) return numbers;
    // Skips the `=` and the quote, then reads numbers split by spaces or commas until something
    // else comes: `64px` yields just 64.
    for (at += name.size() + 2; at < root.size(); at = root.find_first_not_of(" ,", at)) {
        float number = 0;
        const auto [end, error] = std::from_chars(root.data() + at, root.data() + root.size(), number);
        if (error != std::errc{}) break;
        numbers.push_back(number);
        at = end - root.data();
    }
    return numbers;
}

Vec2 SvgSize(std::string_view svg) {
    const auto width = RootNumbers(svg, "width"), height = RootNumbers(svg, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto box = RootNumbers(svg, "viewBox");
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    // Bytes past the end are left out, so a truncated header gives a smaller number or 0, not an
    // exception.
    for (char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// The longer side that a PNG's or JPEG's header claims, or 0. Asked first, as a tiny file can claim gigabytes.
uint32_t ClaimedSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // Starts behind the two-byte opening marker. A segment's length counts its own two bytes but
    // not the marker's, hence the extra 2, which also keeps the walk moving when the length reads
    // as 0.
    for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    return 0;
}

/// The rasteriser keeps proportions and rounds up, which can leave the last row or column half empty. This
/// stretches the drawing over whole pixels, so that edges meet. Of two equal attributes, it heeds the later.
std::string Stretched(std::string svg, Vec2 size, Vec2 pixels) {
    std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y);
    // Without a viewBox, a new width and height would change the canvas but not the scale of the
    // drawing. A 24 by 24 picture at 2.6 pixels per unit becomes 63 by 63 and gets `0 0 24 24`.
    if (RootNumbers(svg, "viewBox").empty()) attributes += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    return svg.insert(std::min(svg.find('>', svg.find("<svg")), svg.size()), attributes);
}

}  // namespace

std::shared_ptr<ImageFile> ImageFile::FromSvg(std::string path, std::string bytes) {
    auto image = std::make_shared<ImageFile>();
    image->m_Size = SvgSize(bytes);
    if (image->m_Size.x <= 0 || image->m_Size.y <= 0) return nullptr;
    const auto border = RootNumbers(bytes, "data-border");
    // One number serves all four sides; a count other than one or four leaves the default border.
    if (border.size() == 1) image->m_Border = {border[0], border[0], border[0], border[0]};
    if (border.size() == 4) image->m_Border = {border[0], border[1], border[2], border[3]};
    image->m_Path = std::move(path);
    image->m_Svg = std::move(bytes);
    return image;
}

std::shared_ptr<ImageFile> ImageFile::FromBitmap(std::string path, std::string_view bytes) {
    const uint32_t side = ClaimedSide(bytes);
    if (side == 0 || side > kLongestSide) return nullptr;
    auto image = std::make_shared<ImageFile>();
    // The 0 leaves closing the stream to the handle from `Open`, which lives until the end of this
    // statement.
    image->m_Bitmap = ToBitmap(IMG_Load_RW(Open(bytes).get(), 0));
    if (image->m_Bitmap.pixels.empty()) return nullptr;
    image->m_Path = std::move(path);
    image->m_Size = Vec2(image->m_Bitmap.width, image->m_Bitmap.height);
    return image;
}

Bitmap ImageFile::Rasterize(float pixelsPerUnit) const {
    if (!IsScalable()) return m_Bitmap;
    const Vec2 pixels = glm::clamp(glm::ceil(m_Size * pixelsPerUnit), 1.f, float{kLongestSide});
    const std::string svg = Stretched(m_Svg, m_Size, pixels);
    Bitmap bitmap = ToBitmap(IMG_LoadSVG_RW(Open(svg).get()));
    if (!bitmap.pixels.empty()) return bitmap;
    Log::Error("Sprite {} cannot be drawn: {}", m_Path, SDL_GetError());
    return {1, 1};
}

}  // namespace engine
