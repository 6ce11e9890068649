/*
 * Strolls, chases and attacks, using its two attacks in turn.
 */
#include "enemies/regular/roamers/Enemy36.h"

namespace game {
namespace {

constexpr float kAttackTime = 2;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4, .time = 3, .arrival = 0.15f};

}  // namespace

void Enemy36::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void Enemy36::OnRandomMoveExecute() {
    // Both tests must pass to fire from a stroll; otherwise the stroll runs to its end.
    if (CanAttack(0) && IsCanFireThroughWall(GetTargetPlayer())) return ChangeState(EnemyAttackState);
    if (SlideStroll()) ChangeState(IsPlayerInRangeDetect() ? EnemyChaseState : EnemyMoveRandomState);
}

void Enemy36::OnAttackStart() { StandAndAttack(kAttackTime); }

void Enemy36::OnAttackExecute() {
    FaceHero();
    if (TimedAttack("IsFire")) ChangeState(EnemyMoveRandomState);
}

void Enemy36::OnAttackExit() {
    // Swapped on exit, so one attack keeps its index throughout: 0 gives 1, and 1 gives 0.
    attackID = 1 - attackID;
    ReloadAll();
}

}  // namespace game
