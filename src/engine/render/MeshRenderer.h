#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace engine {

/// One primitive, or a group of parts, placed in the space of what holds it and perhaps repeated there.
struct MeshPart : Material {
    static void Describe(Fields<MeshPart>& fields);

    void AddTo(RenderQueue& queue, const Mat4& holder, Color tint) const;

    Shape shape = Shape::box;
    Vec3 size = kOne;
    Vec3 at;
    Vec3 turn;
    std::optional<float> bevel;  ///< In the part's units. Left out, it suits the size.
    Vec2 taper{1, 1};
    bool mirror = false;  ///< Also drawn mirrored in x.
    int around = 1;       ///< Copies spread round the holder's y axis.
    Vec3 count = kOne;    ///< Copies along each axis, `step` apart and centred on `at`.
    Vec3 step = kOne;
    /// Drawn instead of the shape; `size` scales them and `color` tints them.
    std::shared_ptr<const std::vector<MeshPart>> parts;

private:
    void AddGrid(RenderQueue& queue, const Mat4& holder, Color tint) const;
    float WorldBevel(const Mat4& toWorld) const;
};

/// Draws flat-shaded primitives.
class MeshRenderer : public Renderer, public MeshPart {
public:
    static void Describe(Fields<MeshRenderer>& fields) { fields.Inherit<MeshPart>(); }

    Material& GetMaterial() { return *this; }
    void SetMaterial(const Material& material) { GetMaterial() = material; }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    void Draw(RenderQueue& queue) const override { AddTo(queue, GetObject().WorldMatrix(), kWhite); }
};

}  // namespace engine
