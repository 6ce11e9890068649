#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace engine {
class NavSpot;
class Text;
}  // namespace engine

/// Small helpers that the whole game shares. Angles are degrees.
namespace game::Utilss {

using engine::Vec2;
using engine::Vec3;

// Chance.

template <class List>
void Shuffle(List& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
        std::swap(list[engine::Random::Range(0, left)], list[left - 1]);
    }
}

/// A random point between the two distances from the origin.
Vec2 GetPointOnRing(float aMinRadius, float aMaxRadius);
std::string RandomString(int length);

/// A function that gives another of the map's values, with repetition, each time it is called.
template <class Map>
auto RandomValues(const Map& map) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [key, value] : map) values.push_back(value);
    return [values = std::move(values)] { return engine::Random::Pick(values); };
}

// Moving about the room.

/// Whether the straight way leaves the navigation mesh.
bool IsHitWall(Vec3 startPoint, Vec3 endPoint);
/// Where it does so, at the start's height; the start when it does not.
Vec3 GetHitPointWall(Vec3 startPoint, Vec3 endPoint);
/// The end, or the start when the room's outer wall lies between them.
Vec3 GetHitMapBorder(Vec3 startPoint, Vec3 endPoint);
/// Whether the first thing in that direction is a low obstacle or water, which flyers may cross.
bool IsHitWallTrigger(Vec3 startPoint, Vec3 endPoint);
/// The nearest place that is a unit inside the room's borders.
Vec3 ClaimPositionByBorder(Vec3 pos);
bool HasPath(Vec3 from, Vec3 to);
/// The same, with the two ends' places on the mesh kept for the next question.
bool HasPath(Vec3 from, engine::NavSpot& fromSpot, Vec3 to, engine::NavSpot& toSpot);
/// Somewhere between `radius` - 1 and `radius` from the centre, walkable or not.
Vec3 AIRandomLocation(Vec3 centre, float radius);
/// A place that a walker can reach in a straight line; the centre when none is `mindistance` away.
Vec3 AIRandomNavmeshLocation(Vec3 centre, float radius, float mindistance);
/// The same for a flyer, kept inside the room's borders.
Vec3 AIFlyRandomNavmeshLocation(Vec3 centre, float radius, float mindistance);

// Angles and vectors.

/// The clockwise turn from `v1` to `v2`, from 0 to 360.
float AngleBetweenVectors(Vec2 v1, Vec2 v2);
/// The same turn, from -180 to 180.
float AngleBetweenVectorsNegative(Vec2 v1, Vec2 v2);
/// From 0 to 360, both included.
float Get360Angle(float angle);
/// The heading of one shot of a fan: shots fall at 0, +1, -1, +2, -2... steps.
float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
/// Turns anticlockwise, seen from above.
Vec3 RotateVector(Vec3 v1, float angle);
inline Vec3 ToXZ(Vec2 aVec, float aYValue = 0) { return {aVec.x, aYValue, aVec.y}; }
inline float SinDeg(float deg) { return std::sin(deg * engine::kDegToRad); }
inline float CosDeg(float deg) { return std::cos(deg * engine::kDegToRad); }
bool RoughlyEqual(float a, float b);
/// Whether `c` lies to the left of the line from `a` to `b`, in the x-y plane.
bool isLeft(Vec3 a, Vec3 b, Vec3 c);
inline Vec2 PerpendicularClockwise(Vec2 v) { return {-v.y, v.x}; }
inline Vec2 PerpendicularCounterClockwise(Vec2 v) { return {v.y, -v.x}; }
float CountLength(std::span<const Vec3> points);
/// An estimate of the length of a cubic Bézier curve.
float bezLength3(const std::array<Vec3, 4>& b);
/// The real roots; the single value 90 when there are none.
std::vector<double> SolveQuadratic(double a, double b, double c);

// Countdowns. The examples are of 3725 seconds.

std::string GetTimeStringFromSecond(double time);   ///< "01:02:05"; hours run on past 24.
std::string GetTimeStringFromSecond2(double time);  ///< "01:02"
std::string GetTimeStringFromSecond3(double time);  ///< "62:05"; minutes are padded.
std::string GetTextCoolDown2(double secondTotal);   ///< "01:02:05", after the days when there are any.
std::string GetTextCoolDown(double secondTotal);    ///< "01H:02M:05S", likewise.
std::string GetTimeString(int totalSeconds);        ///< "62:05"; minutes are not padded.

// Numbers, texts and lists.

inline float GetBiger(float a, float b) { return std::max(a, b); }
inline int GetBiger(int a, int b) { return std::max(a, b); }
/// Both give 0 for an empty list.
float GetMax(std::span<const float> list);
float GetMin(std::span<const float> list);
int GetPercentageRemaining(int num1, int num2);
inline bool IsInRange(int value, int min, int max) { return min <= value && value <= max; }
/// The number of digits after the first.
int GetTotalZero(int number);
int GetWorldByLevel(int level);
int GetMilestone(int level);
/// Drops the first and the last character.
std::string TrimString(std::string_view text);
/// Two bytes for each code unit, the low one first.
std::vector<uint8_t> GetBytes(std::u16string_view text);
std::u16string GetString(std::span<const uint8_t> bytes);

/// The value with that name, case ignored. Throws `std::invalid_argument` when there is none.
int ParseEnum(std::span<const engine::EnumEntry> entries, std::string_view name);
template <class Enum>
Enum ParseEnum(std::string_view name) {
    return static_cast<Enum>(ParseEnum(engine::EnumEntries<Enum>(), name));
}

template <class T>
std::vector<T> RemoveItemFromArray(std::vector<T> source, size_t index) {
    if (index >= source.size()) throw std::out_of_range("RemoveItemFromArray: no such element");
    source.erase(source.begin() + index);
    return source;
}

// Colours and the screen.

/// Reads "#rrggbb", "#rrggbbaa" or a colour's name; transparent black for anything else.
engine::Color GetColor(std::string_view hex);
/// Each from 0 to 255.
inline engine::Color GetColor(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
/// The width that the message would take in that label.
float CalculateTextSize(std::string_view message, const engine::Text& chatText);
Vec3 ClampCamera(Vec3 pos);
float GetScreenToWorldHeight();
float GetScreenToWorldWidth();

// Data.

/// Triple DES in ECB mode under the key's MD5 digest, as Base64; empty on any failure.
/// This hides a text from a glance and no more: it is not fit for secrets.
std::string EnCryptMD5(std::string_view strEnCrypt, std::string_view key);
std::string DeCryptMD5(std::string_view strDecypt, std::string_view key);
/// The entries of "invitable_friends" and then of "friends" in the social network's reply, each as JSON text.
std::vector<std::string> DeserializeJSONFriends(std::string_view response);

int GetVersionCode();
std::string GetVersionName();

}  // namespace game::Utilss
