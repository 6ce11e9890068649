/*
 * Lobs shells one by one from a coroutine, taking the hero's place as the mark for each and
 * shifting it along x by the shell's place in its volley.
 */
#include "match/patterns/SpCannonRandomShot.h"

#include "engine/base/Random.h"
#include "match/bullets/Bullet.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {

void SpCannonRandomShot::Describe(Fields<SpCannonRandomShot>& fields) {
    fields.Inherit<WayPattern>();
    fields("angle", &SpCannonRandomShot::angle);
    fields("m_BetweenX", &SpCannonRandomShot::m_BetweenX);
    fields("m_RoundX", &SpCannonRandomShot::m_RoundX);
    fields("m_RoundZ", &SpCannonRandomShot::m_RoundZ);
}

void SpCannonRandomShot::Validate() const {
    WayPattern::Validate();
    Bullet::CheckLobAngle(angle);
}

Routine SpCannonRandomShot::FireRows() {
    OnStartShoot();
    for (int shot = 0; shot < m_BulletAmount; ++shot) {
        // Both places are read before the wait, so the first shell of a later volley goes by where
        // things stood `m_FireRate` seconds earlier; the others of that volley read them afresh.
        const Vec3 position = GetFirePos();
        Vec3 target = IngameManager::Instance()->CurrentCharacter()->Position();
        if (StartsNewVolley(shot)) co_await engine::Seconds(m_FireRate);
        target.x += WayOffset(shot) * m_BetweenX + engine::Random::Range(-m_RoundX, m_RoundX);
        target.z += engine::Random::Range(-m_RoundZ, m_RoundZ);
        const Ref<Bullet> bullet = TakeBullet(position);
        // Without a template the loop ends, but `OnShotDone` below still reports to the host.
        if (!bullet) break;
        bullet->FireCannonSetup(target, angle, false);
        OnBulletAppear();
    }
    OnShotDone();
}

}  // namespace game
