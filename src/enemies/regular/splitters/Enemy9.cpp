/*
 * Strolls until it is hurt or ends a stroll with the hero in range, then chases; each finished
 * attack leads back to the chase.
 */
#include "enemies/regular/splitters/Enemy9.h"

namespace game {
namespace {

constexpr float kAttackTime = 1.5f;
constexpr Stroll kStroll{.radius = 6, .minDistance = 4, .time = 3};

}  // namespace

void Enemy9::SetClone() {
    Splitter::SetClone();
    ChangeState(EnemyControlState);
}

void Enemy9::OnRandomMoveStart() {
    StartSlideStroll(kStroll);
    SaveHpCheck();
}

void Enemy9::OnRandomMoveExecute() {
    if (IsNewHitDamage()) return ChangeState(EnemyChaseState);
    // Seeing the hero does not cut a stroll short, as damage does; it only picks the next state.
    if (SlideStroll()) EndStroll(IsPlayerInRangeDetect() ? EnemyChaseState : EnemyMoveRandomState);
}

void Enemy9::OnAttackStart() { StandAndAttack(kAttackTime); }

void Enemy9::OnAttackExecute() {
    TurnToward(HeroPosition());
    if (TimedAttack("IsAttack")) ChangeState(EnemyChaseState);
}

}  // namespace game
