/*
 * Drives a boss that takes three shots and then one rush, bite and walk back to its post. Control
 * picks the next move, the attack state waits out one shot, and the chase state runs the rush
 * through m_IsMoveForward and m_IsMoveBackward. The shots themselves leave through the event and
 * breath methods, which also step m_FireID1 and m_FireID2 on, so the states only choose a trigger
 * and keep time.
 */
#include "enemies/bosses/Boss3.h"

#include "enemies/bosses/Boss3Patterns.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/scene/Animator.h"

namespace game {
namespace {

// Indexes for Behavior and Fire: 0 to 2 are the ground shots, so the bite is 3 and the air shots
// are 4, 5 and 6.
enum Attack { kLastGroundShot = 2, kBite, kBreath, kVolley, kFireBall };

constexpr Vec3 kPost{0, 0, 5};
constexpr int kMovesPerCycle = 4;  ///< The last is the rush.
constexpr float kTrackSpeed = 100;
constexpr float kRushTurnSpeed = 150;
constexpr float kBiteDistance = 7;
constexpr float kBiteTime = 2;
constexpr float kRestTime = 1.5f;

}  // namespace

void Boss3::Describe(Fields<Boss3>& fields) {
    fields.Inherit<Boss>();
    fields.Operation("Event_Fire1", &Boss3::Event_Fire1);
    fields.Operation("Event_Fire2", &Boss3::Event_Fire2);
    fields.Operation("Event_Bite", &Boss3::Event_Bite);
    fields.Operation("PreBreath", &Boss3::PreBreath);
    fields.Operation("RunBreath", &Boss3::RunBreath);
    fields.Operation("StopBreath", &Boss3::StopBreath);
}

void Boss3::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    m_MaxBossStage = 2;
    m_BossHpStage = {100, 98, 0};
    // Has to follow Enemy::BattleCry, which scatters the position round the spawn point.
    SetPosition(kPost);
    m_IsFly = m_IsMoveForward = m_IsMoveBackward = false;
    m_CurrentBehaviorIndex = m_FireID1 = 0;
    m_FireID2 = kBreath;
}

void Boss3::EachFrame() {
    Boss::EachFrame();
    m_Animator->SetBool("IsFly", m_IsFly);
    m_Animator->SetBool("IsGround", !m_IsFly);
    m_Animator->SetBool("m_IsMoveForward", m_IsMoveForward);
    m_Animator->SetBool("m_IsMoveBackward", m_IsMoveBackward);
}

void Boss3::OnControlStart() {
    Boss::OnControlStart();
    m_IsFly = m_CurrentBossStage == 2;
}

void Boss3::OnControlExecute() {
    FaceHero(kTrackSpeed);
    // The count goes up before the test: 1, 2 and 3 lead to shots, 4 to the rush.
    if (IsReadyAttack(0))
        ChangeState(++m_CurrentBehaviorIndex % kMovesPerCycle == 0 ? EnemyChaseState : EnemyAttackState);
}

void Boss3::OnAttackStart() {
    AIDisableToMove();
    StartTimedAttack(Behavior(m_CurrentBossStage == 1 ? m_FireID1 : m_FireID2).GetRechargeTime());
}

void Boss3::OnAttackExecute() {
    FaceHero(kTrackSpeed);
    const int shot = m_CurrentBossStage == 1 ? m_FireID1 : m_FireID2;
    // PreBreath or an event may change the shot during the wait, but the trigger is set only once,
    // so the later name has no effect.
    if (TimedAttack(shot == kBreath ? "IsFireBreath" : shot == kFireBall ? "IsFireBall" : "IsFire"))
        ChangeState(EnemyControlState);
}

void Boss3::OnChaseStart() {
    Halt();
    StartTurning(GetTargetPlayer());
    StartTimedAttack(kBiteTime);
}

void Boss3::OnChaseExecute() {
    if (IsStillTurningToWalk(kRushTurnSpeed)) {
        m_IsMoveForward = m_IsMoving;
        return;
    }
    if (m_IsMoveForward) RushAndBite();
    // Not an else: the frame that ends the bite already takes the first step back.
    if (m_IsMoveBackward) WalkBack();
}

void Boss3::RushAndBite() {
    if (!HasArrived(kBiteDistance)) return Slide();
    m_IsMoving = false;
    if (!TimedAttack("IsMelee")) return;
    m_IsMoveForward = false;
    m_IsMoveBackward = m_IsMoving = true;
    m_TargetingPos = kPost;
    m_TrackingTime = kRestTime;
}

void Boss3::WalkBack() {
    Slide();
    if (!HasRested()) return;
    m_IsMoveBackward = false;
    ChangeState(EnemyControlState);
}

void Boss3::OnDeadStart() {
    Boss::OnDeadStart();
    StopBreath();
}

void Boss3::Event_Fire1() {
    if (m_CurrentBossStage != 1) return;
    Fire(m_FireID1);
    m_FireID1 = m_FireID1 == kLastGroundShot ? 0 : m_FireID1 + 1;
}

void Boss3::Event_Fire2() {
    if (m_CurrentBossStage != 2) return;
    Fire(m_FireID2);
    // PreBreath leaves 5 here, so the events fire 5, then 6, and return to 4 for the next breath.
    m_FireID2 = m_FireID2 == kFireBall ? kBreath : m_FireID2 + 1;
}

void Boss3::Event_Bite() { Fire(kBite); }

void Boss3::PreBreath() {
    m_FireID2 = kVolley;
    Behavior(kBreath).Pattern().As<Boss3Sp5>()->PreBreath();
}

void Boss3::RunBreath() {
    // An animation event that came after death would relight the flames that OnDeadStart put out.
    if (!IsDead()) Behavior(kBreath).Pattern().As<Boss3Sp5>()->RunBreath();
}

void Boss3::StopBreath() { Behavior(kBreath).StopAttack(); }

}  // namespace game
