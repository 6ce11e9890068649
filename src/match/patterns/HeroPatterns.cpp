/*
 * Turns one `Shoot` call of a hero's weapon into bullets. Each `Shot` routine takes them through
 * `Launch`, which configures and fires them, and reports them to the listeners, with a sound where
 * `Announce` is used. Patterns differ in how they place, turn and time the bullets. When the pool
 * runs out a routine stops firing early, yet it still reaches `OnShotDone`, so whoever waits for
 * the end of the shot is told.
 */
#include "match/patterns/HeroPatterns.h"

#include "core/SoundManager.h"
#include "engine/physics/Physics.h"
#include "match/bullets/BulletLaser.h"
#include "match/weapons/Weapon.h"

namespace game {
namespace {

/// Seconds between the bullets of a burst, and from a row or a beam to the end of its shot.
constexpr float kBeat = 0.1f;
/// Seconds from a spray to the end of its shot.
constexpr float kInstant = 0.002f;
constexpr float kWidestRow = 2;
constexpr int kMostAbreast = 3;
constexpr float kShellSpeed = 30;
constexpr float kBeamPiercing = 80;

// Turns about the up axis, so a level direction stays level.
Vec3 Turned(Vec3 direction, float degrees) { return engine::AngleAxis(degrees, engine::kUp) * direction; }

}  // namespace

Ref<Bullet> HeroPattern::Launch(Vec3 position, Vec3 direction) {
    const Ref<Bullet> bullet = TakeBullet(position);
    if (bullet) bullet->FireToward(direction);
    return bullet;
}

void HeroPattern::Announce() {
    OnBulletAppear();
    SoundManager::Instance()->Shoot(m_Sound);
}

void RowPattern::Describe(Fields<RowPattern>& fields) {
    fields.Inherit<ShootPattern>();
    fields("m_BulletDistance", &RowPattern::m_BulletDistance);
}

// Ten bullets 0.25 apart would take 2.5, more than 2, so the spacing becomes 0.2. Later, smaller
// rows keep that 0.2, as the field itself is changed.
void RowPattern::FitRow(int count) {
    if (m_BulletDistance * count > kWidestRow) m_BulletDistance = kWidestRow / count;
}

Ref<Bullet> RowPattern::LaunchAbreast(int index, int count) {
    return Launch(GetFirePos() + engine::kRight * RowOffset(index, count), GetFireDirection());
}

void SPStraightShoot::ActiveDoubleShot(float value) {
    ++m_Level;
    Log::Info("Add {}", value);
    m_DamagePercent += value;
}

int SPStraightShoot::GetBulletAmount() const { return m_Level < kMostAbreast ? m_Level + 1 : 1; }

Routine SPStraightShoot::Shot() {
    const int count = m_BulletAmount = GetBulletAmount();
    FitRow(count);
    const Vec3 direction = GetFireDirection();
    // The row lies square to the aim, whichever way the hero faces. Three bullets 0.25 apart start
    // at -0.25, 0 and 0.25 along this side.
    const Vec3 side = engine::Normalized(Turned(direction, 90));
    const Vec3 middle = GetFirePos();
    for (int i = 0; i < count; ++i) {
        const Ref<Bullet> bullet = Launch(middle + side * RowOffset(i, count), direction);
        if (!bullet) break;
        // `Launch` has already given the bullet its full damage, so the division must follow it.
        // In a row of three each bullet carries a third.
        bullet->SetDamage(bullet->GetDamage() / count);
        Announce();
    }
    co_await engine::Seconds(kBeat);
    OnShotDone();
}

Routine SPDoubleShoot::Shot() {
    constexpr int count = 2;
    OnStartShoot();
    FitRow(count);
    for (int i = 0; i < count; ++i) {
        if (!LaunchAbreast(i, count)) break;
        Announce();
    }
    co_await engine::Seconds(kBeat);
    OnShotDone();
}

Routine SPWeaponRifle::Shot() {
    OnStartShoot();
    const int count = GetBulletAmount();
    FitRow(count);
    for (int i = 0; i < count; ++i) {
        if (!LaunchAbreast(i, count)) break;
        Announce();
        // The wait sits inside the loop, which makes this a burst; position and direction are read
        // afresh for each bullet.
        co_await engine::Seconds(kBeat);
    }
    OnShotDone();
}

Routine SPWeaponCannon::Shot() {
    OnStartShoot();
    // The target is tested again in every round, since it may be gone after the wait. Losing it
    // ends the burst early.
    for (int left = GetBulletAmount(); left > 0 && m_Weapon && m_Weapon->m_FireTarget; --left) {
        const Vec3 muzzle = GetFirePos();
        const Vec3 aim = engine::Normalized(engine::Flat(m_Weapon->m_FireTarget->Position() - muzzle));
        const Ref<Bullet> bullet = Launch(muzzle, aim);
        if (!bullet) break;
        // Must come after `Launch`, whose configuration sets the speeds of the weapon.
        bullet->InitSpeed(kShellSpeed, kShellSpeed, kShellSpeed, kShellSpeed);
        bullet->SetFirePos(muzzle);
        Announce();
        co_await engine::Seconds(kBeat);
    }
    OnShotDone();
}

Routine FanPattern::Shot() {
    OnStartShoot();
    const int count = GetBulletAmount();
    const Vec3 direction = GetFireDirection();
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the aim: with a step of 10 degrees, four bullets leave at -15, -5, 5
        // and 15, and three at -10, 0 and 10.
        if (!Launch(GetFirePos(), Turned(direction, m_Step * (i + (1 - count) * 0.5f)))) break;
        i == 0 ? Announce() : OnBulletAppear();
    }
    co_await engine::Seconds(kInstant);
    OnShotDone();
}

