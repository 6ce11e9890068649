/*
 * Holds a launched shot in place while `m_IdleTime` runs down, then turns it once and leaves the
 * flight to `Bullet::OnFiringToward`.
 */
#include "match/bullets/Bullet13.h"

#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {

void Bullet13::FireToward(Vec3 direction) {
    Bullet::FireToward(direction);
    // Clears what a reused shot may have left, so `SetIdleTime` has to follow the launch.
    m_IdleTime = 0;
}

void Bullet13::OnFiringToward() {
    if (m_IdleTime <= 0) return Bullet::OnFiringToward();
    if ((m_IdleTime -= Time::Delta()) > 0) return;
    const Vec3 toHero = engine::Flat(IngameManager::Instance()->CurrentCharacter()->Position() - Position());
    // A preset direction wins; without one the hero's position at this moment decides.
    m_Direction = m_DirectionMove.value_or(toHero);
    GetObject().SetForward(m_Direction);
}

}  // namespace game
