/*
 * Strolls in straight legs and fires on the way whenever attack 0 is ready.
 */
#include "enemies/regular/splitters/Enemy7.h"

namespace game {
namespace {

constexpr Stroll kStroll{.radius = 7, .minDistance = 5, .arrival = 0.2f};

}  // namespace

void Enemy7::Dead() {
    Splitter::Dead();
    // Comes after Splitter::Dead, which goes by the size to decide on copies.
    SetScale(0);
}

void Enemy7::OnRandomMoveStart() { StartTurnStroll(kStroll); }

void Enemy7::OnRandomMoveExecute() {
    if (CanAttack(0)) Event_Fire();
    if (StraightTurnStroll()) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
