#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

/// Where a picture is seen from, and through what lens.
class View {
public:
    View(Vec3 position, Quat rotation, const Mat4& projection);
    /// Looks along z at a rectangle of the world's x and y, as the screen's canvases are seen.
    static View Facing(Rect area);

    Vec3 Position() const { return m_Position; }
    Quat Rotation() const { return m_Rotation; }
    Vec3 Right() const { return m_Axes[0]; }
    Vec3 Up() const { return m_Axes[1]; }
    Vec3 Forward() const { return m_Axes[2]; }
    bool IsPerspective() const { return m_IsPerspective; }
    /// From the world to clip space.
    const Mat4& Matrix() const { return m_Matrix; }

    float Depth(Vec3 point) const { return Dot(point - m_Position, Forward()); }
    /// The direction in which a point is seen.
    Vec3 Sight(Vec3 point) const { return m_IsPerspective ? Normalized(point - m_Position) : Forward(); }
    /// How many picture heights a world unit takes at a point.
    float Magnification(Vec3 point) const;
    /// False only when no part of the ball can be in the picture.
    bool MaySee(Vec3 center, float radius) const;

private:
    Vec3 m_Position;
    Quat m_Rotation;
    glm::mat3 m_Axes;
    Mat4 m_Matrix;
    bool m_IsPerspective;
    float m_Zoom;
    std::array<Vec4, 6> m_Planes;
};

/// One warm key light over a cool ambient.
struct Lighting {
    Vec3 towardsLight = Normalized(Vec3{-0.45f, 0.8f, -0.4f});
    Color key{0.72f, 0.64f, 0.52f};
    Color sky{0.50f, 0.55f, 0.68f};     ///< Ambient light on faces that look up.
    Color ground{0.26f, 0.27f, 0.40f};  ///< And on those that look down.
};

}  // namespace engine
