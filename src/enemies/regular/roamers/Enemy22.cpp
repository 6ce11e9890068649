/*
 * Shoots on the first step of its attack, waits out half a second and strolls on.
 */
#include "enemies/regular/roamers/Enemy22.h"

namespace game {
namespace {

constexpr float kAttackTime = 0.5f;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4, .time = 2.5f};

}  // namespace

void Enemy22::OnRandomMoveStart() { StartHoverStroll(kStroll); }

void Enemy22::OnRandomMoveExecute() {
    if (SlideStroll()) AttackOrStrollOn();
}

void Enemy22::OnAttackStart() { StandAndAttack(kAttackTime); }

void Enemy22::OnAttackExecute() {
    // Calls the event directly, and the guard keeps it to one shot per attack.
    if (BeginAttackOnce()) Event_Attack();
    if (WaitOutAttack()) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
