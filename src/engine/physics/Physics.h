#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Rays against the colliders as they stand now. They hit triggers too, and skip a collider that they start in.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    /// Longer than any room.
    static constexpr float kNoLimit = 1000;

    /// What the layer "Ray" meets.
    static LayerMask DefaultLayers() { return Layers::MetBy(Layers::Index("Ray")); }

    /// The ray's direction may have any length.
    static std::optional<RayHit> Raycast(Ray ray, float length = kNoLimit, LayerMask layers = DefaultLayers());
    /// The nearest first.
    static std::vector<RayHit> RaycastAll(Ray ray, float length = kNoLimit, LayerMask layers = DefaultLayers());
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = DefaultLayers()) {
        return Raycast({from, to - from}, Distance(from, to), layers);
    }
};

}  // namespace engine
