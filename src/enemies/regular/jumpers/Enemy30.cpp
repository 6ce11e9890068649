/*
 * Control sends it on a march at the hero or in a random direction, and both marches run through
 * OnChaseExecute.
 */
#include "enemies/regular/jumpers/Enemy30.h"

namespace game {
namespace {

constexpr Stroll kStroll{.radius = 6, .minDistance = 5, .time = 0.3f};

}  // namespace

void Enemy30::OnControlStart() {
    ChangeState(engine::Random::Range(0, 2) == 0 ? EnemyMoveRandomState : EnemyChaseState);
}

void Enemy30::OnChaseStart() {
    Halt();
    StartTurning(GetTargetPlayer());
    m_TrackingTime = kStroll.time;
}

void Enemy30::OnRandomMoveStart() { StartTurnStroll(kStroll); }

void Enemy30::OnChaseExecute() {
    if (IsStillTurningToWalk()) return;
    // Firing does not end the step: the slide below goes on, so it shoots while moving.
    if (CanAttack(0)) Fire(0);
    Slide();
    if (HasRested()) ChangeState(EnemyControlState);
}

}  // namespace game
