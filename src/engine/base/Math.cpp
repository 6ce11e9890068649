/*
 * Implements the vector, angle and rotation helpers on top of glm, in degrees outside and radians
 * inside. The templates hold the logic that `Vec2` and `Vec3` share, and the public overloads
 * forward to them. Degenerate input gets a defined answer: a direction that is too short becomes
 * zero, and the rotation builders test for that zero before they go on.
 */
#include "engine/base/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kNoDirection = 1e-5f;

template <class Vector>
Vector NormalizedVector(Vector v) {
    // A not-a-number length fails the comparison too, so it also gives zero.
    const float length = Length(v);
    return length > kNoDirection ? v / length : Vector{};
}

template <class Vector>
Vector ClampedVector(Vector v, float maxLength) {
    // Comparing squares spares a square root for vectors that are short enough. (3, 4) with a
    // limit of 2 has 25 > 4 and becomes (1.2, 1.6).
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <class Vector>
Vector MovedVector(Vector from, Vector to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 matters when `maxStep` is negative: equal points would otherwise divide by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 AnyPerpendicular(Vec3 v) {
    const Vec3 side = Normalized(Cross(kUp, v));
    // The cross product vanishes when `v` is parallel to up, and x is then perpendicular to it.
    return side == kZero ? kRight : side;
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative value plus 360 is 360 in a float,
    // which must read as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double that int cannot hold is undefined, so it is clamped first; the clamp would
    // let not-a-number through.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 v) { return NormalizedVector(v); }
Vec3 Normalized(Vec3 v) { return NormalizedVector(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return ClampedVector(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return ClampedVector(v, maxLength); }
Vec3 Reflect(Vec3 direction, Vec3 normal) { return direction - normal * (2 * Dot(direction, normal)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return MovedVector(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return MovedVector(from, to, maxStep); }

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) == 0 || SqrLength(b) == 0) return 0;
    // Both arguments scale with the two lengths, so nothing needs normalizing. Unlike an arc
    // cosine, this stays precise near 0 and 180.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is over 180 and becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Yaw(Vec3 direction) { return Repeat(std::atan2(direction.x, direction.z) * kRadToDeg, 360); }

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where z ends up, and `level` is its horizontal length. Since that is
    // never negative, pitch comes out between -90 and 90, positive when looking down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(angle * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // `forward` is parallel to `up`, or `up` is zero: any perpendicular serves, as the matrix
    // needs three axes at right angles.
    if (right == kZero) right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, Cross(forward, right), forward}));
}

// The conjugate is the inverse only for a quaternion of length 1.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negation are the same rotation; dropping the sign of w picks the
    // shorter turn, at most 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // With a negative dot product the target's negation is nearer, so its weight is negated to
    // blend the short way round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, this takes a third of the way.
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

}  // namespace engine
