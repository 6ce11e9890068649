#include "match/effects/BattleCamera.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/rooms/Grid.h"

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
    fields("m_FrameBottom", &CameraFollower::m_FrameBottom);
    fields("m_FrameTop", &CameraFollower::m_FrameTop);
}

void CameraFollower::HoldOver(std::optional<Floor> floor) {
    if (floor && !m_Held) m_FollowingHeight = Position().y;
    m_Held = floor;
    if (!m_Held) return;
    // The picture keeps its shape through the match: it is the display's.
    m_Stand = StandOver(*m_Held);
    SetPosition(m_Stand);
}

Vec3 CameraFollower::StandOver(const Floor& floor) const {
    // What shows of the walls: the sides' tops a little way in beside the floor, and the near wall down to its foot.
    constexpr float kSideReach = 0.5f;
    constexpr int kSearchSteps = 40;
    // Half of what it sees across and upwards, at a depth of 1.
    const Vec3 edge = GetComponent<engine::Camera>()->ViewportToWorld({1, 1, 1});
    const Vec2 spread = Vec2(engine::Inverse(Rotation()) * (edge - Position()));
    const Vec3 forward = GetObject().Forward();
    const Vec3 up = GetObject().Up();
    const Vec3 right = GetObject().Right();
    const float middle = (floor.left + floor.right) / 2;
    const Vec3 far{middle, 0, floor.far - engine::Grid::kCellSize / 2};
    const Vec3 near{middle, 0, floor.near - engine::Grid::kCellSize};
    const float side = (floor.right - floor.left) / 2 + kSideReach;
    // Where a point shows from the place `back` behind `aim` along the line of sight, and how deep.
    const auto picture = [&](Vec3 point, Vec3 aim, float back) {
        const Vec3 way = point - aim;
        const float depth = engine::Dot(way, forward) + back;
        return Vec3(0.5f + engine::Dot(way, right) / (2 * spread.x * depth),
                    0.5f + engine::Dot(way, up) / (2 * spread.y * depth), depth);
    };
    // The aim along z that centres the floor between the frame's heights: the nearer the aim, the higher it shows.
    const auto centred = [&](float back) {
        float nearest = near.z - back, farthest = far.z + back;
        for (int step = 0; step < kSearchSteps; ++step) {
            const Vec3 aim{middle, 0, (nearest + farthest) / 2};
            const bool isHigh = picture(far, aim, back).y + picture(near, aim, back).y > m_FrameBottom + m_FrameTop;
            (isHigh ? nearest : farthest) = aim.z;
        }
        return Vec3(middle, 0, (nearest + farthest) / 2);
    };
    const auto fits = [&](float back) {
        const Vec3 aim = centred(back);
        const Vec3 top = picture(far, aim, back);
        const Vec3 bottom = picture(near, aim, back);
        const Vec3 corner = picture({middle + side, 0, floor.near}, aim, back);
        return bottom.z > 0 && top.y <= m_FrameTop && bottom.y >= m_FrameBottom && corner.x <= 1;
    };
    float closest = 0, farthest = 1000;
    for (int step = 0; step < kSearchSteps; ++step)
        (fits((closest + farthest) / 2) ? farthest : closest) = (closest + farthest) / 2;
    return centred(farthest) - forward * farthest;
}

void CameraFollower::EachStep() {
    // Held still, it is still pulled back after a shake.
    Vec3 wanted;
    if (m_Held) {
        wanted = m_Stand;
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
