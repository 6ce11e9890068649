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

void CameraFollower::HoldAt(Ref<Object> stand) {
    if (stand && !m_Stand) m_FollowingHeight = Position().y;
    m_Stand = stand;
    if (m_Stand) SetPosition(m_Stand->Position());
}

void CameraFollower::EachStep() {
    // Held still, it is still pulled back after a shake.
    Vec3 wanted;
    if (m_Stand) {
        wanted = m_Stand->Position();
    } else if (target) {
        const Vec3 followed = target->Position();
        const float height = m_FollowingHeight.value_or(Position().y);
        wanted = {Within(followed.x, minX, maxX), height, Within(followed.z - CamZOffeset, minZ, maxZ)};
    } else {
        return;
    }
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
