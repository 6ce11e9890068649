#pragma once

#include "match/bullets/Bullet.h"

namespace game {

/// A ball of fire that waits, and then drops onto a spot marked on the ground.
class BulletFireBall : public Bullet {
public:
    static void Describe(Fields<BulletFireBall>& fields);

    void Reset() override;

private:
    void WhenEnabled() override;
    void EachFrame() override;

    Ref<Object> m_ProjectileObj;
    Ref<Object> m_GroundAlertObj;
    float m_WaitFallTime = 1.5f;
};

}  // namespace game
