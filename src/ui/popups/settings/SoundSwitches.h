#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

/// The switches for sound, music and vibration, which the settings and the pause popups both show.
/// Each sets its own setting when it is flipped, for as long as `owner` lives.
void BindSoundSwitches(engine::Owner owner, engine::Toggle& sound, engine::Toggle& music, engine::Toggle& vibrate);

/// Turns each switch to its setting as it stands.
void ShowSoundSwitches(engine::Toggle& sound, engine::Toggle& music, engine::Toggle& vibrate);

}  // namespace game
