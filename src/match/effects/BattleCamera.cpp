#include "match/effects/BattleCamera.h"

#include "engine/base/Random.h"

namespace game {
namespace {

constexpr float kShakeTime = 0.25f;

/// Not std::clamp: a room that is shorter than the view gives bounds that cross.
float Limit(float value, float min, float max) { return value < min ? min : std::min(value, max); }

}  // namespace

void CameraFollower::Describe(Fields<CameraFollower>& fields) {
    fields("helpCameraFollowFaster", &CameraFollower::helpCameraFollowFaster);
    fields("CamZOffeset", &CameraFollower::CamZOffeset);
    fields("minX", &CameraFollower::minX);
    fields("maxX", &CameraFollower::maxX);
}

void CameraFollower::EachStep() {
    if (!target) return;
    const Vec3 aim = target->Position();
    const Vec3 wanted{Limit(aim.x, minX, maxX), Position().y, Limit(aim.z - CamZOffeset, minZ, maxZ)};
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
    } else if (Time::Delta() > 0) {
        // In a pause the follower stands still, and the jolts would carry the camera off.
        camTransform->SetPosition(camTransform->Position() +
                                  engine::Flat(engine::Random::InsideUnitSphere()) * shakeAmount);
        shakeDuration -= Time::Delta() * decreaseFactor;
    }
}

}  // namespace game
