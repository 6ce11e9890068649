/*
 * Keeps facing the hero during a timed attack, while each firing event shoots and swaps attacks.
 */
#include "enemies/regular/gunners/Enemy4.h"

namespace game {
namespace {

constexpr float kAttackTime = 1.5f;

}  // namespace

void Enemy4::OnAttackStart() {
    AIDisableToMove();
    StartTimedAttack(kAttackTime);
}

void Enemy4::OnAttackExecute() {
    FaceHero();
    if (TimedAttack("IsAttack")) ChangeState(EnemyMoveRandomState);
}

void Enemy4::Event_Fire() {
    Fire(attackID);
    // Turns 0 into 1 and 1 into 0.
    attackID = 1 - attackID;
    Reload(attackID);
}

}  // namespace game
