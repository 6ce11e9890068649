#pragma once

#include "match/bullets/Bullet.h"

namespace game {

/// A whirlwind that drifts slowly along its way and swings ever wider across it.
class BulletTornado : public Bullet {
public:
    static void Describe(Fields<BulletTornado>& fields);

    void Reset() override;

private:
    void OnStartFireToward() override;
    void OnFiringToward() override;
    void WhenTriggerEntered(Collider& other) override;

    float frequency = 20;  ///< Radians per second.
    float speed = 0.5f;
    float magnitude = 0;
    Vec3 pos;  ///< The middle of its swing.
};

}  // namespace game
