/*
 * Gives the game its arithmetic for angles, curves, lists and level numbers. The functions keep no
 * state, so apart from the random ring point a result depends on the arguments alone. The signed
 * angle builds on the clockwise one, and the curve estimate on the length of a polyline.
 */
#include "core/Utilss.h"

namespace game::Utilss {

using engine::Dot;
using engine::Normalized;

Vec2 GetPointOnRing(float aMinRadius, float aMaxRadius) {
    const Vec2 point = engine::Random::InsideUnitCircle();
    // A point at distance r from the centre of the unit circle lands at min + r * (max - min): for
    // a ring from 4 to 5, r = 0.5 gives 4.5.
    return Normalized(point) * aMinRadius + point * (aMaxRadius - aMinRadius);
}

float AngleBetweenVectors(Vec2 v1, Vec2 v2) {
    const Vec3 from(v1, 0), to(v2, 0);
    const float angle = engine::Angle(from, to);
    // `Angle` has no sign, so the cross product tells the side: from (1, 0) to (0, 1) is 90
    // anticlockwise, hence 270 clockwise.
    return engine::Cross(from, to).z > 0 ? 360 - angle : angle;
}

float AngleBetweenVectorsNegative(Vec2 v1, Vec2 v2) { return engine::DeltaAngle(0, AngleBetweenVectors(v1, v2)); }

float Get360Angle(float angle) {
    const float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0) return wrapped + 360;
    // A positive whole number of turns gives 360 and not 0: 720 becomes 360, while 0 stays 0 and
    // -90 becomes 270.
    return wrapped == 0 && angle > 0 ? 360 : wrapped;
}

float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
    // With a base of 90 and steps of 10, indices 0 to 4 give 90, 100, 80, 110 and 70.
    const int steps = wayIndex % 2 != 0 ? (wayIndex + 1) / 2 : -wayIndex / 2;
    return baseAngle + steps * betweenAngle;
}

Vec3 RotateVector(Vec3 v1, float angle) { return engine::AngleAxis(-angle, engine::kUp) * v1; }

bool RoughlyEqual(float a, float b) { return std::abs(a - b) <= 0.00001f; }

bool isLeft(Vec3 a, Vec3 b, Vec3 c) { return engine::Cross(b - a, c - a).z > 0; }

float CountLength(std::span<const Vec3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Distance(points[i - 1], points[i]);
    return length;
}

float bezLength3(const std::array<Vec3, 4>& b) {
    const auto [p0, p1, p2, p3] = b;
    const Vec3 middleLeg = Normalized(p2 - p1);
    // Runs from 0, when both outer legs are square to the middle one, to 2, when the three legs
    // are parallel.
    const float straightness =
        std::abs(Dot(Normalized(p0 - p1), middleLeg)) + std::abs(Dot(middleLeg, Normalized(p3 - p2)));
    const float legs = CountLength(b);
    // The straighter the curve, the shorter the legs that justify a split. Three legs of 10 at
    // right angles add up to 30, under the limit of 32, and are returned as they are; legs of 12
    // add up to 36 and are split.
    const bool isWorthSplitting = straightness <= 1.98f && legs >= (4 - straightness) * 8;
    if (!isWorthSplitting) return legs;

    const auto half = [](Vec3 from, Vec3 to) { return (from + to) / 2.0f; };
    // Repeated halving (de Casteljau) yields two curves that meet at `middle` and together trace
    // the same path.
    const Vec3 m01 = half(p0, p1), m12 = half(p1, p2), m23 = half(p2, p3);
    const Vec3 m012 = half(m01, m12), m123 = half(m12, m23), middle = half(m012, m123);
    return bezLength3({p0, m01, m012, middle}) + bezLength3({middle, m123, m23, p3});
}

std::vector<double> SolveQuadratic(double a, double b, double c) {
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return {90};
    if (discriminant == 0) return {-b / (2 * a)};
    const double root = std::sqrt(discriminant);
    return {(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

float GetMax(std::span<const float> list) { return list.empty() ? 0 : std::ranges::max(list); }

float GetMin(std::span<const float> list) { return list.empty() ? 0 : std::ranges::min(list); }

int GetPercentageRemaining(int num1, int num2) {
    // The casts keep the fraction that an integer division would lose: 1 of 3 gives 33, not 0.
    return engine::TruncateToInt(static_cast<float>(num1) / static_cast<float>(num2) * 100);
}

int GetTotalZero(int number) {
    int zeros = 0;
    for (; number >= 10; number /= 10) ++zeros;
    return zeros;
}

int GetWorldByLevel(int level) { return level / 5 + 1; }

// Levels 11 to 20 give 1, and 21 starts 2.
int GetMilestone(int level) { return level <= 10 ? 0 : (level - 11) / 10 + 1; }

}  // namespace game::Utilss
