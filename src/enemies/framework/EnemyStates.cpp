/*
 * Defines the states that enemies share, each as a set of start, execute and exit handlers. The
 * handlers are pointers to member functions, so where one is virtual, an enemy changes its
 * behaviour by overriding it and keeps the same state object. As the objects are static and
 * constant, they hold nothing about a single enemy; timers and targets live in the enemy itself.
 */
#include "enemies/framework/Enemy.h"

namespace game {

using EnemyState = const State<Enemy>;

EnemyState Enemy::EnemyWaitState{&Enemy::OnWaitStart, &Enemy::OnWaitExecute, &Enemy::OnWaitExit, Handles::MoveOrders};
EnemyState Enemy::EnemyDelayState{&Enemy::OnDelayStart, &Enemy::OnDelayExecute, &Enemy::OnDelayExit};
EnemyState Enemy::EnemyControlState{&Enemy::OnControlStart, &Enemy::OnControlExecute, &Enemy::OnControlExit};
EnemyState Enemy::EnemyChaseState{&Enemy::OnChaseStart, &Enemy::OnChaseExecute, &Enemy::OnChaseExit};
EnemyState Enemy::EnemyPatrolState{&Enemy::OnPatrolStart, &Enemy::OnPatrolExecute, &Enemy::OnPatrolExit};
EnemyState Enemy::EnemyAttackState{&Enemy::OnAttackStart, &Enemy::OnAttackExecute, &Enemy::OnAttackExit};
EnemyState Enemy::EnemyIdleState{&Enemy::OnIdleStart, &Enemy::OnIdleExecute, &Enemy::OnIdleExit};
EnemyState Enemy::EnemyMoveRandomState{&Enemy::OnRandomMoveStart, &Enemy::OnRandomMoveExecute,
                                       &Enemy::OnRandomMoveExit};
EnemyState Enemy::EnemyJumpState{&Enemy::OnJumpStart, &Enemy::OnJumpExecute, &Enemy::OnJumpExit};
EnemyState Enemy::EnemyDyingState{&Enemy::OnDyingStart, &Enemy::OnDyingExecute, &Enemy::OnDyingExit};
EnemyState Enemy::EnemyDeadState{&Enemy::OnDeadStart, &Enemy::OnDeadExecute, &Enemy::OnDeadExit};
EnemyState Enemy::EnemyHealingState{&Enemy::OnHealingStart, &Enemy::OnHealingExecute, &Enemy::OnHealingExit};
EnemyState Enemy::BossAttackChargeState{&Enemy::OnChargeStart, &Enemy::OnChargeExecute, &Enemy::OnChargeExit,
                                        Handles::Everything};
// Runs the same handlers as EnemyJumpState and differs only in its last argument, so a change to
// the jump handlers affects both.
EnemyState Enemy::BossAttackJumpSlamState{&Enemy::OnJumpStart, &Enemy::OnJumpExecute, &Enemy::OnJumpExit,
                                          Handles::Everything};
// Has no start or exit handler, only the running step.
EnemyState Enemy::EnemyGlobalState{nullptr, &Enemy::OnRunning, nullptr, Handles::Everything};

}  // namespace game
