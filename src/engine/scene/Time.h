#pragma once

#include <cstdint>

namespace engine {

/// Game time, in seconds. It moves in fixed ticks, whatever the wall clock does.
class Time {
public:
    static constexpr float kTick = 1.0f / 60;

    /// The length of this tick, scaled.
    static float Delta();
    static constexpr float UnscaledDelta() { return kTick; }
    /// Scaled time since the world began.
    static double Now();
    static double UnscaledNow() { return Frame() / 60.0; }
    /// The number of this tick, from 1.
    static int64_t Frame();

    static float Scale();
    /// Takes effect with the next tick.
    static void SetScale(float scale);

    /// Whether a moment of scaled time has come, forgiving the rounding of summed ticks.
    static bool HasReached(double moment) { return Now() >= moment - 1e-5; }
};

}  // namespace engine