Routine SPWeapon_Uzi::Shot() {
    OnStartShoot();
    const Vec3 direction = GetFireDirection();
    // `Launch` is part of the condition, so an empty pool ends the loop before `Announce` reports
    // a bullet that does not exist.
    for (int left = GetBulletAmount(); left > 0 && Launch(GetFirePos(), direction); --left) Announce();
    co_await engine::Seconds(kInstant);
    OnShotDone();
}

void SPLaserShoot::Describe(Fields<SPLaserShoot>& fields) {
    fields.Inherit<ShootPattern>();
    fields("m_LaserLength", &SPLaserShoot::m_LaserLength);
    fields("m_LayerMask", &SPLaserShoot::m_LayerMask);
}

Routine SPLaserShoot::Shot() {
    OnStartShoot();
    if (FireBeam()) co_await engine::Seconds(kBeat);
    OnShotDone();
}

bool SPLaserShoot::FireBeam() {
    const Vec3 direction = GetFireDirection();
    // The beam is measured from `m_FirePos` itself, which must be set, while the bullet is taken
    // at `GetFirePos`, which prefers the weapon's own fire point.
    const Vec3 start = m_FirePos->Position();
    const Vec3 end = BeamEnd(start, direction);
    const auto beam = TakeBullet("Bullet_Laser", GetFirePos()).As<BulletLaser>();
    if (!beam) return false;
    beam->FireToward(direction);
    beam->SetupLine(start, end);
    // Replaces the piercing that `TakeBullet` copied from the weapon's bullet info.
    beam->SetPiercing(kBeamPiercing);
    Announce();
    return true;
}

Vec3 SPLaserShoot::BeamEnd(Vec3 start, Vec3 direction) const {
    engine::LayerMask walls = 0;
    for (const std::string& layer : m_LayerMask) walls |= engine::Layers::Mask({layer});
    const auto hit = engine::Physics::Raycast({start, direction}, m_LaserLength, walls);
    return hit ? hit->point : start + direction * m_LaserLength;
}

}  // namespace game
