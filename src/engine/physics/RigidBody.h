#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Volume;

/// Moves its object by velocity, force and gravity, and never turns it. With a solid collider beside it, it is stopped
/// by walls and slides along them. It also hears the contacts of the colliders below it.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    /// Exactly zero at rest, and after its object was deactivated.
    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    /// For the next step. One that only presses down leaves a resting body at rest.
    void AddForce(Vec3 force) { m_Force += force; }
    void AddImpulse(Vec3 impulse) { SetVelocity(m_Velocity + impulse / m_Mass); }
    /// Stops it until something disturbs it.
    void Sleep();
    /// Puts it there, at a standstill.
    void Teleport(Vec3 position);

    float Mass() const { return m_Mass; }
    /// The share of its speed that it loses in a second, roughly.
    void SetDrag(float drag) { m_Drag = drag; }
    bool UsesGravity() const { return m_UsesGravity; }
    void SetUseGravity(bool usesGravity);
    /// A kinematic body is moved by code alone.
    bool IsKinematic() const { return m_IsKinematic; }
    /// 0 on each frozen axis, and 1 on the others.
    Vec3 Freedom() const;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void Validate() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void BeforeStep(float seconds);
    void AfterStep();
    Volume* LooseVolume() const;

    float m_Mass = 1;
    float m_Drag = 0;
    bool m_UsesGravity = false;
    bool m_IsKinematic = false;
    std::string m_FrozenAxes;

    Ref<Collider> m_Solid;
    Vec3 m_Velocity;
    Vec3 m_Force;
    bool m_IsAsleep = false;
    bool m_WasDisturbed = false;
    bool m_IsListed = false;
};

}  // namespace engine
