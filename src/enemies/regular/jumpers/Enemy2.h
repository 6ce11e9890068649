#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// A floater that darts at the hero and strikes where it stops.
class Enemy2 : public Enemy {
public:
    using Enemy::BattleCry;
    void BattleCry() override;

private:
    void OnControlStart() override;
    void OnControlExecute() override { ChangeState(CanAttack(0) ? EnemyAttackState : EnemyMoveRandomState); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

}  // namespace game
