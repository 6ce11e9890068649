/*
 * Strolls at its own height, then chases in legs, each toward a hero position read when the leg
 * began.
 */
#include "enemies/regular/roamers/Enemy21.h"

namespace game {
namespace {

constexpr float kAttackTime = 1.5f;
constexpr Stroll kStroll{.radius = 4, .minDistance = 3, .time = 2.5f};

}  // namespace

void Enemy21::OnRandomMoveStart() { StartHoverStroll(kStroll); }

void Enemy21::OnRandomMoveExecute() {
    if (SlideStroll()) EndStroll(IsPlayerInRangeDetect() ? EnemyChaseState : EnemyMoveRandomState);
}

void Enemy21::OnChaseStart() {
    AIDisableToMove();
    m_TargetingPos = AtOwnHeight(HeroPosition());
}

void Enemy21::OnChaseExecute() {
    // In range it stops sliding, and hovers there until the attack is ready.
    m_IsMoving = !IsPlayerInRangeAttack(0);
    if (m_IsMoving) {
        Slide();
        TurnToward(m_TargetingPos);
    } else if (IsReadyAttack(0)) {
        return ChangeState(EnemyAttackState);
    }
    // Enters the chase anew, so that OnChaseStart reads a fresh hero position for the next leg.
    if (HasArrived()) ChangeState(EnemyChaseState);
}

void Enemy21::OnAttackStart() { StandAndAttack(kAttackTime); }

void Enemy21::OnAttackExecute() {
    FaceHero();
    if (EitherTimedAttack()) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
