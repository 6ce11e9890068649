#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The game's one generator. It maps bits to ranges itself, so a seed gives the same draws on every machine.
class Random {
public:
    static void Seed(uint64_t seed);

    /// `top` is never drawn, unless it equals `from`.
    static int Range(int from, int top);
    /// Both ends can be drawn.
    static float Range(float from, float to);
    static float Value() { return Range(0.0f, 1.0f); }
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    /// One element of a list. Throws when it is empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }
};

/// A private stream of draws (SplitMix64), for what must not disturb play: particles, noise, the test monkey.
class RandomStream {
public:
    explicit constexpr RandomStream(uint64_t seed = 0) : m_State(seed) {}

    int Range(int from, int top);
    float Range(float from, float to);

private:
    uint64_t Next();

    uint64_t m_State;
};

/// While it lives, the next draws of `Random` give these results, in order; after them the generator goes on.
/// `InsideUnitCircle` and `InsideUnitSphere` take one result per coordinate.
class ScriptedRandom {
public:
    struct Draw {
        double from;
        double to;
        bool operator==(const Draw&) const = default;
    };

    ScriptedRandom(std::initializer_list<double> results = {});
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    /// The ranges that were asked for so far.
    const std::vector<Draw>& Draws() const { return m_Draws; }

private:
    friend class Random;

    /// Null once the script has run out. A result that the range cannot give is logged as an error.
    const double* Next(double from, double to, bool canDrawTo);

    std::vector<double> m_Results;
    size_t m_Used = 0;
    std::vector<Draw> m_Draws;
    ScriptedRandom* m_Outer;
};

}  // namespace engine
