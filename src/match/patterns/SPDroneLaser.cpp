/*
 * Makes one beam object on creation, then turns its own object towards the pointer in every frame
 * that has a camera. Held keys change the chosen index, but the existing beam stays as it is.
 */
#include "match/patterns/SPDroneLaser.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace game {
namespace {

constexpr float kKeyRepeatTime = 0.4f;

}  // namespace

void SPDroneLaser::Describe(Fields<SPDroneLaser>& fields) {
    fields.Inherit<ShootPattern>();
    fields("FirePoint", &SPDroneLaser::FirePoint);
    fields("Cam", &SPDroneLaser::Cam);
    fields("MaxLength", &SPDroneLaser::MaxLength);
    fields("Prefabs", &SPDroneLaser::Prefabs);
}

void SPDroneLaser::Validate() const {
    // An empty list would leave `WhenCreated` nothing to make and `Counter` dividing by zero.
    if (Prefabs.empty()) throw engine::ContentError("Prefabs must list at least one beam");
}

void SPDroneLaser::WhenCreated() {
    Instance = engine::Instantiate(Prefabs.at(Prefab), &GetObject());
    Instance->SetPosition(FirePoint->Position());
    Instance->SetRotation(FirePoint->Rotation());
}

void SPDroneLaser::EachFrame() {
    ReadKeys();
    if (Cam) {
        RotateToMouseDirection();
    } else {
        Log::Info("No camera");
    }
}

void SPDroneLaser::ReadKeys() {
    using engine::Key;
    const auto& input = engine::Use<engine::Input>();
    // The timer starts at zero and each step resets it, so a held key steps about every 0.4
    // seconds, the first time included.
    if (buttonSaver >= kKeyRepeatTime) {
        if (input.IsHeld(Key::A) || input.IsHeld(Key::Left)) {
            Counter(-1);
        } else if (input.IsHeld(Key::D) || input.IsHeld(Key::Right)) {
            Counter(1);
        }
    }
    buttonSaver += Time::Delta();
}

void SPDroneLaser::Counter(int step) {
    const int count = static_cast<int>(Prefabs.size());
    // Adding the count keeps the left operand from going negative: with three looks, a step of -1
    // from 0 gives 2.
    Prefab = (Prefab + step + count) % count;
    buttonSaver = 0;
}

void SPDroneLaser::RotateToMouseDirection() {
    const engine::Ray ray = Cam->ScreenRay(engine::Use<engine::Input>().PointerPosition());
    const auto hit = engine::Physics::Raycast(ray, MaxLength);
    // With nothing hit, it aims at the point `MaxLength` along the ray.
    GetObject().LookAt(hit ? hit->point : ray.origin + engine::Normalized(ray.direction) * MaxLength);
}

}  // namespace game
