/*
 * Moves a whirlwind along a straight drift while a growing sine wave carries it from side to side.
 * The centre line is kept in pos, apart from the visible position, so the swing never adds up into
 * the drift.
 */
#include "match/bullets/BulletTornado.h"

#include "core/Keys.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float kLaterLifeTime = 10;
constexpr float kWidening = 0.5f;  ///< World units per second.

}  // namespace

void BulletTornado::Describe(Fields<BulletTornado>& fields) {
    fields.Inherit<Bullet>();
    fields("frequency", &BulletTornado::frequency);
    fields("speed", &BulletTornado::speed);
}

void BulletTornado::OnStartFireToward() {
    pos = Position();
    magnitude = 1;
    if (m_Direction == engine::kZero) m_Direction = engine::kForward;
    GetObject().SetForward(m_Direction);
    // After this quarter turn Forward() points across the path, which makes the swing below
    // sideways, while m_Direction still holds the drift.
    GetObject().Rotate({0, -90, 0});
}

void BulletTornado::OnFiringToward() {
    magnitude += kWidening * Time::Delta();
    pos += m_Direction * (Time::Delta() * speed);
    // The swing reaches 1 unit at the start and 2 units after two seconds.
    SetPosition(pos + Forward() * (static_cast<float>(std::sin(Time::Now() * frequency)) * magnitude));
}

void BulletTornado::WhenTriggerEntered(Collider& other) {
    Log::Info("{}", other.GetObject().Name());
    if (other.HasTag(Keys::Tags_Undestruction)) {
        PutEffectImpact("", Position());
        Destroy();
    } else if (IsTarget(other)) {
        if (Strike(other, {})) Destroy();
        PutEffectImpact("", other.Position());
    }
}

void BulletTornado::Reset() {
    m_LifeTime = kLaterLifeTime;
    m_Buffes.clear();
}

}  // namespace game
