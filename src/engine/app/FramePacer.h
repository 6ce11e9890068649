#pragma once

namespace engine {

/// Shares real time out into fixed ticks. All times are seconds on one steady clock.
class FramePacer {
public:
    explicit FramePacer(double now) : m_NextTick(now) {}

    /// How many ticks to run before the next frame. After a stall the game goes on where it was, and does not race.
    int TakeDueTicks(double now);
    /// When the frame after this one is due.
    double NextFrameTime(int framesPerSecond) const;

private:
    double m_NextTick;
};

/// How long the window's last frame really took. A service, for display only: play goes by the fixed tick.
struct FrameTime {
    float seconds = 1.0f / 60;
};

}  // namespace engine
