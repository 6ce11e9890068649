#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

template <class T>
class Fields;

/// How a surface looks. A plain value: to swap a material is to assign another.
struct Material {
    Color color;     ///< Less than opaque, it is seen through.
    float glow = 0;  ///< 0 is lit by the scene, 1 shines with its own colour, and more burns towards white.
    bool additive = false;
    Sprite texture;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};

    static void Describe(Fields<Material>& fields);
};

}  // namespace engine
