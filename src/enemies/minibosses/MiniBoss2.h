#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// Chases or roams at random, and falls into two halves when it dies. All three share the boss bar.
class MiniBoss2 : public Boss {
public:
    static void Describe(Fields<MiniBoss2>& fields);

    using Boss::BattleCry;
    /// As the main body.
    void BattleCry(float delayTime) override;
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) override;
    void Dead() override;
    float GetBossCurrentHpPercentage() const override;

private:
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Attack() override { Fire(AttackId()); }

    int AttackId() const { return IsSub1Boss ? 1 : 0; }
    bool WantsToAttack() const { return IsPlayerInRangeAttack(0) && IsReadyAttack(AttackId()); }
    void CheckSpawnEnemy();
    void SpawnEnemy();
    void SetSub1Boss();

    bool IsSub1Boss = false;  ///< It is a half.
};

}  // namespace game
