#pragma once

#include "engine/base/Rect.h"

namespace engine {

class Data;

/// A point, an edge or all of a rectangle, as fractions of it from the bottom left.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    /// A name such as "top-left" or "fill"; [x, y]; or [left, bottom, right, top].
    static Anchor FromData(const Data& data);

    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// Distances inwards from a rectangle's edges.
struct Insets {
    Vec2 min{0, 0};  ///< Left and bottom.
    Vec2 max{0, 0};  ///< Right and top.

    /// One number; [sides, top and bottom]; or [left, top, right, bottom].
    static Insets FromData(const Data& data);

    Vec2 Sum() const { return min + max; }
    Rect Shrink(const Rect& area) const { return {area.min + min, area.max - max}; }
};

}  // namespace engine
