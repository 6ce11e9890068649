#pragma once

#include "match/bullets/BulletTrail.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// A shot that hurts the hero in every step in which they touch; the hero's own immunity spaces the hits.
class BurningZone : public BulletTrail {
    void WhenTriggerEntered(Collider&) override {}
    void WhenTriggerStayed(Collider& other) override;
};

/// A bottle that leaves a burning patch where it lands.
class BulletFireBurn : public BurningZone {
public:
    static void Describe(Fields<BulletFireBurn>& fields);

    void Reset() override;

private:
    void WhenEnabled() override;
    void WhenTriggerEntered(Collider& other) override;
    void SetRadius(float radius);

    Ref<Object> m_ShootObject;
    Ref<engine::ParticleEmitter> m_FireBurnEffect;
    float m_RadiusShoot = 0.25f;
    float m_RadiusBurning = 1;
    float m_BurningTime = 3;
};

/// A zone that lasts three seconds, and is harmless while it fades.
class BulletMiniBoss14 : public BurningZone {
    void WhenEnabled() override;
    void OnRunning() override;
};

}  // namespace game
