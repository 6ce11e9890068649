#include "match/effects/BattleCamera.h"

#include "engine/base/Random.h"

namespace game {
namespace {

constexpr float kShakeTime = 0.25f;

/// Unlike `std::clamp`, safe for a room so short that its bounds cross.
float Within(float value, float min, float max) { return value < min ? min : std::min(value, max); }

}  // namespace

void CameraFollower::Describe(Fields<CameraFollower>& fields) {
    fields("helpCameraFollowFaster", &CameraFollower::helpCameraFollowFaster);
    fields("CamZOffeset", &CameraFollower::CamZOffeset);
    fields("minX", &CameraFollower::minX);
    fields("maxX", &CameraFollower::maxX);
    fields("minZ", &CameraFollower::minZ);
    fields("maxZ", &CameraFollower::maxZ);
}

void CameraFollower::EachStep() {
    if (!target) return;
    const Vec3 followed = target->Position();
    const Vec3 wanted{Within(followed.x, minX, maxX), Position().y, Within(followed.z - CamZOffeset, minZ, maxZ)};
    SetPosition(engine::Lerp(Position(), wanted, Time::Delta() * helpCameraFollowFaster));
}

void CameraShaker::Describe(Fields<CameraShaker>& fields) {
    fields("camTransform", &CameraShaker::camTransform);
    fields("shakeAmount", &CameraShaker::shakeAmount);
    fields("decreaseFactor", &CameraShaker::decreaseFactor);
}

void CameraShaker::Shake() { shakeDuration = kShakeTime; }

void CameraShaker::EachFrame() {
    if (shakeDuration <= 0 || !camTransform) {
        shakeDuration = 0;
        return;
    }
    // In a pause the shake would never run out, and nothing would pull the camera back.
    if (Time::Delta() == 0) return;
    camTransform->SetPosition(camTransform->Position() +
                              engine::Flat(engine::Random::InsideUnitSphere() * shakeAmount));
    shakeDuration -= Time::Delta() * decreaseFactor;
}

}  // namespace game
