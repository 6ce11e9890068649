/*
 * Moves a body in two halves around the simulation step. BeforeStep turns force, gravity and drag
 * into a velocity and gives it to the loose volume, or moves the object directly if there is none.
 * AfterStep reads back the velocity that contacts left and lets the collider follow its volume.
 * Changes made in between only set a flag, which wakes the body at the next step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kStandstill = 1e-3f;

}  // namespace

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields("mass", &RigidBody::m_Mass);
    fields("drag", &RigidBody::m_Drag);
    fields("gravity", &RigidBody::m_UsesGravity);
    fields("kinematic", &RigidBody::m_IsKinematic);
    fields("freeze", &RigidBody::m_FrozenAxes);
}

void RigidBody::Validate() const {
    // Forces and impulses are divided by the mass.
    if (m_Mass <= 0) throw ContentError("its mass must be above 0");
}

void RigidBody::WhenEnabled() { Use<PhysicsWorld>().Add(*this); }

void RigidBody::WhenDisabled() {
    m_Velocity = m_Force = kZero;
    m_IsAsleep = false;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    m_Velocity = velocity;
    if (velocity != kZero) m_WasDisturbed = true;
}

void RigidBody::Sleep() {
    m_Velocity = m_Force = kZero;
    m_IsAsleep = true;
    // Drops an earlier disturbance, which would otherwise wake the body at the next step.
    m_WasDisturbed = false;
    // A volume that is made or moved later would start awake.
    Use<PhysicsWorld>().SyncColliders();
    if (Volume* volume = LooseVolume()) volume->SetAsleep(true);
}

void RigidBody::Teleport(Vec3 position) {
    SetPosition(position);
    m_Velocity = kZero;
    m_WasDisturbed = true;
}

void RigidBody::SetUseGravity(bool usesGravity) {
    if (std::exchange(m_UsesGravity, usesGravity) != usesGravity) m_WasDisturbed = true;
}

Vec3 RigidBody::Freedom() const {
    // Axes are listed as letters, so "xz" yields (0, 1, 0).
    const auto isFree = [this](char axis) { return m_FrozenAxes.find(axis) == std::string::npos; };
    return {isFree('x'), isFree('y'), isFree('z')};
}

Volume* RigidBody::LooseVolume() const {
    Volume* volume = m_Solid ? m_Solid->m_Volume.get() : nullptr;
    return volume && volume->IsLoose() ? volume : nullptr;
}

void RigidBody::BeforeStep(float seconds) {
    // Taken before the kinematic check, so forces don't pile up on a body that ignores them.
    const Vec3 force = std::exchange(m_Force, kZero);
    if (m_IsKinematic) return;
    Volume* volume = LooseVolume();
    // The flag is tested first so that it is cleared even when the force alone would wake the
    // body.
    if (std::exchange(m_WasDisturbed, false) || Flat(force) != kZero || force.y > 0) {
        m_IsAsleep = false;
        if (volume) volume->SetAsleep(false);
    }
    if (volume ? volume->IsAsleep() : m_IsAsleep) return;

    m_Velocity += (force / m_Mass + (m_UsesGravity ? Physics::kGravity : kZero)) * seconds;
    // A drag of 2 over 0.02 seconds keeps 0.96 of the velocity; the clamp stops a large drag from
    // reversing it.
    if (m_Velocity != kZero) m_Velocity *= Freedom() * Clamp01(1 - m_Drag * seconds);
    if (volume) {
        volume->SetVelocity(m_Velocity);
    } else if (SqrLength(m_Velocity) < kStandstill * kStandstill) {
        m_Velocity = kZero;
    } else {
        SetPosition(Position() + m_Velocity * seconds);
    }
}

void RigidBody::AfterStep() {
    const Volume* volume = LooseVolume();
    if (!volume) return;
    const bool wasAsleep = std::exchange(m_IsAsleep, volume->IsAsleep());
    // On the step in which the body falls asleep this doesn't return yet, so the final position
    // and velocity are still taken over.
    if (wasAsleep && m_IsAsleep) return;
    m_Velocity = volume->Velocity();
    m_Solid->FollowVolume();
}

}  // namespace engine
