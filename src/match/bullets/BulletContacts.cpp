/*
 * Settles what a bullet does when it touches something. `WhenTriggerEntered` sorts contacts by tag
 * into walls, ground and targets, and passes a target to `HitHero` or `HitEnemy`. A hit sets
 * `IsExecuted`, which shuts out further contacts until `Pierce` or `Ricochet` clears it for
 * another hit. `Destroy` resets the stats, so a hit reads them before it.
 */
#include "core/IngameEntityManager.h"
#include "core/Keys.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "match/bullets/Bullet.h"

namespace game {
namespace {

constexpr float kPushForce = 10;
constexpr float kRicochetRange = 7;
constexpr float kSplashRadius = 2;
/// A fast shot is already inside the wall when it hears of it, so the ray for a bounce starts this far behind it.
constexpr float kBounceLookBack = 1;

}  // namespace

// A bullet with `m_EnableDestroy` off skips both barrier branches, yet still strikes its targets.
void Bullet::WhenTriggerEntered(Collider& other) {
    if (IsExecuted) return;
    if (m_EnableDestroy && other.HasTag(Keys::Tags_Undestruction)) {
        m_BounceWallTime > 0 ? BounceOffWall() : Shatter();
    } else if (m_EnableDestroy && other.HasTag(Keys::Tags_Ground)) {
        Shatter();
    } else if (IsTarget(other)) {
        m_TargetType == IngameType::PLAYER ? HitHero(other) : HitEnemy(other);
    }
}

bool Bullet::IsTarget(const Collider& other) const {
    return (m_TargetType == IngameType::PLAYER && other.HasTag(Keys::Tags_Player)) ||
           (m_TargetType == IngameType::ENEMY && other.HasTag(Keys::Tags_Enemy));
}

void Bullet::BounceOffWall() {
    --m_BounceWallTime;
    // Every bounce grants a full lifetime again.
    m_LifeTime = kLifeTime;
    const engine::Ray ray{Position() - Forward() * kBounceLookBack, Forward()};
    const auto hit =
        engine::Physics::Raycast(ray, engine::Physics::kNoLimit, engine::Layers::Mask({"Default", "Wall"}));
    m_FirePos = Position();
    // If the ray finds nothing, the zero normal leaves the direction as it was.
    FireToward(engine::Normalized(engine::Reflect(engine::Normalized(m_Direction), hit ? hit->normal : engine::kZero)));
}

void Bullet::Shatter() {
    ShowEndEffect();
    SoundManager::Instance()->Impack(ObjectMaterialType::OTHER);
    Destroy();
}

bool Bullet::Strike(Collider& other, const StatList& stats) {
    const auto victim = other.GetComponent<ITakenDamage>();
    if (!victim) return false;
    ApplyBuff(*victim);
    victim->OnHit(m_Damage, stats, DamageType2::BULLET);
    return true;
}

void Bullet::HitHero(Collider& other) {
    if (Strike(other, m_StatConfigs)) {
        if (m_Piercing > 0) {
            m_Damage = m_MaxDamage * m_Piercing / 100;
        } else if (m_EnableDestroy) {
            Destroy();
        }
        // A piercing shot, or one that may not be destroyed, is still flying here; the flag keeps
        // it from striking twice.
        IsExecuted = true;
    }
    ShowEndEffect();
}

// Pierce, ricochet and splash run in that order, each on the damage the one before left. With 100
// damage, piercing 50, ricochet 40, splash 30 and another enemy in range, the shot drops to 50,
// then 20, and splashes 6.
void Bullet::HitEnemy(Collider& other) {
    const auto enemy = other.GetComponent<ITakenDamage>();
    if (!enemy) return ShowEndEffect();
    const auto entity = enemy.As<IngameObject>();
    ApplyBuff(*enemy);
    // Set before the next two steps, since either may clear it again.
    IsExecuted = true;
    enemy->OnHit(m_Damage, m_StatConfigs, DamageType2::BULLET);
    if (m_PushBack > 0) enemy->OnPushBack(PushDirection(), kPushForce);

    const bool pierced = Pierce();
    const bool ricocheted = Ricochet(entity);
    if (m_Explosive > 0) Splash();
    if (!pierced && !ricocheted && m_EnableDestroy) Destroy();
    ShowEndEffect();
    if (entity) SoundManager::Instance()->Impack(entity->m_MaterialType);
}

Vec3 Bullet::PushDirection() const { return m_Rigidbody ? m_Rigidbody->Velocity() : engine::kZero; }

bool Bullet::Pierce() {
    if (m_Piercing <= 0 || m_PiercingTime < 1) return false;
    // The loss compounds: 80 damage at 50 percent strikes for 80, 40, 20 and 10, where the default
    // three pierces are used up. A floor of 8 would stop a further drop to 5.
    m_Damage = (m_Damage * m_Piercing / 100).max(m_MinDamage);
    IsExecuted = false;
    --m_PiercingTime;
    return true;
}

bool Bullet::Ricochet(Ref<IngameObject> struck) {
    if (m_BouncingTime < 1) return false;
    m_Damage = m_Damage * m_BouncingDamage / 100;
    // Remembered for the rest of the flight, so that the shot does not bounce back to an enemy it
    // has already struck.
    m_ExceptEnemies.push_back(struck);
    --m_BouncingTime;
    IsExecuted = false;
    BounceToNearEnemy();
    // True even if no enemy was near, because `BounceToNearEnemy` has then destroyed the bullet
    // and `HitEnemy` must not do it again.
    return true;
}

void Bullet::BounceToNearEnemy() {
    const auto next = IngameEntityManager::Instance()->GetNearestEnemy(Position(), kRicochetRange, m_ExceptEnemies);
    next ? FireToward(engine::Normalized(next->Position() - Position())) : Destroy();
}

void Bullet::Splash() {
    const BigNumber damage = m_Damage * m_Explosive / 100;
    for (const auto& enemy : IngameEntityManager::Instance()->GetNearEnemiesInRange(Position(), kSplashRadius)) {
        // Splash carries the damage and the stats, but neither buffs nor a push.
        enemy->OnHit(damage, m_StatConfigs, DamageType2::BULLET);
    }
}

void Bullet::ApplyBuff(ITakenDamage& victim) {
    // Each victim is handed the same shared buff objects, so a piercing shot does not make new
    // ones per hit.
    for (const auto& buff : m_Buffes) victim.ApplyBuff(buff);
}

void Bullet::PutEffectImpact(std::string_view effectName, Vec3 hitPoint) const {
    PrefabManager::Instance()->SpawnPool(m_TargetType == IngameType::PLAYER ? "BossFireImpact" : effectName, hitPoint);
}

}  // namespace game
