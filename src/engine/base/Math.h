#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

/// x is right, y up and z forward. Angles are degrees; yaw turns clockwise seen from above.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Starts as no rotation. `rotation * vector` turns the vector.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// `t` is clamped to [0, 1], here and in every other interpolation.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// Halves go to the even neighbour. Saturates; not-a-number gives 0.
int RoundToInt(double value);
/// Rounds towards zero. Saturates; not-a-number gives 0.
int TruncateToInt(double value);

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
/// Dropped onto the ground plane.
inline Vec3 Flat(Vec3 v) { return WithY(v, 0); }
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Reflect(Vec3 direction, Vec3 normal);

/// Ends exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// Positive when `to` lies clockwise of `from`, looking down `axis` from its tip.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
/// The heading of a direction, in [0, 360).
float Yaw(Vec3 direction);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The inverse of `Euler`; each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns z onto `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Inverse(Quat rotation);
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
/// Blends along the chord: close to `Slerp`, and cheaper.
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

}  // namespace engine
