/*
 * Faces the hero in every frame, while Blinker does the vanishing; each attack ends in the control
 * state, which starts the next blink.
 */
#include "enemies/regular/teleporters/Enemy12.h"

namespace game {
namespace {

constexpr float kStartScale = 0.8f;
constexpr float kAttackTime = 3.5f;

}  // namespace

void Enemy12::BattleCry() {
    Enemy::BattleCry();
    // Blinker's first step overwrites this with 1 - 0.15 = 0.85.
    SetScale(kStartScale);
}

void Enemy12::EachFrame() {
    Enemy::EachFrame();
    FaceHero();
}

void Enemy12::OnAttackStart() { StartTimedAttack(kAttackTime); }

void Enemy12::OnAttackExecute() {
    if (TimedAttack("IsAttack")) ChangeState(EnemyControlState);
}

void Enemy12::Event_Attack() {
    Fire(0);
    Fire(1);
}

}  // namespace game
