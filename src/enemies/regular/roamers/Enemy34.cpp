/*
 * Strolls until attack 0 can fire, then aims once and plays one of two timed attacks.
 */
#include "enemies/regular/roamers/Enemy34.h"

namespace game {
namespace {

constexpr float kAttackTime = 1.5f;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4, .time = 3, .arrival = 0.15f};

}  // namespace

void Enemy34::Describe(Fields<Enemy34>& fields) {
    fields.Inherit<Enemy>();
    // The event names count from 1 and the attacks from 0: Event_Attack1 fires attack 0.
    fields.Operation("Event_Attack1", &Enemy34::Event_Attack1);
    fields.Operation("Event_Attack2", &Enemy34::Event_Attack2);
}

void Enemy34::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void Enemy34::OnRandomMoveExecute() {
    // Tested before the slide on each step, so a chance to fire cuts the stroll short.
    if (CanAttack(0)) return ChangeState(EnemyAttackState);
    if (SlideStroll()) ChangeState(EnemyMoveRandomState);
}

void Enemy34::OnAttackStart() { AimAndAttack(kAttackTime); }

void Enemy34::OnAttackExecute() {
    if (!IsStillTurning() && EitherTimedAttack()) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
