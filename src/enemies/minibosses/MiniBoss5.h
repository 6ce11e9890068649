#pragma once

#include "enemies/framework/Boss.h"
#include "enemies/regular/teleporters/Blinker.h"

namespace game {

/// One of two teleporting twins, which share the boss bar. It fires a random attack wherever the hero is.
class MiniBoss5 : public Blinker<Boss> {
public:
    MiniBoss5();

    using Enemy::BattleCry;
    void BattleCry() override;
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) override;
    float GetBossCurrentHpPercentage() const override;

private:
    void EachFrame() override;
    bool WantsToAttack() override { return IsReadyAttack(0); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void Event_Attack() override;

    bool m_IsLockTarget = false;
};

}  // namespace game
