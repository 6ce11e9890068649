/*
 * Fires bullets straight out at angles round a base direction, as fans, turning fans, rings, rings
 * with a hole or a one-sided sweep. Each coroutine calls `OnStartShoot` first and `OnShotDone`
 * last, with `OnBulletAppear` after each bullet. The fans count single shots and pause where
 * `StartsNewVolley` says so. The rings instead read `m_WayNum` as the number of rings and
 * `m_BulletAmount` as the places in each.
 */
#include "match/patterns/SpreadPatterns.h"

#include "core/Utilss.h"
#include "engine/base/Random.h"
#include "match/bullets/Bullet.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {
namespace {

constexpr float kSweepStep = 30;
constexpr float kSweepTime = 0.002f;

}  // namespace

void WayPattern::Describe(Fields<WayPattern>& fields) {
    fields.Inherit<ShootPattern>();
    fields("m_WayNum", &WayPattern::m_WayNum);
}

// The way number is a divisor in `WayOffset` and `StartsNewVolley`, so zero must not get through.
// `SetWayNum` does not check, which leaves that to its callers.
void WayPattern::Validate() const {
    if (m_WayNum < 1) throw engine::ContentError("m_WayNum must be at least 1");
}

float WayPattern::WayOffset(int shot) const {
    // With 5 ways, shot 7 has index 2 in its volley. An odd volley has a shot in the middle, at 0;
    // an even one has none, so its base moves half a step aside to keep the two halves level.
    return Utilss::GetShiftedAngle(shot % m_WayNum, m_WayNum % 2 == 1 ? 0 : -0.5f, 1);
}

Ref<Bullet> WayPattern::FireAt(Vec3 position, Vec3 direction, float angle) {
    const Ref<Bullet> bullet = TakeBullet(position);
    if (bullet) bullet->FireToward(engine::AngleAxis(angle, engine::kUp) * direction);
    return bullet;
}

void SpNWayShot::Describe(Fields<SpNWayShot>& fields) {
    fields.Inherit<WayPattern>();
    fields("m_CenterAngle", &SpNWayShot::m_CenterAngle);
    fields("m_BetweenAngle", &SpNWayShot::m_BetweenAngle);
    fields("m_RoundAngle", &SpNWayShot::m_RoundAngle);
    fields("m_TurnAngle", &SpNWayShot::m_TurnAngle);
    fields("m_BounceWallTime", &SpNWayShot::m_BounceWallTime);
}

Routine SpNWayShot::FireFans() {
    OnStartShoot();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        const Vec3 direction = GetFireDirection();
        const Vec3 position = GetFirePos();
        // The aim above is already taken, so the first shot of a later volley uses the aim from
        // before the pause.
        if (StartsNewVolley(shot)) co_await engine::Seconds(m_FireRate);
        const float stray = engine::Random::Range(-m_RoundAngle, m_RoundAngle);
        const Ref<Bullet> bullet =
            FireAt(position, direction, m_CenterAngle + WayOffset(shot) * m_BetweenAngle + stray);
        if (!bullet) break;
        bullet->SetTurnAngle(m_TurnAngle);
        bullet->SetBounceWallTime(m_BounceWallTime);
        OnBulletAppear();
    }
    OnShotDone();
}

void SPSpiralNwayShot::Describe(Fields<SPSpiralNwayShot>& fields) {
    fields.Inherit<WayPattern>();
    fields("m_StartAngle", &SPSpiralNwayShot::m_StartAngle);
    fields("m_ShiftAngle", &SPSpiralNwayShot::m_ShiftAngle);
    fields("m_BetweenAngle", &SPSpiralNwayShot::m_BetweenAngle);
    fields("m_IsLockOn", &SPSpiralNwayShot::m_IsLockOn);
}

