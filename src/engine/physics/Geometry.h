#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// A collider's solid at its size in the world, centred on its own origin. Capsules stand along y.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule };

    struct Hit {
        float distance;
        Vec3 normal;
    };

    static Geometry Box(Vec3 size);
    static Geometry Sphere(float radius);
    /// `height` includes both caps.
    static Geometry Capsule(float radius, float height);

    /// The radius of the largest ball that fits inside.
    float InnerRadius() const { return std::min({halfSize.x, halfSize.y, halfSize.z}); }
    /// Half the length of a capsule's straight part; 0 for a sphere.
    float HalfShaft() const { return halfSize.y - halfSize.x; }
    /// Equal but for the rounding that turning an object brings into its scale.
    bool Matches(const Geometry& other) const;
    /// Where a ray, given in the solid's own axes, enters it. Nothing for a ray that starts inside.
    std::optional<Hit> Cast(const Ray& ray) const;

    Kind kind = Kind::Box;
    Vec3 halfSize;
};

/// Where a solid's centre stands in the world.
struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;
};

}  // namespace engine
