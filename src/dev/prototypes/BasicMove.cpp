/*
 * Moves a body by force and switches it between two states, free and aiming, as it enters and
 * leaves a tagged trigger. While free, AfterFrame() turns the model towards `dir`; while aiming,
 * EachFrame() turns it towards Target and fires. The trigger methods set Target and Speed, and
 * SetAiming() keeps the flag and the animator in step.
 */
#include "dev/prototypes/BasicMove.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Animator.h"

namespace game {
namespace {

constexpr std::string_view kTargetTag = "Target";
constexpr float kFreeSpeed = 60;
// Multiples of WeaponSpread, one for each shot. With a spread of 10 degrees the fan is 0, 10, 20,
// -10 and -20.
constexpr float kSpreadSteps[] = {0, 1, 2, -1, -2};

}  // namespace

void BasicMove::Describe(Fields<BasicMove>& fields) {
    fields("Model", &BasicMove::Model);
    fields("FirePoint", &BasicMove::FirePoint);
    fields("Myanim", &BasicMove::Myanim);
    fields("RB", &BasicMove::RB);
    fields("Speed", &BasicMove::Speed);
    fields("rotationSpeed", &BasicMove::rotationSpeed);
    fields("AimSpeed", &BasicMove::AimSpeed);
    fields("RoF", &BasicMove::RoF);
    fields("dir", &BasicMove::dir);
    fields("m_Projectile", &BasicMove::m_Projectile);
    fields("m_MuzzleFlash", &BasicMove::m_MuzzleFlash);
    fields("WeaponSpread", &BasicMove::WeaponSpread);
}

void BasicMove::EachFrame() {
    if (Aiming) {
        // Takes the model's own height for the target, so that he turns without tilting up or
        // down.
        Model->LookAt(engine::WithY(Target->Position(), Model->Position().y));
        Fire();
    }
    RB->AddForce(dir * Speed);
    vel = RB->Velocity();
}

void BasicMove::AfterFrame() {
    // A zero `dir` gives LookRotation() no direction to face, so he keeps his last facing.
    if (Aiming || dir == engine::kZero) return;
    Model->SetRotation(engine::Slerp(Model->Rotation(), engine::LookRotation(dir), Time::Delta() * rotationSpeed));
}

void BasicMove::Fire() {
    // The timer runs only while he aims. It starts at 1, so with a RoF below 1 the first fan
    // leaves in the first aiming frame.
    timer += Time::Delta();
    if (timer <= RoF) return;
    timer = 0;
    engine::Instantiate(m_MuzzleFlash, FirePoint->Position(), Model->Rotation());
    for (const float step : kSpreadSteps) {
        engine::Instantiate(m_Projectile, FirePoint->Position(), Model->Rotation())->Rotate(WeaponSpread * step);
    }
}

void BasicMove::WhenTriggerEntered(Collider& other) {
    if (!other.HasTag(kTargetTag)) return;
    // Set before the Aiming flag, since EachFrame() reads Target whenever that flag is on.
    Target = &other.GetObject();
    Speed /= AimSpeed;
    SetAiming(true);
}

void BasicMove::WhenTriggerLeft(Collider& other) {
    if (!other.HasTag(kTargetTag)) return;
    Target = nullptr;
    Speed = kFreeSpeed;
    SetAiming(false);
}

void BasicMove::SetAiming(bool isAiming) {
    Aiming = isAiming;
    Myanim->SetBool("Aiming", isAiming);
}

}  // namespace game
