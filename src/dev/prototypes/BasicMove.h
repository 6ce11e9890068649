#pragma once

#include "core/Engine.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace game {

/// The prototype hero: he is pushed along `dir`, and fires fans of five while inside a volume tagged "Target".
class BasicMove : public Component {
public:
    static void Describe(Fields<BasicMove>& fields);

private:
    void WhenStarted() override { timer = 1; }
    void EachFrame() override;
    void AfterFrame() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

    void Fire();
    void SetAiming(bool isAiming);

    Ref<Object> Model, Target, FirePoint;
    Ref<engine::Animator> Myanim;
    Ref<engine::RigidBody> RB;
    float Speed = 0;  ///< A force.
    float rotationSpeed = 0;
    float AimSpeed = 1;  ///< Divides `Speed` while he aims.
    float RoF = 0;       ///< Seconds between fans.
    float timer = 0;
    Vec3 vel, dir;
    bool Aiming = false;
    Template m_Projectile, m_MuzzleFlash;
    Vec3 WeaponSpread;  ///< Degrees between neighbouring shots.
};

}  // namespace game
