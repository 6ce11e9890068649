/*
 * Holds a ball in the air for a while, then moves it in a straight line to the ground marker. The
 * collider stays off during the wait and most of the fall, and goes on only near the marker.
 */
#include "match/bullets/BulletFireBall.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr Vec3 kBallStart{0, 3, 3};
constexpr float kHeight = 1;
constexpr float kBurnDistance = 1.2f;
constexpr float kLaterWait = 1.8f;

}  // namespace

void BulletFireBall::Describe(Fields<BulletFireBall>& fields) {
    fields.Inherit<Bullet>();
    fields("m_ProjectileObj", &BulletFireBall::m_ProjectileObj);
    fields("m_GroundAlertObj", &BulletFireBall::m_GroundAlertObj);
    fields("m_WaitFallTime", &BulletFireBall::m_WaitFallTime);
}

void BulletFireBall::WhenEnabled() {
    m_ProjectileObj->SetLocalPosition(kBallStart);
    SetPosition(engine::WithY(Position(), kHeight));
    m_Collider->SetEnabled(false);
}

void BulletFireBall::EachFrame() {
    Bullet::EachFrame();
    if (!IsActive()) return;
    if (m_WaitFallTime > 0) {
        m_WaitFallTime -= Time::Delta();
        return;
    }
    const Vec3 mark = m_GroundAlertObj->Position();
    const Vec3 ball = engine::MoveTowards(m_ProjectileObj->Position(), mark, m_Speed * Time::Delta());
    m_ProjectileObj->SetPosition(ball);
    // Exact equality works as the end test because MoveTowards stops on the mark instead of
    // passing it.
    if (ball == mark) {
        ShowEndEffect();
        Destroy();
    } else if (engine::Distance(ball, mark) <= kBurnDistance) {
        m_Collider->SetEnabled(true);
    }
}

void BulletFireBall::Reset() {
    Bullet::Reset();
    m_Collider->SetEnabled(false);
    // The fall leaves the countdown spent, so it is refilled here. A reset ball waits 1.8 seconds,
    // whatever the template gave for the first wait.
    m_WaitFallTime = kLaterWait;
    m_GroundAlertObj->SetActive(true);
}

}  // namespace game
