/*
 * Answers what an enemy can perceive and do right now: where the hero is, whether an attack
 * reaches and is recharged, and whether a wall is in the way. Attacks are addressed by their index
 * in m_EnemyAttackBehaviors, and most calls here are passed on to the behaviour found there.
 */
#include "core/Utilss.h"
#include "enemies/framework/Enemy.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {

Object& Enemy::PlayerTransform() const { return IngameManager::Instance()->CurrentCharacter()->GetObject(); }

bool Enemy::IsPlayerDied() const { return IngameManager::Instance()->IsPlayerDead(); }

bool Enemy::IsPlayerInRangeAttack(int index) const {
    // The shorter reach decides: an enemy range of 10 and an attack range of 6 give 6.
    return InRangeAttack(Position(), HeroPosition(), std::min(m_AttackRange, Behavior(index).GetAttackRange()));
}

// With the hero dead no attack counts as ready.
bool Enemy::IsReadyAttack(int eabID) const { return !IsPlayerDied() && Behavior(eabID).IsReadyToAttack(); }

EnemyAttackBehavior& Enemy::Behavior(int index) const { return *m_EnemyAttackBehaviors.at(index); }

// The attack animation plays on for a tick after the death, and its event must not fire from a corpse.
void Enemy::Fire(int index) {
    if (!IsDead()) Behavior(index).Attack();
}

void Enemy::Reload(int index) { Behavior(index).Reload(); }

void Enemy::ReloadAll() {
    for (const auto& behavior : m_EnemyAttackBehaviors) behavior->Reload();
}

void Enemy::SetAttackActive(int index, bool isActive) {
    // An index outside the list is ignored here, while Behavior checks it with at().
    if (index >= 0 && index < std::ssize(m_EnemyAttackBehaviors)) Behavior(index).Active(isActive);
}

bool Enemy::IsHitWall(Vec3 target) const { return Utilss::IsHitWall(Position(), target); }

Vec3 Enemy::CutAtWall(Vec3 target) const {
    return IsHitWall(target) ? Utilss::GetHitPointWall(Position(), target) : target;
}

bool Enemy::IsHitWallTrigger(Vec3 target) const { return Utilss::IsHitWallTrigger(Position(), target); }

}  // namespace game
