#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

/// The encoded picture behind a `Sprite`.
class ImageFile {
public:
    /// Null when the bytes are no SVG with a size.
    static std::shared_ptr<ImageFile> FromSvg(std::string path, std::string bytes);
    /// Null when the bytes are no PNG or JPEG of a sensible size.
    static std::shared_ptr<ImageFile> FromBitmap(std::string path, std::string_view bytes);

    const std::string& Path() const { return m_Path; }
    Vec2 Size() const { return m_Size; }
    SpriteBorder Border() const { return m_Border; }
    bool IsScalable() const { return !m_Svg.empty(); }

    /// Only a scalable picture heeds the scale.
    Bitmap Rasterize(float pixelsPerUnit) const;

private:
    std::string m_Path;
    Vec2 m_Size;
    SpriteBorder m_Border;
    std::string m_Svg;
    Bitmap m_Bitmap;
};

}  // namespace engine
