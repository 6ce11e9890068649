/*
 * Builds shapes with a minimum size and finds where a ray first enters one, centred on the origin.
 * Boxes are tested by the ray's passage between pairs of faces; spheres and capsules share one
 * test against a shaft with round caps. A ray that starts inside a shape does not hit it.
 * Distances are in multiples of the ray's direction.
 */
#include "engine/physics/Geometry.h"

#include <limits>

namespace engine {
namespace {

/// Objects shrink to nothing in some effects, and Bullet cannot take an empty shape.
constexpr float kMinHalfSize = 0.001f;
constexpr float kSizeTolerance = 0.0005f;

/// The first time at which `offset + direction * time` is `radius` long, coming from outside.
std::optional<float> TimeToRadius(Vec3 offset, Vec3 direction, float radius) {
    // Solves the quadratic for the earlier crossing. With offset (-5, 0, 0), direction (1, 0, 0)
    // and radius 1, approach is 5, excess 24 and the discriminant 1, so the time is 4.
    const float approach = -Dot(offset, direction);
    const float excess = SqrLength(offset) - radius * radius;
    const float discriminant = approach * approach - SqrLength(direction) * excess;
    // No hit from inside, when moving away or when passing by. A zero direction has no approach,
    // so it leaves here before the division.
    if (excess < 0 || approach <= 0 || discriminant < 0) return std::nullopt;
    return (approach - std::sqrt(discriminant)) / SqrLength(direction);
}

// On each axis the ray is between the two faces for a span of time, and it is in the box while all
// spans overlap: from the latest entry to the earliest exit. From x = -3 at speed 1, a half size
// of 1 gives entry 2 and exit 4.
std::optional<Geometry::Hit> CastAtBox(const Ray& ray, Vec3 halfSize) {
    Geometry::Hit entry{-1, kZero};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0) {
            // Parallel to these faces, the ray is between them for its whole length or not at all.
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(halfSize[axis], speed);
        exit = std::min(exit, (farFace - ray.origin[axis]) / speed);
        if (const float distance = (-farFace - ray.origin[axis]) / speed; distance > entry.distance) {
            entry = {distance, kZero};
            entry.normal[axis] = speed > 0 ? -1 : 1;
        }
    }
    // A negative entry means that the box is behind the origin or around it; an entry after the
    // exit means that the spans do not overlap.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

std::optional<Geometry::Hit> CastAtCapsule(const Ray& ray, float radius, float halfShaft) {
    // The vector from the closest point of the shaft, which tells the distance from it and, at the
    // surface, the normal's direction.
    const auto fromShaft = [&](Vec3 point) { return point - kUp * std::clamp(point.y, -halfShaft, halfShaft); };
    if (Length(fromShaft(ray.origin)) < radius) return std::nullopt;

    constexpr float kMiss = std::numeric_limits<float>::max();
    // The side is first taken as an endless upright cylinder, and a hit above or below the shaft
    // is dropped. The spheres at both ends then cover the caps, and the earliest hit wins.
    float nearest = TimeToRadius(Flat(ray.origin), Flat(ray.direction), radius).value_or(kMiss);
    if (std::abs(ray.At(nearest).y) > halfShaft) nearest = kMiss;
    for (const float cap : {-halfShaft, halfShaft}) {
        nearest = std::min(nearest, TimeToRadius(ray.origin - kUp * cap, ray.direction, radius).value_or(kMiss));
    }
    if (nearest == kMiss) return std::nullopt;
    return Geometry::Hit{nearest, Normalized(fromShaft(ray.At(nearest)))};
}

}  // namespace

Geometry Geometry::Box(Vec3 size) { return {Kind::Box, glm::max(glm::abs(size) / 2.0f, kMinHalfSize)}; }

Geometry Geometry::Sphere(float radius) { return {Kind::Sphere, Vec3(std::max(radius, kMinHalfSize))}; }

Geometry Geometry::Capsule(float radius, float height) {
    radius = std::max(radius, kMinHalfSize);
    // Half the height is at least the radius, so a capsule too short for its caps becomes a
    // sphere: radius 1 and height 1 give half sizes of 1.
    return {Kind::Capsule, {radius, std::max(height / 2, radius), radius}};
}

bool Geometry::Matches(const Geometry& other) const {
    // Compares squares to spare the root; the tolerance absorbs rounding in the world scale, which
    // would otherwise have Collider::Sync rebuild its volume.
    return kind == other.kind && SqrLength(halfSize - other.halfSize) < kSizeTolerance * kSizeTolerance;
}

std::optional<Geometry::Hit> Geometry::Cast(const Ray& ray) const {
    return kind == Kind::Box ? CastAtBox(ray, halfSize) : CastAtCapsule(ray, halfSize.x, HalfShaft());
}

}  // namespace engine
