/*
 * Runs a loop from the control state: each pass picks a firing stroll or a dash, and both hand
 * back to control once they have rested. The dash turns to the hero, winds up, and then slides
 * with m_IsDash set, which is what makes a trigger contact ram. Summoner drives the minions, and
 * only their places are picked here.
 */
#include "enemies/minibosses/MiniBoss6.h"

#include "engine/scene/Animator.h"

namespace game {
namespace {

constexpr int kNearestMinion = 5;
constexpr int kFarthestMinion = 9;
constexpr float kMinionMinDistance = 4;
constexpr float kShortestDash = 7;
constexpr float kHeavyTurnSpeed = 200;
constexpr float kHeavyTurnFactor = 1.5f;
constexpr float kArrival = 0.5f;
constexpr float kWindUp = 1.1f;
constexpr float kDashFactor = 3;
constexpr Stroll kStroll{.radius = 6.5f, .minDistance = 5, .time = 0.5f};

}  // namespace

void MiniBoss6::InitData() {
    Summoner::InitData();
    // Apart from this, only the end of a dash clears the flag.
    m_IsDash = false;
}

void MiniBoss6::WhenTriggerEntered(Collider& other) {
    if (m_IsDash) Ram(other);
}

Vec3 MiniBoss6::MinionPlace(int) const {
    // The index goes unused, so each of the two minions gets a draw of its own.
    const auto radius = static_cast<float>(engine::Random::Range(kNearestMinion, kFarthestMinion + 1));
    return AIRandomNavmeshLocation(radius, kMinionMinDistance);
}

void MiniBoss6::OnControlStart() {
    Boss::OnControlStart();
    // At a distance of 6.9 it strolls, whatever the draw.
    const bool dashes = engine::Random::Range(0, 2) == 0 && GetDistanceToTarget(HeroPosition()) >= kShortestDash;
    ChangeState(dashes ? EnemyChaseState : EnemyMoveRandomState);
}

void MiniBoss6::OnRandomMoveStart() {
    StartTurnStroll(kStroll);
    m_TurningTime *= kHeavyTurnFactor;
}

void MiniBoss6::OnRandomMoveExecute() {
    if (IsStillTurningToWalk(kHeavyTurnSpeed)) return;
    if (CanAttack(0)) Fire(0);
    Slide();
    if (HasRested(kArrival)) ChangeState(EnemyControlState);
}

void MiniBoss6::OnChaseStart() {
    Halt();
    StartTimedAttack(kStroll.time);
    StartTurning(GetTargetPlayer());
    m_TurningTime *= kHeavyTurnFactor;
    m_DelayStart = kWindUp;
    m_Animator->SetFloat("Speed", kDashFactor);
}

void MiniBoss6::OnChaseExecute() {
    if (IsStillTurning(kHeavyTurnSpeed)) return;
    if (BeginAttackOnce()) SetTrigger("IsAttack2");
    if (!CountDown(m_DelayStart)) return;
    m_IsDash = m_IsMoving = true;
    Slide(kDashFactor);
    // The animation slows on arrival, but m_IsDash stays set through the rest, so touching it
    // still rams.
    if (HasArrived(kArrival)) m_Animator->SetFloat("Speed", 1);
    if (!HasRested(kArrival)) return;
    m_IsDash = false;
    ChangeState(EnemyControlState);
}

}  // namespace game
