#pragma once

#include "enemies/regular/gunners/Gunner.h"

namespace game {

/// A gunner that fires at first sight, and after a stroll walks up to the hero to fire again.
class Enemy24 : public Gunner {
    bool WantsToAttack() const override { return IsPlayerInRangeDetect() && IsReadyAttack(0); }
    void OnControlStart() override { Halt(); }
    void OnChaseStart() override { StartWalking(); }
    void OnChaseExecute() override { CanAttack(0) ? ChangeState(EnemyAttackState) : WalkTo(GetTargetPlayer()); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

}  // namespace game
