/*
 * Sets its height and scale, then moves between navmesh strolls and timed attacks, with control
 * choosing after each.
 */
#include "enemies/regular/gunners/Enemy31.h"

namespace game {
namespace {

constexpr float kHeight = 0.9f;
constexpr float kScale = 1.1f;
constexpr float kAttackTime = 3;

}  // namespace

void Enemy31::BattleCry() {
    SetHeight(kHeight);
    SetScale(kScale);
    Enemy::BattleCry();
}

void Enemy31::OnAttackStart() {
    Halt();
    StartTimedAttack(kAttackTime);
}

void Enemy31::OnAttackExecute() {
    // Repeated on each step, so the aim follows the hero until the attack ends.
    FaceHero();
    if (TimedAttack("IsAttack")) ChangeState(EnemyControlState);
}

void Enemy31::OnRandomMoveExecute() {
    if (NavmeshStroll()) ChangeState(EnemyControlState);
}

}  // namespace game
