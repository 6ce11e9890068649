/*
 * Strolls again and again until a hit is noticed, which starts a chase. The attack aims once,
 * plays out and leads back to strolling.
 */
#include "enemies/regular/roamers/Enemy10.h"

namespace game {
namespace {

constexpr float kAttackTime = 1.5f;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4, .time = 3, .arrival = 0.15f};

}  // namespace

void Enemy10::Describe(Fields<Enemy10>& fields) {
    fields.Inherit<Enemy>();
    fields.Operation("Event_Attack2", &Enemy10::Event_Attack2);
}

void Enemy10::OnRandomMoveStart() {
    StartSlideStroll(kStroll);
    // Saved at the start of each stroll, so that damage taken before it does not count as a new
    // hit.
    SaveHpCheck();
}

void Enemy10::OnRandomMoveExecute() {
    if (IsNewHitDamage()) return ChangeState(EnemyChaseState);
    if (SlideStroll()) ChangeState(EnemyMoveRandomState);
}

void Enemy10::OnAttackStart() { AimAndAttack(kAttackTime); }

void Enemy10::OnAttackExecute() {
    if (!IsStillTurning() && EitherTimedAttack()) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
