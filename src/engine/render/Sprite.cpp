/*
 * Turns paths, files and downloaded bytes into sprites, which are shared handles to an image, and
 * makes their pixels only when they are asked for. Lookups by path or file go through one store
 * that remembers their images. The pixels hang on the image itself: one region in the shared atlas
 * for each size step, and a separate texture for repeating.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <sstream>

#include "engine/render/ImageFile.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSets.h"
#include "engine/scene/Data.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Sizes come in steps of half an octave, so that a sprite that swells is not drawn anew in every frame.
constexpr float kStepsPerOctave = 2;
// Lets a sprite be stretched by up to 2^(0.2 / 2), about 1.07 times, before the next step is
// drawn: 1.05 pixels per unit still takes step 0, while 1.5 takes step 1, which is drawn at 1.41.
constexpr float kStepTolerance = 0.2f;
constexpr float kSmallestScale = 1.f / 16;
constexpr float kLargestScale = 8;

/// Every sprite that was read, and the pixels that were made of it.
struct SpriteStore {
    struct Pixels {
        std::map<int, TextureRegion> regionsByStep;
        std::shared_ptr<Texture> tiled;
    };

    std::map<std::string, std::shared_ptr<ImageFile>, std::less<>> byPath;
    // The key owns its image, so no new image can take the address, and with it the pixels, of one
    // that is gone.
    std::unordered_map<std::shared_ptr<ImageFile>, Pixels> pixels;
};

template <class Reader>
std::shared_ptr<ImageFile> ReadOnce(std::string_view path, const Reader& read) {
    // A null image is stored too, so a path that gave none is not read again.
    auto& byPath = Use<SpriteStore>().byPath;
    const auto known = byPath.find(path);
    return known != byPath.end() ? known->second : byPath.emplace(path, read()).first->second;
}

}  // namespace

Sprite Sprite::Find(std::string_view path) {
    return Sprite(ReadOnce(path, [&] {
        auto svg = Use<SpriteSets>().ReadSvg(path);
        return svg ? ImageFile::FromSvg(std::string(path), std::move(*svg)) : nullptr;
    }));
}

Sprite Sprite::Load(std::string_view path) {
    if (Sprite sprite = Find(path)) return sprite;
    throw ContentError(fmt::format("there is no sprite \"{}\"", path));
}

Sprite Sprite::FromFile(const std::string& file) {
    return Sprite(ReadOnce(file, [&] {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        const std::string path = file.substr(0, file.rfind('.'));
        return file.ends_with(".svg") ? ImageFile::FromSvg(path, bytes.str())
                                      : ImageFile::FromBitmap(path, bytes.str());
    }));
}

// Goes past the store's paths: the same bytes given twice make two images, whose sprites are
// unequal.
Sprite Sprite::FromBytes(std::string_view bytes, std::string name) {
    return Sprite(ImageFile::FromBitmap(std::move(name), bytes));
}

Sprite Sprite::FromData(const Data& data) {
    if (data.IsNull() || data.Text().empty()) return {};
    const Sprite sprite = Find(data.Text());
    if (!sprite) data.Fail(fmt::format("there is no sprite \"{}\", or it has no size", data.Text()));
    return sprite;
}

std::string_view Sprite::Path() const { return m_Image ? m_Image->Path() : std::string_view(); }

// Without a slash `rfind` gives npos, and npos + 1 is 0, so the whole path is the name.
std::string_view Sprite::Name() const { return Path().substr(Path().rfind('/') + 1); }

Vec2 Sprite::Size() const { return m_Image ? m_Image->Size() : Vec2(0); }

SpriteBorder Sprite::Border() const { return m_Image ? m_Image->Border() : SpriteBorder{}; }

TextureRegion Sprite::Region(float scale) const {
    if (!m_Image) return Use<Atlas>().White();
    const float pixelsPerUnit = std::clamp(scale * Use<Screen>().PixelsPerCanvasUnit(), kSmallestScale, kLargestScale);
    // An image that is not scalable stays at step 0, which is scale 1, at whatever size it is
    // drawn.
    const int step = m_Image->IsScalable()
                         ? TruncateToInt(std::ceil(std::log2(pixelsPerUnit) * kStepsPerOctave - kStepTolerance))
                         : 0;
    TextureRegion& region = Use<SpriteStore>().pixels[m_Image].regionsByStep[step];
    if (!region.texture) region = Use<Atlas>().Add(m_Image->Rasterize(std::exp2(step / kStepsPerOctave)));
    return region;
}

const Texture* Sprite::Tiled() const {
    if (!m_Image) return nullptr;
    auto& texture = Use<SpriteStore>().pixels[m_Image].tiled;
    if (!texture) texture = std::make_shared<Texture>(m_Image->Rasterize(1), true);
    return texture.get();
}

}  // namespace engine
