#pragma once

#include "engine/scene/Routine.h"

/// The waits of the game's routines. A wait is a plain value, so there is nothing to share or cache.
namespace game::Yielders {

/// Scaled seconds.
inline engine::Wait Get(float seconds) { return engine::Seconds(seconds); }
using engine::EndOfFrame;

}  // namespace game::Yielders
