#pragma once

#include "enemies/framework/Boss.h"
#include "enemies/regular/turrets/LockingTurret.h"

namespace game {

/// A giant turret that fires its three attacks in turn.
class MiniBoss16 : public LockingTurret<Boss> {
public:
    using Enemy::BattleCry;
    void BattleCry() override;

private:
    int NextAttack() const override { return AttackID; }
    void BeginAttack() override;
    void Event_Attack2() override { Fire(AttackID); }
    void OnAttackExit() override;

    int AttackID = 0;
};

}  // namespace game
