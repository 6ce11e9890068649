/*
 * Starts strolling on entering control, and gives roamers shared ways to begin a timed attack.
 */
#include "enemies/regular/roamers/Roamer.h"

namespace game {

void Roamer::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState(EnemyMoveRandomState);
}

void Roamer::StandAndAttack(float time) {
    Halt();
    StartTimedAttack(time);
}

void Roamer::AimAndAttack(float time) {
    StandAndAttack(time);
    // The hero's position is read once, here.
    StartTurning(GetTargetPlayer());
}

}  // namespace game
