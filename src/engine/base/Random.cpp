/*
 * Draws numbers for the game from one shared generator, unless a `ScriptedRandom` is alive to
 * supply them. Each `Random::Range` asks the innermost script first and falls back to the
 * generator when it gets null, so scripted draws leave the generator's state untouched. The circle
 * and sphere draws go through the same `Range`.
 */
#include "engine/base/Random.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

RandomStream g_Generator;
ScriptedRandom* g_Script = nullptr;

}  // namespace

uint64_t RandomStream::Next() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int from, int top) {
    // In 64 bits, because the distance between two ints can overflow an int. A `top` below `from`
    // counts downwards: 5 to 2 has a span of -3 and gives 5, 4 or 3.
    const int64_t span = int64_t{top} - from;
    if (span == 0) return from;
    const auto steps = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + steps : from - steps);
}

float RandomStream::Range(float from, float to) {
    constexpr int kBits = 24;  // All that a float holds.
    // Dividing by the largest 24-bit value, not by the number of values, lets `t` reach exactly 1,
    // and so `to`.
    const double t = static_cast<double>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return static_cast<float>(from * (1 - t) + to * t);
}

void Random::Seed(uint64_t seed) { g_Generator = RandomStream(seed); }

int Random::Range(int from, int top) {
    const double* scripted = g_Script ? g_Script->Next(from, top, from == top) : nullptr;
    return scripted ? static_cast<int>(*scripted) : g_Generator.Range(from, top);
}

float Random::Range(float from, float to) {
    const double* scripted = g_Script ? g_Script->Next(from, to, true) : nullptr;
    return scripted ? static_cast<float>(*scripted) : g_Generator.Range(from, to);
}

// Braces fix the order in which the coordinates are drawn.
Vec2 Random::InsideUnitCircle() {
    // Points in the corners of the square are drawn again, which keeps the spread even over the
    // circle.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

// Scripts nest: the newest answers alone, and its destructor puts the outer one back, so they must
// end in reverse order.
ScriptedRandom::ScriptedRandom(std::initializer_list<double> results)
    : m_Results(results), m_Outer(std::exchange(g_Script, this)) {}

ScriptedRandom::~ScriptedRandom() { g_Script = m_Outer; }

const double* ScriptedRandom::Next(double from, double to, bool canDrawTo) {
    // Recorded even when the script has run out, so `Draws` also shows what the generator
    // answered.
    m_Draws.push_back({from, to});
    if (m_Used == m_Results.size()) return nullptr;
    const double& result = m_Results[m_Used++];
    // Compared as floats, since a range's float ends widen inexactly: 0.1 as a double lies just
    // below 0.1f.
    const auto rounded = static_cast<float>(result);
    const bool isBetween =
        static_cast<float>(std::min(from, to)) <= rounded && rounded <= static_cast<float>(std::max(from, to));
    if (!isBetween || (result == to && !canDrawTo)) {
        Log::Error("The scripted draw {} cannot come from the range {} to {}", result, from, to);
    }
    return &result;
}

}  // namespace engine
