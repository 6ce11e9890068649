/*
 * Keeps two kinds of enemy walking without end: when a stroll is over, the random-move state is
 * entered again, which starts the next one.
 */
#include "enemies/regular/wanderers/Wanderers.h"

namespace game {
namespace {

constexpr Stroll kWalk{.radius = 5, .minDistance = 3, .time = 3};
constexpr Stroll kMarch{.radius = 7, .minDistance = 5, .time = 0.5f};

}  // namespace

void Enemy0::OnControlStart() {
    Enemy::OnControlStart();
    Halt();
    ChangeState(EnemyMoveRandomState);
}

void Enemy0::OnRandomMoveStart() { StartNavmeshStroll(kWalk); }

void Enemy0::OnRandomMoveExecute() {
    if (NavmeshStroll()) ChangeState(EnemyMoveRandomState);
}

void Enemy15::OnRandomMoveStart() { StartTurnStroll(kMarch); }

void Enemy15::OnRandomMoveExecute() {
    // The countdown is not reached until the walk is over, so its time is spent resting there.
    if (StraightTurnStroll() && CountDown(m_TrackingTime)) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
