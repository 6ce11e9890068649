#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// Marches in straight lines, at the hero or anywhere, and fires as it goes.
class Enemy30 : public Enemy {
    void WhenStarted() override { BattleCry(); }
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override { OnChaseExecute(); }
};

}  // namespace game
