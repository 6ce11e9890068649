/*
 * Sets chasers walking on control, and switches a Prowler between chase and stroll by whether the
 * hero is in detect range.
 */
#include "enemies/regular/chasers/Chaser.h"

namespace game {

void Chaser::OnControlStart() {
    Enemy::OnControlStart();
    StartWalking();
}

void Prowler::OnChaseExecute() {
    IsPlayerInRangeDetect() ? WalkTo(GetTargetPlayer()) : ChangeState(EnemyMoveRandomState);
}

void Prowler::OnRandomMoveExecute() {
    if (SlideStroll()) ChangeState(IsPlayerInRangeDetect() ? EnemyChaseState : EnemyMoveRandomState);
}

}  // namespace game
