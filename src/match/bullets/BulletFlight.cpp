/*
 * Implements the ways in which a Bullet can fly: straight or turning, lobbed, homing, and charging
 * at the hero. For each one a setup method stores the aim and enters a state, and a matching
 * method then moves the shot by one frame's step. Apart from the lob, these steps call Accelerate
 * first, so m_Speed is already updated when the distance is worked out. The modes share m_Speed
 * and m_Direction, so a setup has to run before its steps.
 */
#include "core/IngameEntityManager.h"
#include "core/Utilss.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/bullets/Bullet.h"
#include "match/bullets/LandingMark.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {
namespace {

constexpr float kRocketSearchRange = 16;

}  // namespace

void Bullet::Accelerate() {
    // Not std::clamp: a table may give a floor above the ceiling.
    m_Speed += m_Accel * Time::Delta();
    m_Speed = m_Speed < m_MinSpeed ? m_MinSpeed : std::min(m_Speed, m_MaxSpeed);
}

void Bullet::FireToward(Vec3 direction) {
    // Cleared for a reused shot; a turn set before this call is lost.
    m_TurnAngle = 0;
    m_Direction = engine::Flat(direction);
    GetObject().SetForward(m_Direction);
    m_StateMachine.ChangeState(BulletFireForwardState);
}

void Bullet::OnFiringToward() {
    Accelerate();
    // The path follows the shot's facing, not m_Direction, so turning the object below is what
    // bends the flight.
    SetPosition(Position() + Forward() * (m_Speed * Time::Delta()));
    // The turn is per frame, so a paused game has to leave it out.
    if (m_TurnAngle != 0 && Time::Delta() > 0) SetRotation(engine::AngleAxis(m_TurnAngle, engine::kUp) * Rotation());
}

void Bullet::CheckLobAngle(float angle) {
    // At 0 and 90 degrees the sine of the doubled angle, by which the launch speed is divided, is
    // zero.
    if (angle <= 0 || angle >= 90)
        throw engine::ContentError(fmt::format("a shot cannot be lobbed at {} degrees", angle));
}

void Bullet::FireCannonSetup(Vec3 target, float angle, bool isMovePhysic) {
    CheckLobAngle(angle);
    m_TargetPos = target;
    m_AngleCannonFiring = angle;
    m_IsCannonMovePhysic = isMovePhysic;
    // Either the body's gravity or the hand-made arc in OnFiringCannon may pull the shot down, not
    // both.
    if (m_Rigidbody) m_Rigidbody->SetUseGravity(isMovePhysic);
    const auto speedToReach = [angle](float range) {
        // Solves range = speed² * sin(2 * angle) / gravity for the speed. With a gravity of 10, a
        // range of 10 at 45 degrees needs a speed of 10. The floor of zero keeps a negative range
        // out of the square root.
        return std::sqrt(std::max(0.0f, range * -engine::Physics::kGravity.y / Utilss::SinDeg(2 * angle)));
    };
    if (isMovePhysic) {
        const Vec3 offset = target - Position();
        const float range = engine::Length(engine::Flat(offset));
        const float slope = std::tan(angle * engine::kDegToRad);
        const Vec3 direction = engine::Normalized(engine::WithY(offset, range * slope));
        // A difference in height is turned into extra range: a target 10 away and 2 higher, at 45
        // degrees, counts as 12 away.
        m_Rigidbody->SetVelocity(direction * speedToReach(range + offset.y / slope));
    } else {
        m_TargetPos.y = 0;
        const float speed = speedToReach(engine::Distance(Position(), m_TargetPos));
        Vx = speed * Utilss::CosDeg(angle);
        Vy = speed * Utilss::SinDeg(angle);
        GetObject().LookAt(m_TargetPos);
        m_DeltaTimeCannon = 0;
    }
    m_StateMachine.ChangeState(BulletFireCannonState);
    // This comes last because LandingPoint is empty until the shot is in the cannon state, and no
    // mark would be shown.
    if (m_TargetType == IngameType::PLAYER) LandingMark::ShowFor(*this);
}

std::optional<Vec3> Bullet::LandingPoint() const {
    // LandingMark asks again after each frame and withdraws once this is empty.
    if (!IsActive() || !m_StateMachine.isInState(BulletFireCannonState) || Position().y < 0) return std::nullopt;
    return engine::Flat(m_TargetPos);
}

void Bullet::OnFiringCannon() {
    if (m_IsCannonMovePhysic) return;
    // The speed scales the arc's clock, not its shape.
    const float step = m_Speed * Time::Delta();
    const Vec3 velocity{0, Vy + engine::Physics::kGravity.y * m_DeltaTimeCannon, Vx};
    SetPosition(Position() + Rotation() * velocity * step);
    m_DeltaTimeCannon += step;
}

void Bullet::FireChasingRocket(Ref<IngameObject> target) {
    m_Target = target;
    m_StateMachine.ChangeState(BulletChasingRocket);
}

void Bullet::OnChasingRocketStart() {
    if (!m_Target) FindNewTarget();
}

void Bullet::OnChasingRocketExecute() {
    if (!m_Target) return moveToTarget(Position() + Forward());
    if (m_Target->IsDeactive() || m_Target->IsDead()) {
        // The search may find nothing, so this frame only keeps the old heading; UpdateFacing
        // needs a target.
        FindNewTarget();
        return moveToTarget(Position() + m_Direction * 2.0f);
    }
    // A dummy is only a stopgap. The search overwrites m_Target, so the dummy is kept aside and
    // put back if nothing else is in range.
    if (const Ref<IngameObject> current = m_Target; current->m_IngameType == IngameType::DUMMY_TARGET) {
        FindNewTarget();
        if (!m_Target) m_Target = current;
    }
    moveToTarget(Position() + Forward());
    UpdateFacing();
}

void Bullet::FindNewTarget() {
    m_Target = IngameEntityManager::Instance()->GetRandomObjectInRanger(Position(), m_TargetType, kRocketSearchRange);
}

void Bullet::moveToTarget(Vec3 point) {
    Accelerate();
    m_Direction = engine::Normalized(point - Position());
    // The point also caps the step: with a point one unit ahead, a frame covers at most one unit,
    // however high the speed.
    SetPosition(engine::MoveTowards(Position(), point, m_Speed * Time::Delta()));
}

void Bullet::UpdateFacing() { GetObject().LookAt(m_Target->Position()); }

void Bullet::OnSetupFireCharse(Vec3 direction, float timeCharseStart, float timeCharseEnd) {
    m_Direction = engine::Flat(direction);
    m_TimeCharseStart = timeCharseStart;
    m_TimeCharseEnd = timeCharseEnd;
    m_DeltaTimeCharsing = 0;
    m_StateMachine.ChangeState(BulletFireCharseState);
}

void Bullet::OnFiringCharse() {
    Accelerate();
    m_DeltaTimeCharsing += Time::Delta();
    // The shot re-aims at the hero only inside this window. With 0.5 and 1.5 it flies straight at
    // first, homes for a second, and then keeps its last direction.
    if (m_DeltaTimeCharsing > m_TimeCharseStart && m_DeltaTimeCharsing <= m_TimeCharseEnd) {
        m_Direction = engine::Flat(IngameManager::Instance()->CurrentCharacter()->Position() - Position());
    }
    // Normalized here because re-aiming stores the whole offset to the hero, which would otherwise
    // make distant shots faster.
    SetPosition(Position() + engine::Normalized(m_Direction) * (m_Speed * Time::Delta()));
}

}  // namespace game
