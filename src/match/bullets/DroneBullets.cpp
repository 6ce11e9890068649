/*
 * Defines how the drone shots treat what they touch. The ice shard and the sniper shot share
 * HitAndNudge, which deals the damage, pushes the enemy and sets the damage for later hits. The
 * missile hurts the hero directly, but against enemies it hands its damage to a BulletEarthBlast,
 * whose collider is on only for a short time.
 */
#include "match/bullets/DroneBullets.h"

#include "core/Keys.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float kNudgeForce = 1;

}  // namespace

void BulletDroneIce::WhenTriggerEntered(Collider& other) {
    const auto enemy = other.GetComponent<ITakenDamage>();
    if (m_TargetType != IngameType::ENEMY || !IsTarget(other) || !enemy) return;
    HitAndNudge(*enemy);
    if (m_Piercing <= 0 && m_EnableDestroy) Destroy();
}

void BulletDroneIce::HitAndNudge(ITakenDamage& enemy) {
    enemy.OnHit(m_Damage, m_StatConfigs, DamageType2::BULLET);
    if (m_PushBack > 0) enemy.OnPushBack(PushDirection(), kNudgeForce);
    // Taken from the maximum, so the loss does not compound: with a maximum of 200 and a piercing
    // of 50, each later hit deals 100, not 100, 50, 25.
    if (m_Piercing > 0) m_Damage = m_MaxDamage * m_Piercing / 100;
}

void BulletDroneSniper::WhenTriggerEntered(Collider& other) {
    const auto enemy = other.GetComponent<ITakenDamage>();
    if (m_TargetType != IngameType::ENEMY || !IsTarget(other) || !enemy) return;
    ApplyBuff(*enemy);
    HitAndNudge(*enemy);
}

void BulletDroneMissile::WhenTriggerEntered(Collider& other) {
    Log::Info("{}", other.GetObject().Name());
    if (other.HasTag(Keys::Tags_Undestruction)) {
        PutEffectImpact("", Position());
        return Destroy();
    }
    const auto victim = other.GetComponent<ITakenDamage>();
    if (!IsTarget(other) || !victim) return;
    ApplyBuff(*victim);
    if (m_TargetType == IngameType::PLAYER) {
        victim->OnHit(m_Damage, {}, DamageType2::BULLET);
    } else if (!LeaveBlast()) {
        // Without a blast nothing has dealt the damage yet, so the missile flies on.
        return;
    }
    Destroy();
    PutEffectImpact("", other.Position());
}

bool BulletDroneMissile::LeaveBlast() {
    const Ref<Bullet> blast = Spawn("Bullet_EarthBlast", Position());
    if (!blast) return false;
    blast->InitBullet(m_Damage, m_TargetType);
    // No speed, so that the blast stays where the missile struck.
    blast->InitSpeed(0, 0, 0, 0);
    return true;
}

void BulletEarthBlast::Describe(Fields<BulletEarthBlast>& fields) {
    fields.Inherit<Bullet>();
    fields("m_TimeOnCollider", &BulletEarthBlast::m_TimeOnCollider);
    fields("m_TimeOffCollider", &BulletEarthBlast::m_TimeOffCollider);
}

void BulletEarthBlast::WhenEnabled() {
    m_DeltaTime = 0;
    m_Collider->SetEnabled(false);
    m_EnableDestroy = false;
}

void BulletEarthBlast::OnRunning() {
    Bullet::OnRunning();
    m_DeltaTime += Time::Delta();
    // The start counts and the end does not: with the default times the blast can hit from 0.2 up
    // to 0.7 seconds.
    m_Collider->SetEnabled(m_DeltaTime >= m_TimeOnCollider && m_DeltaTime < m_TimeOffCollider);
}

void BulletEarthBlast::WhenTriggerEntered(Collider& other) {
    Bullet::WhenTriggerEntered(other);
    // Cleared after each contact so that one enemy's hit does not shut out the next one in the
    // blast.
    IsExecuted = false;
}

}  // namespace game
