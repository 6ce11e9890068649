/*
 * Plays a reward icon's flight as a coroutine: a scatter to a random point, the flight to the
 * target, the return to the pool, then the callback. Each wait lasts as long as the tween started
 * before it, so the two must change together.
 */
#include "ui/popups/rewards/Flyer.h"

#include "core/SimplePool.h"
#include "engine/base/Random.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kScatter = 3;       ///< World units, along each axis.
constexpr float kScatterSpeed = 3;  ///< World units a second.
constexpr float kFlightTime = 1;
constexpr Vec3 kFlyStep{0, 0, -0.4f};

}  // namespace

void Flyer::Describe(Fields<Flyer>& fields) { fields("m_Image", &Flyer::m_Image); }

void Flyer::SetSprite(const engine::Sprite& picture) { m_Image->SetSprite(picture); }

void Flyer::FlyToTargetOneSide(Vec3 target, FlyerCallback callback, bool, int, float) {
    StartRoutine(Fly(target, std::move(callback)));
}

Routine Flyer::Fly(Vec3 target, FlyerCallback callback) {
    const float dy = engine::Random::Range(-kScatter, kScatter);
    const float dx = engine::Random::Range(-kScatter, kScatter);
    // The time grows with the distance: an offset of (3, 0) takes one second, and (3, 3) about
    // 1.41.
    const float scatterTime = std::hypot(dx, dy) / kScatterSpeed;
    engine::Tween::Move(GetObject(), Position() + Vec3(dx, dy, 0), scatterTime).Eased(engine::Ease::InOutQuad);
    co_await engine::Seconds(scatterTime);
    engine::Tween::Move(GetObject(), target, kFlightTime).Eased(engine::Ease::InOutQuad);
    co_await engine::Seconds(kFlightTime);
    // The icon is given back first, so the callback runs after its release.
    SimplePool::Despawn(&GetObject());
    if (callback) callback();
}

void fly::EachFrame() { SetPosition(Position() + Rotation() * kFlyStep); }

}  // namespace game
