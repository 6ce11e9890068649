/*
 * Aims for one second while it follows the hero, then plays a timed attack and strolls. The states
 * and the firing events both work on attack 0.
 */
#include "enemies/regular/gunners/Enemy8.h"

#include "enemies/framework/EnemyAttackBehavior.h"

namespace game {
namespace {

constexpr float kAimTime = 1;
constexpr float kAttackTime = 2;
constexpr Stroll kStroll{.radius = 5, .minDistance = 3, .time = 3};

}  // namespace

void Enemy8::Describe(Fields<Enemy8>& fields) {
    fields.Inherit<Gunner>();
    fields.Operation("Event_FireBegin", &Enemy8::Event_FireBegin);
}

void Enemy8::OnAttackStart() {
    Halt();
    m_TurningTime = kAimTime;
    StartTimedAttack(kAttackTime);
}

void Enemy8::OnAttackExecute() {
    m_TargetingPos = GetTargetPlayer();
    // Saved again on each step of the turn, so the last save before the turn ends is the one that
    // stands.
    if (IsStillTurning()) return Behavior(0).SaveTargetPlayer(engine::kZero);
    if (TimedAttack("IsFire")) ChangeState(EnemyMoveRandomState);
}

void Enemy8::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void Enemy8::OnRandomMoveExecute() {
    if (SlideStroll()) EndStroll(EnemyControlState);
}

void Enemy8::Event_FireBegin() {
    // The event is raised by name, outside the state methods, so it checks for death itself.
    if (!IsDead()) Behavior(0).PreAttack();
}

}  // namespace game
