/*
 * Strolls at its own height and, at full size, moves on to chase and attack.
 */
#include "enemies/regular/roamers/Enemy27.h"

namespace game {
namespace {

constexpr float kAttackTime = 1;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4};

}  // namespace

void Enemy27::OnRandomMoveStart() { StartHoverStroll(kStroll); }

void Enemy27::OnRandomMoveExecute() {
    if (SlideStroll()) ChangeState(IsFullSize() ? EnemyChaseState : EnemyMoveRandomState);
}

void Enemy27::OnAttackStart() { StandAndAttack(kAttackTime); }

void Enemy27::OnAttackExecute() {
    TurnToward(HeroPosition());
    // Returns to the chase, not to a stroll, so attacks can follow one another.
    if (TimedAttack("IsAttack")) ChangeState(EnemyChaseState);
}

}  // namespace game
