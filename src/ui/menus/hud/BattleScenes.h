#pragma once

#include "core/GameEnums.h"

namespace game {

/// The name of the scene in which that mode is played.
const char* BattleSceneOf(GameMode mode);
/// For when that scene has become active: starts the profile's match in it, and shows the HUD.
void StartBattleWithHud(GameMode mode);

}  // namespace game
