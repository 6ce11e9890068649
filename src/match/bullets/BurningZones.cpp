/*
 * Turns contact with a shot into lasting harm: BurningZone strikes the hero for as long as they
 * touch. BulletFireBurn flies with a small radius, then stops where it lands and becomes a wider
 * patch with its own lifetime. BulletMiniBoss14 is a zone from the start and switches its collider
 * off shortly before its end.
 */
#include "match/bullets/BurningZones.h"

#include "core/Keys.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"

namespace game {
namespace {

constexpr float kPatchHeight = 0.2f;
constexpr float kZoneTime = 3;
constexpr float kZoneFadeTime = 0.5f;

}  // namespace

void BurningZone::WhenTriggerStayed(Collider& other) {
    if (m_TargetType == IngameType::PLAYER && IsTarget(other)) Strike(other, m_StatConfigs);
}

void BulletFireBurn::Describe(Fields<BulletFireBurn>& fields) {
    fields.Inherit<Bullet>();
    fields("m_ShootObject", &BulletFireBurn::m_ShootObject);
    fields("m_FireBurnEffect", &BulletFireBurn::m_FireBurnEffect);
    fields("m_RadiusShoot", &BulletFireBurn::m_RadiusShoot);
    fields("m_RadiusBurning", &BulletFireBurn::m_RadiusBurning);
    fields("m_BurningTime", &BulletFireBurn::m_BurningTime);
}

void BulletFireBurn::WhenEnabled() {
    m_ShootObject->SetActive(true);
    m_FireBurnEffect->Stop();
    SetRadius(m_RadiusShoot);
}

void BulletFireBurn::WhenTriggerEntered(Collider& other) {
    // Only ground and walls break the bottle; touching the hero is left to the stay handler.
    if (!other.HasTag(Keys::Tags_Ground) && !other.HasTag(Keys::Tags_Undestruction)) return;
    if (m_Rigidbody) {
        // Reset turns gravity on again for the next throw.
        m_Rigidbody->SetUseGravity(false);
        m_Rigidbody->SetVelocity(engine::kZero);
    }
    SetPosition(engine::WithY(Position(), kPatchHeight));
    GetObject().SetLocalRotation(engine::kNoRotation);
    m_ShootObject->SetActive(false);
    SetRadius(m_RadiusBurning);
    m_LifeTime = m_BurningTime;
    m_FireBurnEffect->Play();
    // Leaving the cannon state also empties LandingPoint, so a lobbed bottle's mark disappears.
    m_StateMachine.SetCurrentState(BulletWaitingState);
}

// The template's collider has to be a sphere.
void BulletFireBurn::SetRadius(float radius) { m_Collider.As<engine::SphereCollider>()->SetRadius(radius); }

void BulletFireBurn::Reset() {
    Bullet::Reset();
    if (m_Rigidbody) m_Rigidbody->SetUseGravity(true);
}

void BulletMiniBoss14::WhenEnabled() {
    m_LifeTime = kZoneTime;
    m_Collider->SetEnabled(true);
}

void BulletMiniBoss14::OnRunning() {
    Bullet::OnRunning();
    // Of its three seconds, the zone can hurt for about the first two and a half.
    if (m_LifeTime <= kZoneFadeTime) m_Collider->SetEnabled(false);
}

}  // namespace game
