#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How a picture stands in the world: in its object's x and y, towards the camera, level, or on the ground below.
enum class Facing { object, camera, up, ground };

/// A picture in the world: an icon, a marker, a decal.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    /// World units, before the object's scale.
    Vec2 Size() const;

    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    void Draw(RenderQueue& queue) const override;

protected:
    Sprite m_Sprite;
    Color m_Color;
    std::optional<Vec2> m_Size;
    Facing m_Facing = Facing::object;
    bool m_IsAdditive = false;
    std::optional<int> m_Order;

private:
    Vec3 m_Offset;
};

/// A soft light around something, or on the ground under it.
class Glow : public SpriteRenderer {
public:
    Glow();
};

/// A soft dark spot on the ground under its object, however high that is.
class BlobShadow : public SpriteRenderer {
public:
    BlobShadow();
};

}  // namespace engine
