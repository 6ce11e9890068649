#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// A turret that stays as it is until it attacks, with one of two attacks drawn beforehand.
class Enemy13 : public Enemy {
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void RunAttackAnimation();
    void Event_Attack() override { Fire(m_AttackType); }

    int m_AttackType = 0;
};

}  // namespace game
