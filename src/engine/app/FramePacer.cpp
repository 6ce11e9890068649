#include "engine/app/FramePacer.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kMostTicksInAFrame = 8;
/// A tick may run this much early, or the display's jitter would give frames of none and of two in turn.
constexpr double kLeeway = Time::kTick / 4;

}  // namespace

int FramePacer::TakeDueTicks(double now) {
    int ticks = 0;
    for (; m_NextTick <= now + kLeeway && ticks < kMostTicksInAFrame; ++ticks) m_NextTick += Time::kTick;
    if (m_NextTick < now) m_NextTick = now;
    return ticks;
}

double FramePacer::NextFrameTime(int framesPerSecond) const {
    return m_NextTick + std::max(1.0 / framesPerSecond - Time::kTick, 0.0);
}

}  // namespace engine
