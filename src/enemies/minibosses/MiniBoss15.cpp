/*
 * Alternates strolls with attacks, testing at each step of a stroll whether the attack in
 * `m_AttackID` can be used. Three registered events fire one attack each, whatever the ID is.
 */
#include "enemies/minibosses/MiniBoss15.h"

namespace game {
namespace {

constexpr float kAttackTime = 3;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4, .time = 0.5f};

}  // namespace

void MiniBoss15::Describe(Fields<MiniBoss15>& fields) {
    fields.Inherit<Boss>();
    fields.Operation("Event_Attack1", &MiniBoss15::Event_Attack1);
    fields.Operation("Event_Attack2", &MiniBoss15::Event_Attack2);
    fields.Operation("Event_Attack3", &MiniBoss15::Event_Attack3);
}

void MiniBoss15::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void MiniBoss15::OnRandomMoveExecute() {
    if (CanAttack(m_AttackID)) return ChangeState(EnemyAttackState);
    if (PauseStroll()) ChangeState(EnemyMoveRandomState);
}

void MiniBoss15::OnAttackStart() {
    // A stroll can be cut short in mid-step, so the movement has to be stopped here.
    Halt();
    StartTimedAttack(kAttackTime);
}

void MiniBoss15::OnAttackExecute() {
    FaceHero();
    if (TimedAttack(NumberedTrigger())) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
