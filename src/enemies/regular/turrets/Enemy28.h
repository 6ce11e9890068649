#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// A slow-turning turret that fires its four attacks in two alternating pairs.
class Enemy28 : public Enemy {
    void OnControlStart() override {}
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnDeadStart() override;
    Routine Event_Fire();

    int m_AttackID = 0;  ///< The first of the pair that fires next: 0 or 2.
};

}  // namespace game