Routine SPSpiralNwayShot::FireSpiral() {
    OnStartShoot();
    // Taken once for the whole spiral, so the fans turn by `m_ShiftAngle` alone, while the fire
    // position is read again for each shot.
    const Vec3 direction = GetFireDirection();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        if (StartsNewVolley(shot)) co_await engine::Seconds(m_FireRate);
        // Whole-number division gives the volley's number: with 5 ways and a shift of 5, shots 0
        // to 4 centre on the start angle and shots 5 to 9 on 5 degrees more.
        const float middle = m_StartAngle + m_ShiftAngle * (shot / m_WayNum);
        if (!FireAt(GetFirePos(), direction, middle + WayOffset(shot) * m_BetweenAngle)) break;
        OnBulletAppear();
    }
    OnShotDone();
}

Vec3 SPSpiralNwayShot::GetFireDirection() const {
    if (!m_IsLockOn) return ShootPattern::GetFireDirection();
    // Measured from the pattern's own place, not from `GetFirePos`, and left at its full length.
    return IngameManager::Instance()->CurrentCharacter()->Position() - Position();
}

void SPCircleShot::Describe(Fields<SPCircleShot>& fields) {
    fields.Inherit<WayPattern>();
    fields("m_IsRandomStartAngle", &SPCircleShot::m_IsRandomStartAngle);
}

float SPCircleShot::DrawStartAngle() const { return m_IsRandomStartAngle ? engine::Random::Range(0.0f, 360.0f) : 0; }

void SPCircleShot::FireRing(Vec3 position, Vec3 direction, float start, float gap) {
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        const float turn = 360.0f / m_BulletAmount * shot;
        // With 36 bullets and a gap of 20, the turns 0, 10 and 20 are left out and 33 bullets fly.
        // The default gap of -1 leaves out none, since even the first turn, 0, is greater.
        if (turn <= gap) continue;
        if (!FireAt(position, direction, start + turn)) return;
        OnBulletAppear();
    }
}

Routine SPCircleShot::FireRings() {
    OnStartShoot();
    for (int ring = 0; ring < m_WayNum; ++ring) {
        FireRing(GetFirePos(), GetFireDirection(), DrawStartAngle());
        // The pause follows the last ring too, so the report comes `m_FireRate` seconds after it.
        co_await engine::Seconds(m_FireRate);
    }
    OnShotDone();
}

void SPHoleCircleShot::Describe(Fields<SPHoleCircleShot>& fields) {
    fields.Inherit<SPCircleShot>();
    fields("m_HoleCenterAngle", &SPHoleCircleShot::m_HoleCenterAngle);
    fields("m_HoleSize", &SPHoleCircleShot::m_HoleSize);
}

Routine SPHoleCircleShot::FireOpenRings() {
    OnStartShoot();
    const Vec3 position = GetFirePos();
    const Vec3 direction = GetFireDirection();
    // `FireRing` opens its gap from the start angle onwards, so the start lies half a hole before
    // the centre: a centre of 90 and a size of 20 give a start of 80 and a hole up to 100.
    float start = Utilss::Get360Angle(m_HoleCenterAngle) - m_HoleSize / 2;
    for (int ring = 0; ring < m_WayNum; ++ring) {
        // Random turns add up from ring to ring; without them this adds 0 and the hole stays in
        // line.
        start += DrawStartAngle();
        FireRing(position, direction, start, m_HoleSize);
        co_await engine::Seconds(m_FireRate);
    }
    OnShotDone();
}

Routine ShootPattern_SmallMelee::FireSweep() {
    OnStartShoot();
    const Vec3 direction = GetFireDirection();
    // Firing is part of the loop's condition, so a missing template ends the sweep. Four bullets
    // leave at 0, 30, 60 and 90 degrees.
    for (int shot = 0; shot < GetBulletAmount() && FireAt(GetFirePos(), direction, kSweepStep * shot); ++shot) {
        OnBulletAppear();
    }
    co_await engine::Seconds(kSweepTime);
    OnShotDone();
}

}  // namespace game
