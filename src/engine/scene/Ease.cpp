#include "engine/scene/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;

/// The families in the order of `Ease`, each in its "in" form; the other two forms are mirrored from that.
constexpr float (*kCurves[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)); },
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear || ease == Ease::Flash) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
