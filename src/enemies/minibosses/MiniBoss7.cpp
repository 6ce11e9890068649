/*
 * Strolls round a fixed centre until the current attack is ready and the hero is within the range
 * of attack 0, then attacks and strolls again.
 */
#include "enemies/minibosses/MiniBoss7.h"

namespace game {
namespace {

constexpr Vec3 kCentre{0, 1, 0};
constexpr int kLeastRadius = 6;
constexpr int kMostRadius = 8;
constexpr float kArrival = 0.2f;
constexpr float kAttackTime = 2;

}  // namespace

void MiniBoss7::BattleCry() {
    Boss::BattleCry();
    SetHeight(kCentre.y);
    m_AttackID = 0;
}

void MiniBoss7::OnRandomMoveStart() {
    const auto radius = static_cast<float>(engine::Random::Range(kLeastRadius, kMostRadius + 1));
    StartStrollAround(kCentre, {.radius = radius, .minDistance = 5, .time = 0.5f});
}

void MiniBoss7::OnRandomMoveExecute() {
    TurnToward(m_TargetingPos);
    Slide();
    if (!HasRested(kArrival)) return;
    ChangeState(IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackID) ? EnemyAttackState : EnemyMoveRandomState);
}

void MiniBoss7::OnAttackStart() { StartTimedAttack(kAttackTime); }

void MiniBoss7::OnAttackExecute() {
    FaceHero();
    if (TimedAttack("IsFire")) ChangeState(EnemyMoveRandomState);
}

void MiniBoss7::Event_Attack() {
    // Fires before the turn moves on, so the shot uses the current attack: 0, 1, 2, then 0 again.
    // The attack's exit does nothing, so an attack cut short before this event keeps its turn.
    Fire(m_AttackID);
    ReloadAll();
    NextAttack();
}

}  // namespace game
