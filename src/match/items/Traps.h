#pragma once

#include <optional>

#include "core/IngameObject.h"

namespace engine {
class Animator;
}

namespace game {

/// Something in a room that the hero sets off.
class Trap : public IngameObject {
public:
    static void Describe(Fields<Trap>& fields);

protected:
    int m_Damage = 0;
    bool IsReady = true;
};

/// A barrel that blows up a while after the hero comes near, hurting everyone around it.
class TrapBoom : public Trap {
public:
    static void Describe(Fields<TrapBoom>& fields);

    void ExplodeBarrel() { StartRoutine(TimedExplosion()); }

private:
    void WhenEnabled() override { IsReady = true; }
    void WhenTriggerEntered(Collider& other) override;
    Routine TimedExplosion();
    void OnDamage();

    Ref<Object> m_TrapBarrel;
    Ref<Object> m_Radius;  ///< Marks the reach of the blast.
    Ref<Object> m_Effect;
    float m_DamageRadius = 0;
    Color m_ShaderRed = Color::FromBytes(255, 60, 50);
    Color m_ShaderDefault = engine::kClear;
};

/// Spikes that hurt the hero when he steps on them, at most once a second.
class TrapSpike : public Component {
public:
    static void Describe(Fields<TrapSpike>& fields);

    /// From now on it hurts by that, the blow of whoever set it down, in place of its own damage.
    void SetDamage(BigNumber damage) { m_BlowDamage = damage; }

protected:
    void WhenEnabled() override;
    void EachFrame() override;

private:
    void WhenTriggerEntered(Collider& other) override;

    int m_Damage = 0;
    std::optional<BigNumber> m_BlowDamage;
    bool m_IsTakeDamage = false;
    float m_CheckingTime = 0;  ///< Seconds since the last hit.
};

/// A blade that slides to and fro along its track, and hurts as spikes do.
class TrapSaw : public TrapSpike {
public:
    static void Describe(Fields<TrapSaw>& fields);

private:
    void WhenEnabled() override;
    void EachFrame() override;

    Ref<engine::Animator> m_Animator;
    Ref<Object> m_LeftTrans;
    Ref<Object> m_RightTrans;
    bool m_MoveLeft = true;
};

/// Spikes that spring up under the hero, for show.
class SpikeTrap : public Component {
    void WhenStarted() override;
    void WhenTriggerEntered(Collider& other) override;

    Ref<engine::Animator> My_Anim;
};

/// Knows whether the hero is inside it.
class TriggerVolume : public Component {
public:
    bool Triggered = false;

private:
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;
};

/// A barrier of light.
class LaserGate : public Component {
public:
    static void Describe(Fields<LaserGate>& fields);

    void Open();

private:
    Ref<Collider> m_Collider;
    Ref<engine::Animator> m_LaserAnimator;
};

/// One of a pair of pads that send the hero to each other.
class Teleporter : public Component {
public:
    static void Describe(Fields<Teleporter>& fields);

    static void Transport(Object& traveller, const Object& destination);

private:
    void WhenTriggerEntered(Collider& other) override;

    Ref<Object> m_OtherGate;
};

/// A pad that offers a choice of drones the first time that the hero steps on it.
class DroneStation : public Component {
public:
    static void Describe(Fields<DroneStation>& fields);

private:
    void WhenTriggerEntered(Collider& other) override;

    Ref<Object> m_Display;  ///< Shown until the offer is made.
    bool m_IsUsed = false;
};

}  // namespace game
