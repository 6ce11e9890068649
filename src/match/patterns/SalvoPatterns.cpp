/*
 * Fires salvos: `FireSalvo` takes each bullet from the pool, already configured, and leaves it to
 * the subclass's `Launch` to choose the kind of flight. An empty pool cuts the salvo short, but
 * its end is still reported.
 */
#include "match/patterns/SalvoPatterns.h"

#include "match/bullets/Bullet.h"

namespace game {
namespace {

constexpr float kRocketSplash = 25;  ///< Percent.

}  // namespace

Routine SalvoPattern::FireSalvo() {
    OnStartShoot();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        const Ref<Bullet> bullet = TakeBullet(GetFirePos());
        if (!bullet) break;
        Launch(*bullet);
        OnBulletAppear();
        // Waits after the last bullet too: three shots 0.2 seconds apart leave at 0, 0.2 and 0.4,
        // and the salvo ends at 0.6.
        co_await engine::Seconds(m_FireRate);
    }
    OnShotDone();
}

void SpLinearShot::Launch(Bullet& bullet) { bullet.FireToward(GetFireDirection()); }

void SpCannonShot::Describe(Fields<SpCannonShot>& fields) {
    fields.Inherit<ShootPattern>();
    fields("angle", &SpCannonShot::angle);
}

void SpCannonShot::Validate() const { Bullet::CheckLobAngle(angle); }

void SpCannonShot::Launch(Bullet& bullet) { bullet.FireCannonSetup(GetFireDirection(), angle, false); }

void SpCharsingShot::Describe(Fields<SpCharsingShot>& fields) {
    fields.Inherit<ShootPattern>();
    fields("m_TimeCharseStart", &SpCharsingShot::m_TimeCharseStart);
    fields("m_TimeCharseEnd", &SpCharsingShot::m_TimeCharseEnd);
}

void SpCharsingShot::Launch(Bullet& bullet) {
    bullet.OnSetupFireCharse(GetFireDirection(), m_TimeCharseStart, m_TimeCharseEnd);
}

void SPChasingRocket::Launch(Bullet& bullet) {
    // Set on top of the configuration from `TakeBullet`, just before the launch.
    bullet.SetExplosive(kRocketSplash);
    bullet.FireChasingRocket(nullptr);
}

}  // namespace game
