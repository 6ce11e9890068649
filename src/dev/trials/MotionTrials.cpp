/*
 * Holds six small, independent experiments in turning, pushing and placing objects. They share
 * only the constants and the text helper below. Those that correct an animated pose do it in
 * AfterFrame(), and input is read in EachFrame().
 */
#include "dev/trials/MotionTrials.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Animator.h"
#include "engine/scene/World.h"

namespace game {
namespace {

constexpr Vec3 kDrift{1, 0, 1};
constexpr Vec3 kKnockback{-10, 0, -10};
constexpr std::string_view kReachingJoint = "ArmR";

std::string Written(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

}  // namespace

void TestAnimation::Describe(Fields<TestAnimation>& fields) {
    fields("m_Forearm", &TestAnimation::m_Forearm);
    fields("m_Target", &TestAnimation::m_Target);
    fields("m_Offset", &TestAnimation::m_Offset);
}

void TestAnimation::AfterFrame() {
    // LookAt() sets the whole rotation, so the offset has to be added after it. Swapped, the
    // offset would be lost.
    m_Forearm->LookAt(m_Target->Position());
    m_Forearm->Rotate(m_Offset);
}

void ControlAnimation::Describe(Fields<ControlAnimation>& fields) {
    fields("m_Animator", &ControlAnimation::m_Animator);
    fields("m_Trigger", &ControlAnimation::m_Trigger);
}

void ControlAnimation::EachFrame() {
    if (engine::Use<engine::Input>().WasPressed(engine::Key::Space)) m_Animator->SetTrigger(m_Trigger);
}

void KnockbackTest::Describe(Fields<KnockbackTest>& fields) { fields("m_Rigidbody", &KnockbackTest::m_Rigidbody); }

void KnockbackTest::WhenCreated() { m_Rigidbody->SetVelocity(kDrift); }

void KnockbackTest::EachFrame() {
    m_Rigidbody->SetVelocity(kDrift);
    // The impulse follows SetVelocity(), which would otherwise overwrite it in the same frame.
    if (engine::Use<engine::Input>().WasPointerPressed()) m_Rigidbody->AddImpulse(kKnockback);
}

void AimingTest::Describe(Fields<AimingTest>& fields) { fields("m_Animator", &AimingTest::m_Animator); }

void AimingTest::EachFrame() {
    const auto& input = engine::Use<engine::Input>();
    if (!input.WasPointerPressed()) return;
    const auto hit = engine::Physics::Raycast(engine::Camera::Main()->ScreenRay(input.PointerPosition()));
    // A click that hits nothing keeps the earlier goal.
    if (!hit) return;
    Log::Info("{}", hit->collider->GetObject().Name());
    SetAim(hit->point);
}

void AimingTest::AfterFrame() {
    // Turned anew in every frame, since the animation may pose the joint again. Until the first
    // hit there is no goal and the joint is left alone.
    if (m_Goal) m_Animator->GetObject().Descendant(kReachingJoint)->LookAt(*m_Goal);
}

void AxisTest::Describe(Fields<AxisTest>& fields) { fields("m_Transform", &AxisTest::m_Transform); }

void AxisTest::EachFrame() { Log::Info("Axis forward {}", Written(m_Transform->Forward())); }

void TestShooting::Describe(Fields<TestShooting>& fields) {
    fields("m_BulletPrefab", &TestShooting::m_BulletPrefab);
    fields("m_BulletAmount", &TestShooting::m_BulletAmount);
    fields("m_BulletDistance", &TestShooting::m_BulletDistance);
}

void TestShooting::WhenStarted() {
    Log::Info("Direct {}", Written(Forward()));
    // A quarter turn about the up axis makes the facing point sideways, and its length becomes the
    // gap between bullets.
    const Vec3 step = engine::AngleAxis(90, engine::kUp) * Forward() * m_BulletDistance;
    // Centres the row on this object. Three bullets have middle 1 and stand at -0.25, 0 and 0.25
    // for a distance of 0.25; four have middle 1.5, which is why the division is not a
    // whole-number one.
    const float middle = (m_BulletAmount - 1) / 2.0f;
    for (int i = 0; i < m_BulletAmount; ++i) {
        engine::Instantiate(m_BulletPrefab, Position() + step * (i - middle), Rotation())
            ->SetName(fmt::format("CB_{}", i));
    }
}

}  // namespace game
