/*
 * Derives from a position, rotation and projection what drawing and culling ask of a view: its
 * matrix, its zoom and six clip planes.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kCanvasDepth = 100;  ///< World units in front of the canvases and behind them.
constexpr float kNearestDepth = 0.1f;

}  // namespace

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : m_Position(position),
      m_Rotation(rotation),
      m_Axes(glm::mat3_cast(rotation)),
      m_Matrix(projection * glm::translate(Mat4(glm::transpose(m_Axes)), -position)),
      m_IsPerspective(projection[3][3] == 0),
      m_Zoom(projection[1][1] / 2) {
    const Mat4 rows = glm::transpose(m_Matrix);
    for (int i = 0; i < std::ssize(m_Planes); ++i) {
        // Even planes bound a clip axis from above, odd ones from below. Dividing by the normal's
        // length turns distances into world units, which `MaySee` needs to compare them with a
        // radius.
        const Vec4 plane = i % 2 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        m_Planes[i] = plane / Length(Vec3(plane));
    }
}

View View::Facing(Rect area) {
    const Vec2 half = area.Size() * 0.5f;
    return {Vec3(area.Center(), -kCanvasDepth), kNoRotation,
            glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.f, 2 * kCanvasDepth)};
}

float View::Magnification(Vec3 point) const {
    // The floor keeps points at or behind the eye from giving an infinite or negative size.
    return m_IsPerspective ? m_Zoom / std::max(Depth(point), kNearestDepth) : m_Zoom;
}

bool View::MaySee(Vec3 center, float radius) const {
    return std::ranges::all_of(m_Planes, [&](Vec4 plane) { return Dot(Vec3(plane), center) + plane.w >= -radius; });
}

}  // namespace engine
