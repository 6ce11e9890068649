/*
 * Flies like a plain bullet and, each time `m_ExplodeTime` has passed, launches a ring of new
 * shots from where it is. They have half its damage and twice its speed.
 */
#include "match/bullets/BulletCircleExplode.h"

#include "engine/base/Random.h"

namespace game {

void BulletCircleExplode::Describe(Fields<BulletCircleExplode>& fields) {
    fields.Inherit<Bullet>();
    fields("m_ExplodeAmount", &BulletCircleExplode::m_ExplodeAmount);
    fields("m_ExplodeTime", &BulletCircleExplode::m_ExplodeTime);
    fields("m_BulletExplodeName", &BulletCircleExplode::m_BulletExplodeName);
}

void BulletCircleExplode::EachFrame() {
    Bullet::EachFrame();
    if ((m_CheckingTime += Time::Delta()) < m_ExplodeTime) return;
    m_CheckingTime = 0;
    ShedRing();
}

void BulletCircleExplode::ShedRing() {
    // A random start turns each ring, so the gaps do not line up.
    const float start = engine::Random::Range(0.0f, 360.0f);
    for (int i = 0; i < m_ExplodeAmount; ++i) {
        const Ref<Bullet> shot = Spawn(m_BulletExplodeName, Position());
        if (!shot) return;
        shot->InitBullet(GetDamage() / 2, m_TargetType);
        shot->InitSpeed(m_Speed * 2, m_MaxSpeed * 2, m_MinSpeed, m_Accel);
        // Six shots from a start of 90 leave at 90, 150, 210 and so on, measured from the bullet's
        // own direction. An amount of 0 skips the loop, and with it the division.
        shot->FireToward(engine::AngleAxis(start + i * 360.0f / m_ExplodeAmount, engine::kUp) * m_Direction);
    }
}

}  // namespace game
