#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// A guard that chases the hero, strikes at a steady beat, and walks back to its post when the hero gets away.
class EnemyGoblinTank1 : public Enemy {
public:
    using Enemy::BattleCry;
    /// It does not wait the delay out.
    void BattleCry(float delayTime) override;

private:
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnIdleExit() override { AIEnableToMove(); }
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnPatrolStart() override { OnChaseStart(); }
    void OnPatrolExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override { DeactiveAttack(0); }
    void OnDeadStart() override;
    /// By the attack's full range, also while its other ranges are still growing.
    bool IsHeroInReach() const;

    Vec3 m_StartPoint;
};

}  // namespace game
