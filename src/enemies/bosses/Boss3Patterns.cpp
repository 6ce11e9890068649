/*
 * Runs two attacks: a breath whose particles hurt the player on contact, and a rain of bullets at
 * random spots. The breath limits its hits by time, while the rain is a routine that spaces its
 * bullets.
 */
#include "enemies/bosses/Boss3Patterns.h"

#include "config/StatConfig.h"
#include "core/ITakenDamage.h"
#include "core/Keys.h"
#include "engine/base/Random.h"
#include "match/bullets/Bullet.h"

namespace game {
namespace {

constexpr float kTimeBetweenHits = 0.2f;
constexpr Vec3 kRainFrom{-7, 1, -9};
constexpr Vec3 kRainTo{7, 1, 2};

}  // namespace

void Boss3Sp5::Describe(Fields<Boss3Sp5>& fields) {
    fields.Inherit<ShootPattern>();
    fields("m_PrefireEffect", &Boss3Sp5::m_PrefireEffect);
    fields("m_FireEffect", &Boss3Sp5::m_FireEffect);
}

void Boss3Sp5::StopShot() {
    m_PrefireEffect->Stop();
    m_FireEffect->Stop();
    // Lets the next breath hurt from its first touch.
    m_NextHitTime = 0;
}

void Boss3Sp5::WhenParticleHit(Object& other) {
    if (!other.HasTag(Keys::Tags_Player) || !Time::HasReached(m_NextHitTime)) return;
    // A hit at 10.0 seconds blocks further ones until 10.2, however many particles touch.
    m_NextHitTime = Time::Now() + kTimeBetweenHits;
    if (const auto hero = other.GetComponent<ITakenDamage>()) hero->OnHit(m_Damage, {}, DamageType2::BULLET);
}

Routine Boss3Sp7::OnShooting() {
    OnStartShoot();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        // An empty bullet ends the rain early, yet OnShotDone still runs.
        const Ref<Bullet> bullet = TakeBullet(GetFirePos());
        if (!bullet) break;
        const float x = engine::Random::Range(kRainFrom.x, kRainTo.x);
        bullet->SetPosition({x, kRainFrom.y, engine::Random::Range(kRainFrom.z, kRainTo.z)});
        OnBulletAppear();
        co_await engine::Seconds(m_FireRate);
    }
    OnShotDone();
}

}  // namespace game
