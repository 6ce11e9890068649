/*
 * Floats at a fixed height and chooses in control between a stroll and a dart. The dart heads for
 * the place where the hero was when it began.
 */
#include "enemies/regular/jumpers/Enemy2.h"

namespace game {
namespace {

constexpr float kHeight = 1;
constexpr float kRushFactor = 4;
constexpr float kStrikeDistance = 1;
constexpr Stroll kStroll{.radius = 5, .minDistance = 2, .time = 2.5f};

}  // namespace

void Enemy2::BattleCry() {
    SetHeight(kHeight);
    Enemy::BattleCry();
}

void Enemy2::OnControlStart() {
    Enemy::OnControlStart();
    Halt();
}

// Lifted to the floater's own height, so the dart does not aim down at the hero's y.
void Enemy2::OnAttackStart() { StartTurning(engine::WithY(HeroPosition(), kHeight)); }

void Enemy2::OnAttackExecute() {
    if (IsStillAiming()) return;
    Slide(kRushFactor);
    if (!HasArrived(kStrikeDistance)) return;
    Fire(0);
    ChangeState(EnemyControlState);
}

void Enemy2::OnRandomMoveStart() {
    StartSlideStroll(kStroll);
    // Set after the stroll has picked its target, or the pick would replace it.
    m_TargetingPos.y = kHeight;
    m_IsMoving = false;
}

void Enemy2::OnRandomMoveExecute() {
    if (SlideStroll()) EndStroll(EnemyControlState);
}

}  // namespace game
