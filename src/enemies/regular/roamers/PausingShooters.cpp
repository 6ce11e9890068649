/*
 * Runs three shooters that pause after a stroll before they choose what comes next. Two of them
 * share an attack that turns with the hero, while the third never turns during its attack.
 */
#include "enemies/regular/roamers/PausingShooters.h"

namespace game {
namespace {

constexpr float kTrackingAttackTime = 4;
constexpr float kBlindAttackTime = 1.5f;

}  // namespace

void Enemy25::OnRandomMoveExecute() {
    if (PauseStroll()) AttackOrStrollOn();
}

void Enemy25::OnAttackStart() { StandAndAttack(kTrackingAttackTime); }

void Enemy25::TrackAndAttack(std::string_view trigger) {
    TurnToward(HeroPosition());
    if (TimedAttack(trigger)) ChangeState(EnemyMoveRandomState);
}

void Enemy26::OnRandomMoveExecute() {
    // Comes before the pause, so this one need not finish its stroll to fire.
    if (CanAttack(0)) return ChangeState(EnemyAttackState);
    if (PauseStroll()) ChangeState(EnemyMoveRandomState);
}

void Enemy23::OnRandomMoveExecute() {
    if (PauseStroll())
        ChangeState(IsReadyAttack(0) && IsPlayerInRangeDetect() ? EnemyAttackState : EnemyMoveRandomState);
}

void Enemy23::OnAttackStart() { StandAndAttack(kBlindAttackTime); }

void Enemy23::OnAttackExecute() {
    if (TimedAttack("IsAttack2")) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
