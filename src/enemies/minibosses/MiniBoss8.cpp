/*
 * Goes between strolls and attacks: an attack aims first, then faces the hero while its numbered
 * trigger plays, and the event fires the shot. The turn moves on only as the attack state ends.
 */
#include "enemies/minibosses/MiniBoss8.h"

#include "enemies/framework/EnemyAttackBehavior.h"

namespace game {
namespace {

constexpr float kAimTime = 0.5f;
constexpr float kAimSpeed = 200;
constexpr float kAttackTimes[] = {3.5f, 3, 2};
constexpr Stroll kStroll{.radius = 8, .minDistance = 5, .arrival = 0.2f};

}  // namespace

void MiniBoss8::OnRandomMoveStart() { StartTurnStroll(kStroll); }

void MiniBoss8::OnRandomMoveExecute() {
    if (StraightTurnStroll()) ChangeState(CanAttack(0) ? EnemyAttackState : EnemyMoveRandomState);
}

void MiniBoss8::OnAttackStart() {
    StartTimedAttack(kAttackTimes[m_AttackID]);
    m_TurningTime = kAimTime;
}

void MiniBoss8::OnAttackExecute() {
    if (IsStillAiming(kAimSpeed)) return;
    FaceHero(kAimSpeed);
    if (TimedAttack(NumberedTrigger())) ChangeState(EnemyMoveRandomState);
}

void MiniBoss8::Event_Attack() {
    Behavior(m_AttackID).SaveTargetPlayer(engine::kZero);
    Fire(m_AttackID);
    ReloadAll();
    // m_AttackID still names the attack just fired, so the next one's range is looked up ahead:
    // after attack 2, (2 + 1) % 3 gives 0.
    m_AttackRange = Behavior((m_AttackID + 1) % kAttackCount).GetAttackRange();
}

}  // namespace game
