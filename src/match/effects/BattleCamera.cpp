#include "match/effects/BattleCamera.h"

#include "core/IngameObject.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr float kShakeTime = 0.25f;
/// How high above its feet a subject must be seen: the tallest bosses, and a flyer's hover.
constexpr float kSubjectHeight = 2.5f;
/// How far from the middle a subject may be seen, as shares of half the picture. The top of the screen is the HUD's,
/// with the boss's health bar under it.
constexpr float kSubjectTop = 0.66f;
constexpr float kSubjectSide = 0.7f;
/// Where its widest part may reach.
constexpr float kSubjectEdge = 0.94f;
/// A model reaches past the body that it is hit on: wings, arms and tails.
constexpr float kModelPerBody = 1.6f;
/// How far from the middle the hero may be pushed sideways while it leans towards a subject.
constexpr float kHeroSide = 0.6f;

/// Unlike `std::clamp`, safe for a room so short that its bounds cross.
float Within(float value, float min, float max) { return value < min ? min : std::min(value, max); }

/// Half the width of a subject, in world units, from its body; one without a body counts as a point.
float HalfWidthOf(const engine::Collider* body) {
    if (!body) return 0;
    const Vec3 half = body->WorldGeometry().halfSize;
    return std::max(half.x, half.z) * kModelPerBody;
}

}  // namespace

void CameraFollower::Describe(Fields<CameraFollower>& fields) {
    fields("helpCameraFollowFaster", &CameraFollower::helpCameraFollowFaster);
    fields("CamZOffeset", &CameraFollower::CamZOffeset);
    fields("minX", &CameraFollower::minX);
    fields("maxX", &CameraFollower::maxX);
    fields("minZ", &CameraFollower::minZ);
    fields("maxZ", &CameraFollower::maxZ);
    fields("maxDrawBack", &CameraFollower::maxDrawBack);
}

void CameraFollower::KeepInView(IngameObject& subject, Ref<engine::Collider> body) {
    const auto known = std::ranges::find(subjects, Ref<IngameObject>(&subject), &Subject::object);
    if (known == subjects.end()) {
        subjects.push_back({&subject, body});
    } else {
        known->body = body;
    }
}

void CameraFollower::EachStep() {
    if (!target) return;
    const Vec3 followed = target->Position();
    // Drawing back lifts it, so its own height is known once, before the first time.
    if (!m_Height) m_Height = Position().y;
    const Vec3 wanted{Within(followed.x, minX, maxX), *m_Height, Within(followed.z - CamZOffeset, minZ, maxZ)};
    SetPosition(engine::Lerp(Position(), Framed(wanted), Time::Delta() * helpCameraFollowFaster));
}

Vec3 CameraFollower::Framed(Vec3 wanted) {
    std::erase_if(subjects, [](const Subject& subject) { return !subject.object || subject.object->IsDead(); });
    const auto camera = GetComponent<engine::Camera>();
    if (subjects.empty() || !camera) return wanted;

    // The viewport is the same from any place under the same rotation, once the point is moved along with the camera.
    // Drawing back along the line of sight adds to a point's depth, and leaves its offset from the middle unchanged.
    const auto seen = [&](Vec3 point, Vec3 from) {
        const Vec3 place = camera->WorldToViewport(point + Position() - from);
        return Vec3(Vec2(place) * 2.f - 1.f, place.z);
    };
    // The offset from the middle that one unit sideways makes at a depth of one.
    const float acrossAtOne = seen(Position() + Forward() + GetObject().Right(), Position()).x;
    // How far past its limits a subject is seen sideways, as a share of half the picture.
    const auto sideExcess = [&](Vec3 at, float halfWidth) {
        const float offset = std::abs(at.x);
        return std::max(offset - kSubjectSide, offset + halfWidth * acrossAtOne / at.z - kSubjectEdge);
    };
    for (const auto& [subject, body] : subjects) {
        const Vec3 at = seen(subject->Position() + Vec3(0, kSubjectHeight / 2, 0), wanted);
        const Vec3 hero = seen(target->Position(), wanted);
        if (at.z <= 0 || hero.z <= 0) continue;
        const float excess = sideExcess(at, HalfWidthOf(body.Get()));
        if (excess <= 0) continue;
        const float lean = std::copysign(excess, at.x) * at.z / acrossAtOne;
        const float least = (hero.x - kHeroSide) * hero.z / acrossAtOne;
        const float most = (hero.x + kHeroSide) * hero.z / acrossAtOne;
        const float allowed = std::clamp(lean, std::min(least, 0.f), std::max(most, 0.f));
        if (allowed * lean > 0) wanted.x = Within(wanted.x + allowed * GetObject().Right().x, minX, maxX);
    }
    float drawBack = 0;
    for (const auto& [subject, body] : subjects) {
        const float halfWidth = HalfWidthOf(body.Get());
        for (const float height : {0.f, kSubjectHeight}) {
            const Vec3 at = seen(subject->Position() + Vec3(0, height, 0), wanted);
            if (at.z <= 0) continue;
            const float offset = std::abs(at.x);
            drawBack = std::max({drawBack, at.z * (at.y / kSubjectTop - 1), at.z * (offset / kSubjectSide - 1),
                                 at.z * (offset + halfWidth * acrossAtOne / at.z) / kSubjectEdge - at.z});
        }
    }
    return wanted - Forward() * std::min(drawBack, maxDrawBack);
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
