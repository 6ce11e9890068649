/*
 * Puts a picture into the render queue as a centre and two half axes, which the facing picks: the
 * object's own, the camera's, or level ones along the object's heading. Glows and blob shadows add
 * no drawing of their own; their constructors only set other starting values for the same fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kGroundClearance = 0.02f;
constexpr int kShadowOrder = -3;
constexpr int kGroundOrder = -2;
/// Above lines and trails, whose textures would otherwise split the sprites into many draw calls.
constexpr int kAirOrder = 1;

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields("sprite", &SpriteRenderer::m_Sprite);
    fields("color", &SpriteRenderer::m_Color);
    fields("size", &SpriteRenderer::m_Size);
    fields("at", &SpriteRenderer::m_Offset);
    fields("facing", &SpriteRenderer::m_Facing);
    fields("additive", &SpriteRenderer::m_IsAdditive);
    fields("order", &SpriteRenderer::m_Order);
}

Vec2 SpriteRenderer::Size() const { return m_Size.value_or(m_Sprite.Size() / kCanvasUnitsPerWorldUnit); }

void SpriteRenderer::Draw(RenderQueue& queue) const {
    if (!m_Sprite) return;
    const Object& object = GetObject();
    const Vec2 half = Size() / 2.f;
    const Vec3 scale = object.WorldScale();
    const Layering layering{m_IsAdditive, m_Order.value_or(m_Facing == Facing::ground ? kGroundOrder : kAirOrder)};
    Vec3 center = object.LocalToWorld(m_Offset);

    if (m_Facing == Facing::object) {
        // These columns already hold the object's scale; the other branches start from unit axes
        // and multiply it in.
        const Mat4& axes = object.WorldMatrix();
        queue.AddSprite(m_Sprite, center, axes[0] * half.x, axes[1] * half.y, m_Color, layering);
    } else if (m_Facing == Facing::camera) {
        const View& eye = queue.Eye();
        queue.AddHalo(m_Sprite, center, eye.Right() * half.x * scale.x, eye.Up() * half.y * scale.y, m_Color, layering);
    } else {
        if (m_Facing == Facing::ground) {
            // Without a ground height nothing is drawn. With one, only the centre's y is replaced,
            // so x and z still follow the object and its offset.
            if (!queue.GroundHeight()) return;
            center.y = *queue.GroundHeight() + kGroundClearance;
        }
        // Keeps only the turn about the vertical, so the picture of a tilted object still lies
        // level.
        const Quat heading = AngleAxis(Yaw(object.Forward()), kUp);
        queue.AddSprite(m_Sprite, center, heading * kRight * half.x * scale.x, heading * kForward * half.y * scale.z,
                        m_Color, layering);
    }
}

Glow::Glow() {
    m_Sprite = Sprite::Load("fx/glow");
    m_Size = Vec2(1);
    m_Facing = Facing::camera;
    m_IsAdditive = true;
}

BlobShadow::BlobShadow() {
    m_Sprite = Sprite::Load("fx/soft");
    m_Color = kBlack.WithAlpha(0.55f);
    m_Size = Vec2(1);
    m_Facing = Facing::ground;
    // One below the order that other ground pictures get by default, so that they lie over the
    // shadow.
    m_Order = kShadowOrder;
}

}  // namespace engine
