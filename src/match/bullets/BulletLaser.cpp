/*
 * Stretches a drawn line and a collider over the same length, and leaves the collider off until
 * ActiveCollider is called.
 */
#include "match/bullets/BulletLaser.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace game {

void BulletLaser::Describe(Fields<BulletLaser>& fields) {
    fields.Inherit<Bullet>();
    fields("m_LineRenderer", &BulletLaser::m_LineRenderer);
    fields("m_ColliderTrans", &BulletLaser::m_ColliderTrans);
    // The template's animation reaches these two by name, so the strings have to match it.
    fields.Operation("ActiveCollider", &BulletLaser::ActiveCollider);
    fields.Operation("DeactiveCollider", &BulletLaser::DeactiveCollider);
}

void BulletLaser::InitBullet(BigNumber damage, IngameType targetType) {
    Bullet::InitBullet(damage, targetType);
    DeactiveCollider();
    m_EnableDestroy = false;
}

void BulletLaser::SetupLine(Vec3 start, Vec3 end) {
    m_LineRenderer->SetPoints({start, end});
    // Only the length is set, not position or rotation. From (0, 0, 0) to (3, 0, 4) the unit
    // volume is scaled to 5.
    m_ColliderTrans->SetLocalScale({1, 1, engine::Distance(start, end)});
}

void BulletLaser::ActiveCollider() { m_Collider->SetEnabled(true); }

void BulletLaser::DeactiveCollider() { m_Collider->SetEnabled(false); }

}  // namespace game
