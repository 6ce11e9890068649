/*
 * Places the bullets of several boss patterns, either one at a time in a routine or all within one
 * call. Each pattern opens with OnStartShoot, takes its bullets, reports them with OnBulletAppear
 * and closes with OnShotDone, which is reached even when TakeBullet comes back empty and ends the
 * loop early. Hover prepares the shots that wait before they move.
 */
#include "enemies/minibosses/MiniBossPatterns.h"

#include "core/Utilss.h"
#include "engine/base/Random.h"
#include "match/bullets/Bullet13.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {
namespace {

constexpr int kLeastRingRadius = 4;
constexpr int kMostRingRadius = 14;
constexpr float kRingMinDistance = 3;
constexpr float kShortestHover = 0.5f;
constexpr float kLongestHover = 2;
constexpr int kArenaSide = 9;
constexpr int kArenaBottom = -10;
constexpr int kScatterX = 4;
constexpr int kScatterZ = 2;
constexpr int kSpokes = 6;

Vec3 HeroPosition() { return IngameManager::Instance()->CurrentCharacter()->Position(); }

// Needs a bullet that is not null and is a Bullet13. The member pointer picks which direction
// setter runs, and the random idle time, from 0.5 to 2, keeps the shots from all setting off
// together.
void Hover(Ref<Bullet> bullet, void (Bullet13::*setDirection)()) {
    Bullet13& shot = *bullet.As<Bullet13>();
    shot.FireToward(HeroPosition() - shot.Position());
    (shot.*setDirection)();
    shot.SetIdleTime(engine::Random::Range(kShortestHover, kLongestHover));
}

}  // namespace

Routine MiniBoss7Sp2::OnShooting() {
    OnStartShoot();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        const auto radius = static_cast<float>(engine::Random::Range(kLeastRingRadius, kMostRingRadius + 1));
        const Vec3 point = Utilss::AIRandomNavmeshLocation(Position(), radius, kRingMinDistance);
        // Only the point's x and z are used; the height is the pattern's own.
        const Ref<Bullet> bullet = TakeBullet(engine::WithY(point, Position().y));
        if (!bullet) break;
        Hover(bullet, &Bullet13::SetDirectionPlayer);
        co_await engine::Seconds(m_FireRate);
        OnBulletAppear();
    }
    OnShotDone();
}

void MiniBoss7Sp3::Shoot() {
    constexpr std::array kSweeps{&Bullet13::SetDirectionUp, &Bullet13::SetDirectionRight, &Bullet13::SetDirectionLeft};
    OnStartShoot();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        const size_t edge = shot % kSweeps.size();
        const int along = engine::Random::Range(-kArenaSide, kArenaSide);
        // Shot 4 gives edge 1: it starts on the side at x = -9, at a random z, and gets
        // SetDirectionRight.
        const Vec2 places[] = {{along, kArenaBottom}, {-kArenaSide, along}, {kArenaSide, along}};
        const Ref<Bullet> bullet = TakeBullet(Utilss::ToXZ(places[edge], Position().y));
        if (!bullet) break;
        Hover(bullet, kSweeps[edge]);
        OnBulletAppear();
    }
    OnShotDone();
}

Vec3 MiniBoss8Sp3::GetTargetPlayer() const { return engine::WithY(HeroPosition(), Position().y); }

Routine MiniBoss8Sp3::OnShooting() {
    OnStartShoot();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        const int x = engine::Random::Range(-kScatterX, kScatterX);
        const int z = engine::Random::Range(-kScatterZ, kScatterZ);
        // Beside a hero at the wall, none lands in it.
        if (!TakeBullet(Utilss::ClaimPositionByBorder(GetTargetPlayer() + Vec3(x, 0, z)))) break;
        OnBulletAppear();
        co_await engine::Seconds(m_FireRate);
    }
    OnShotDone();
}

void MiniBoss14Sp1::Shoot() {
    OnStartShoot();
    // Replaces whatever amount was set, so that it agrees with the spokes.
    m_BulletAmount = kSpokes;
    const float start = Utilss::AngleBetweenVectors({Forward().x, Forward().y}, {0, 1});
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const Ref<Bullet> bullet = TakeBullet(GetFirePos());
        if (!bullet) break;
        // The spokes stand 60 degrees apart: start, start + 60, and so on up to start + 300.
        bullet->SetRotation(engine::Euler(0, start + 360.0f / kSpokes * spoke, 0));
        OnBulletAppear();
    }
    OnShotDone();
}

}  // namespace game
