/*
 * Draws one of three attacks in the control state, walks up until that attack can be used, then
 * enters the attack state for 0 and 1 or the jump state for 2. Both lead back to the control state
 * for a new draw. `m_AttackID` carries the draw through the whole round.
 */
#include "enemies/minibosses/MiniBoss11.h"

#include "core/PrefabManager.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "match/effects/Effect.h"
#include "match/patterns/ShootPattern.h"

namespace game {
namespace {

constexpr int kLeap = 2;
constexpr float kNear = 1;
constexpr float kStrikeTime = 2.2f;
constexpr float kAimAfterStrike = 0.5f;
constexpr float kJumpRest = 1.5f;
constexpr float kCrackHeight = 0.1f;
constexpr float kCrackTime = 1.6f;
constexpr Jump kJump{.height = 3, .duration = 0.5f, .delay = 0.2f};

}  // namespace

void MiniBoss11::InitData() {
    Summoner::InitData();
    // The crack is tied to the moment the pattern of attack 1 starts to shoot, not to the start of
    // the strike.
    Behavior(1).Pattern()->SetStartShootCallback(this, [this] { CrackGround(); });
}

void MiniBoss11::CrackGround() const {
    const Vec3 place = engine::WithY(Behavior(1).Position(), kCrackHeight);
    if (const Ref<Object> crack = PrefabManager::Instance()->SpawnPool("Effect_BossHitGround", place)) {
        crack->GetComponent<Effect>()->Setup(kCrackTime);
    }
}

void MiniBoss11::OnControlStart() {
    Boss::OnControlStart();
    // The upper end is left out of the draw, so `Range(0, 3)` gives 0, 1 or 2.
    m_AttackID = engine::Random::Range(0, kLeap + 1);
    ChangeState(EnemyChaseState);
}

void MiniBoss11::OnChaseExecute() {
    if (CanAttack(m_AttackID)) return ChangeState(m_AttackID == kLeap ? EnemyJumpState : EnemyAttackState);
    m_TargetingPos = GetTargetPlayer();
    m_IsMoving = !HasArrived(kNear);
    if (!m_IsMoving) return;
    TurnToward(m_TargetingPos);
    Slide();
}

void MiniBoss11::OnAttackStart() {
    m_IsMoving = m_LockTarget = false;
    StartTimedAttack(kStrikeTime);
    m_TurningTime = kAimAfterStrike;
}

void MiniBoss11::OnAttackExecute() {
    // The strike follows the hero until `Event_Attack` sets the lock; from then on it keeps its
    // facing.
    if (!m_LockTarget) TurnToward(GetTargetPlayer());
    if (TimedAttack(m_AttackID == 0 ? "IsAttack1" : "IsAttack2")) ChangeState(EnemyControlState);
}

void MiniBoss11::Event_Attack() {
    m_LockTarget = true;
    Fire(m_AttackID);
}

// It aims only for what a strike has left in `m_TurningTime`: a second leap goes to where it last saw the hero.
void MiniBoss11::OnJumpStart() {
    m_IsMoving = false;
    StartTimedAttack(kJumpRest);
}

void MiniBoss11::OnJumpExecute() {
    if (IsStillAiming()) return;
    // This runs on many calls, but the trigger and the leap must start once.
    if (BeginAttackOnce()) {
        SetTrigger("IsAttack3");
        StartJump(kJump);
    }
    if (HasRested()) ChangeState(EnemyControlState);
}

}  // namespace game
