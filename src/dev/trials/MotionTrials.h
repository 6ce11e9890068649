#pragma once

#include <optional>
#include <string>

#include "core/Engine.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace game {

/// Keeps a forearm pointed at a target, on top of whatever the animation does.
class TestAnimation : public Component {
public:
    static void Describe(Fields<TestAnimation>& fields);

private:
    void AfterFrame() override;

    Ref<Object> m_Forearm, m_Target;
    Vec3 m_Offset;  ///< Euler angles.
};

/// Fires an animator's trigger on the space key.
class ControlAnimation : public Component {
public:
    static void Describe(Fields<ControlAnimation>& fields);

private:
    void EachFrame() override;

    Ref<engine::Animator> m_Animator;
    std::string m_Trigger;
};

/// A body that drifts steadily, and that a click knocks back.
class KnockbackTest : public Component {
public:
    static void Describe(Fields<KnockbackTest>& fields);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<engine::RigidBody> m_Rigidbody;
};

/// Makes a model reach for whatever is clicked, by turning its joint "ArmR".
class AimingTest : public Component {
public:
    static void Describe(Fields<AimingTest>& fields);

    void SetAim(Vec3 point) { m_Goal = point; }

private:
    void EachFrame() override;
    void AfterFrame() override;

    Ref<engine::Animator> m_Animator;
    std::optional<Vec3> m_Goal;
};

/// Logs which way an object faces, in every frame.
class AxisTest : public Component {
public:
    static void Describe(Fields<AxisTest>& fields);

private:
    void EachFrame() override;

    Ref<Object> m_Transform;
};

/// Lays out a row of bullets across its facing.
class TestShooting : public Component {
public:
    static void Describe(Fields<TestShooting>& fields);

private:
    void WhenStarted() override;

    Template m_BulletPrefab;
    int m_BulletAmount = 3;
    float m_BulletDistance = 0.25f;  ///< World units between neighbours.
};

}  // namespace game
