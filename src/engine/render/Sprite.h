#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Atlas.h"

namespace engine {

class Data;
class ImageFile;

/// The edges of a nine-slice sprite that keep their size, in the sprite's units.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture, or none; cheap to copy. Its pixels are made when it is first drawn, at the size it is drawn.
class Sprite {
public:
    static constexpr std::string_view kContentFolder = "sprites";

    Sprite() = default;

    /// "icons/gold" is content/sprites/icons/gold.svg. None when there is no such file.
    static Sprite Find(std::string_view path);
    /// As `Find`, but a missing sprite throws.
    static Sprite Load(std::string_view path);
    /// A PNG or SVG file anywhere on the machine. None when it cannot be read.
    static Sprite FromFile(const std::string& file);
    /// A downloaded PNG or JPEG. None when the bytes are no such picture, or an absurdly large one.
    static Sprite FromBytes(std::string_view bytes, std::string name = {});
    /// A path as for `Load`; null and "" are none.
    static Sprite FromData(const Data& data);

    explicit operator bool() const { return m_Image != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for none.
    std::string_view Path() const;
    /// The last piece of the path.
    std::string_view Name() const;
    /// Canvas units: the SVG's `width` and `height`, or a bitmap's pixels. Zero for none.
    Vec2 Size() const;
    /// The SVG's `data-border`: one number, or left, top, right and bottom.
    SpriteBorder Border() const;

    /// Pixels that are sharp when the sprite is drawn at `scale` times its `Size` on the canvas. None is plain white.
    TextureRegion Region(float scale = 1) const;
    /// A texture of its own that repeats, for meshes and lines. Null for none.
    const Texture* Tiled() const;

private:
    explicit Sprite(std::shared_ptr<ImageFile> image) : m_Image(std::move(image)) {}

    std::shared_ptr<ImageFile> m_Image;
};

}  // namespace engine
