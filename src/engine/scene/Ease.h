#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
    Flash,  ///< One flash: an even rise to the end value.
};

/// How far along a change is after the share `t` of its time. Exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

}  // namespace engine
