/*
 * Guards a post through four states. Sight of the hero starts a chase, reach turns the chase into
 * an attack, and loss of sight sends the guard on patrol, which here means the walk back to the
 * point saved by BattleCry.
 */
#include "enemies/regular/chasers/EnemyGoblinTank1.h"

#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/navigation/NavAgent.h"

namespace game {

void EnemyGoblinTank1::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    // OnPatrolExecute walks back to this point, so it has to be saved before the first patrol.
    m_StartPoint = Position();
    ChangeState(EnemyIdleState);
}

bool EnemyGoblinTank1::IsHeroInReach() const {
    return InRangeAttack(Position(), HeroPosition(), Behavior(0).GetAttackRange());
}

void EnemyGoblinTank1::OnIdleStart() {
    PlayAnim("idle");
    AIDisableToMove();
}

void EnemyGoblinTank1::OnIdleExecute() {
    if (IsPlayerInRangeDetect()) ChangeState(EnemyChaseState);
}

void EnemyGoblinTank1::OnChaseStart() {
    AIEnableToMove();
    PlayAnim("run");
}

void EnemyGoblinTank1::OnChaseExecute() {
    AIMoveToTarget(HeroPosition());
    if (IsHeroInReach()) {
        AIDisableToMove();
        ChangeState(EnemyAttackState);
    } else if (!IsPlayerInRangeDetect()) {
        ChangeState(EnemyPatrolState);
    }
}

void EnemyGoblinTank1::OnPatrolExecute() {
    AIMoveToTarget(m_StartPoint);
    // The return matters: without it, a missing path could replace the chase with idle in the same
    // step.
    if (IsPlayerInRangeDetect()) return ChangeState(EnemyChaseState);
    if (!m_AI->HasPath()) ChangeState(EnemyIdleState);
}

void EnemyGoblinTank1::OnAttackStart() {
    PlayAnim("idle");
    ActiveAttack(0);
    m_RechargingTime = Behavior(0).GetRechargeTime();
}

void EnemyGoblinTank1::OnAttackExecute() {
    if (CountDown(m_RechargingTime)) {
        // Refilled before each shot. OnAttackStart fills it too, so the first shot also waits one
        // recharge.
        m_RechargingTime = Behavior(0).GetRechargeTime();
        Fire(0);
    }
    IsHeroInReach() ? TurnToward(HeroPosition()) : ChangeState(EnemyChaseState);
}

void EnemyGoblinTank1::OnDeadStart() {
    Enemy::OnDeadStart();
    PlayAnim("die");
}

}  // namespace game
