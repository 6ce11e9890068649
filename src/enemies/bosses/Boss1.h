#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// Fights by the clock: each stage has its order of shots, charges and slams, each repeated a set number of times. For
/// a charge or slam that cannot reach, it first walks up to the hero, and the clock waits. The charge and the slam hurt
/// through what they leave: the dash's streak and the slam's shockwave carry the blow.
class Boss1 : public Boss {
    void InitData() override;
    void WhenTriggerEntered(Collider& other) override;
    void OnRunning() override;
    void OnAttackStart() override;
    void OnAttackExecute() override { TurnToward(HeroPosition()); }
    void OnChargeStart() override;
    void OnChargeExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override { TurnToward(HeroPosition()); }
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnPatrolExit() override { PlayAnim("idle"); }
    void OnDeadStart() override;

    void OnControlState();
    void StartSkill();
    bool IsHeroInReach() const;
    void SpawnDashEffect();
    /// The charge and the slam hit as hard as its first attack.
    void ArmBlow(const Object& effect) const;

    int m_CurrentSkill = 0;        ///< Also the index of its attack.
    int m_CurrentSubState = 0;     ///< The place in the stage's order.
    int m_CurrentSubSubState = 0;  ///< How often that skill has been used in this run of it.
    float m_BehaviorTimer = 0;
    float m_CurrentDashingTime = 0;
};

}  // namespace game
