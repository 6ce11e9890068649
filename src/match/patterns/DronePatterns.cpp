/*
 * Fires a drone's single bullet: `Shoot` starts `FireOne`, which takes the bullet, lets the
 * subclass adjust it through `Prepare` and sends it off. Subclasses choose the template, the speed
 * and, for the sniper, the target.
 */
#include "match/patterns/DronePatterns.h"

#include "match/bullets/BulletDroneChain.h"
#include "match/weapons/Weapon.h"

namespace game {
namespace {

constexpr float kElementSpeed = 20;
constexpr float kSniperSpeed = 30;

}  // namespace

Routine DronePattern::FireOne() {
    OnStartShoot();
    // `CanFire` comes first because the sniper's `GetFireDirection` uses the target without a
    // check. With no target or no bullet the wait is skipped, but `OnShotDone` still reports the
    // end.
    if (const Ref<Bullet> bullet = CanFire() ? TakeBullet(m_Bullet, GetFirePos()) : nullptr) {
        if (m_Speed) bullet->InitSpeed(*m_Speed, *m_Speed, *m_Speed, *m_Speed);
        Prepare(*bullet);
        bullet->FireToward(GetFireDirection());
        OnBulletAppear();
        co_await engine::Seconds(m_FireRate);
    }
    OnShotDone();
}

void SPDroneAOE::Shoot() {
    Log::Info("sHOOT");
    DronePattern::Shoot();
}

SPDroneChain::SPDroneChain() : DronePattern(BulletDroneChain::kTemplate, 0.0f) {}

void SPDroneChain::Shoot() {
    Log::Info("sHOOT");
    DronePattern::Shoot();
}

void SPDroneChain::Prepare(Bullet& bullet) {
    // Raised before use, so the first chain gets id 1.
    bullet.GetComponent<BulletDroneChain>()->JoinChain(++m_IncreaseNumber, &GetObject());
}

SPDroneFire::SPDroneFire() : DronePattern("Bullet_DroneFire", kElementSpeed) {}

SPDroneIce::SPDroneIce() : DronePattern("Bullet_DroneIce", kElementSpeed) {}

SPDroneSniper::SPDroneSniper() : DronePattern("Bullet_Sniper", kSniperSpeed) {}

bool SPDroneSniper::CanFire() const { return m_Weapon && m_Weapon->m_FireTarget; }

Vec3 SPDroneSniper::GetFireDirection() const {
    return engine::Normalized(engine::Flat(m_Weapon->m_FireTarget->Position() - GetFirePos()));
}

void SPDroneSniper::Prepare(Bullet& bullet) { bullet.SetFirePos(GetFirePos()); }

}  // namespace game
