#pragma once

#include "match/bullets/Bullet.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A beam. It starts harmless: its template's animation switches its volume on.
class BulletLaser : public Bullet {
public:
    static void Describe(Fields<BulletLaser>& fields);

    void InitBullet(BigNumber damage, IngameType targetType) override;
    void SetupLine(Vec3 start, Vec3 end);
    void ActiveCollider();
    void DeactiveCollider();

private:
    Ref<engine::LineRenderer> m_LineRenderer;
    Ref<Object> m_ColliderTrans;  ///< Carries a volume one unit long, and is stretched along the beam.
};

}  // namespace game
