#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The primitives that all models are made of. Each fits the unit cube around its origin and is symmetric in x.
enum class Shape { box, ball, dome, cylinder, hex, cone, gem, wedge, ring, quad, plane };

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    /// How far the vertex moves for each world unit of bevel. Kept apart so that a bevel is even at any scale.
    Vec3 inset;
    /// 1 on a bevel, whose slope does not stretch with the shape.
    float isBevel;
    Vec2 uv;
};

/// Faces are flat, and wound clockwise seen from outside. Unless a texture goes on it, faces share the corners where
/// they meet, and only the last corner of each triangle holds its face's normal.
struct ShapeGeometry {
    std::vector<ShapeVertex> vertices;
    std::vector<uint16_t> indices;
};

/// Whether a shape has a bevelled form besides its plain one.
bool TakesBevel(Shape shape);
/// Whether a shape has a form of fewer faces, for when it is too small on the screen for its roundness to show.
bool HasCoarseForm(Shape shape);
/// The share of the view's height below which a shape shows no more of its roundness in its fine form than in its
/// coarse one.
float CoarseBelow(Shape shape);
ShapeGeometry BuildShape(Shape shape, bool bevelled, bool coarse = false, bool textured = false);

}  // namespace engine
