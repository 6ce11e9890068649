/*
 * Strolls until the attack in `m_AttackID` can be used, halts to fire it while facing the hero,
 * then strolls again. A finished stroll leads straight into a new one.
 */
#include "enemies/minibosses/MiniBoss18.h"

namespace game {
namespace {

constexpr float kAttackTime = 1.5f;
constexpr Stroll kStroll{.radius = 6, .minDistance = 5};

}  // namespace

void MiniBoss18::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void MiniBoss18::OnRandomMoveExecute() {
    if (CanAttack(m_AttackID)) return ChangeState(EnemyAttackState);
    if (SlideStroll()) ChangeState(EnemyMoveRandomState);
}

void MiniBoss18::OnAttackStart() {
    Halt();
    StartTimedAttack(kAttackTime);
}

void MiniBoss18::OnAttackExecute() {
    FaceHero();
    if (TimedAttack("IsFire")) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
