/*
 * Runs one of two twins that share a boss bar, on top of what `Blinker` does. An attack is
 * followed by a short idle and then the control state. `m_IsLockTarget` ties the parts together:
 * `EachFrame` turns the boss to the hero unless `Event_Attack` has set it.
 */
#include "enemies/minibosses/MiniBoss5.h"

#include "ui/menus/hud/InGameHealthBarManager.h"

namespace game {
namespace {

constexpr float kScale = 1.4f;
constexpr int kTwins = 2;
constexpr float kShortestAttack = 3;
constexpr float kLongestAttack = 4;
constexpr float kLockTime = 1.5f;
constexpr float kIdleTime = 1.5f;

}  // namespace

MiniBoss5::MiniBoss5()
    : Blinker({.fullScale = kScale, .hiddenTime = 0.6f, .appearTime = 0.8f, .countsWhileGrowing = true}) {}

void MiniBoss5::BattleCry() {
    Boss::BattleCry();
    SetScale(kScale);
    // The sum covers both twins: with 100 health each it is 200, so one twin's health is half the
    // bar.
    InGameHealthBarManager::Instance()->FillBossPool(m_MaxHP * kTwins);
}

void MiniBoss5::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) {
    Boss::OnDamaged(damage, damageType, damageType2);
    InGameHealthBarManager::Instance()->DrainBossPool(damage);
}

float MiniBoss5::GetBossCurrentHpPercentage() const {
    return InGameHealthBarManager::Instance()->BossPoolPercentage().value_or(Boss::GetBossCurrentHpPercentage());
}

void MiniBoss5::EachFrame() {
    Boss::EachFrame();
    if (!m_IsLockTarget) FaceHero();
}

void MiniBoss5::OnAttackStart() {
    StartTimedAttack(engine::Random::Range(kShortestAttack, kLongestAttack));
    m_BreakingTime = kLockTime;
}

void MiniBoss5::OnAttackExecute() {
    // The lock ends 1.5 after the attack began, not after the shot, and the boss then turns with
    // the hero again.
    if (CountDown(m_BreakingTime)) m_IsLockTarget = false;
    if (TimedAttack("IsAttack")) ChangeState(EnemyIdleState);
}

void MiniBoss5::OnIdleStart() { m_TrackingTime = kIdleTime; }

void MiniBoss5::OnIdleExecute() {
    if (CountDown(m_TrackingTime)) ChangeState(EnemyControlState);
}

void MiniBoss5::Event_Attack() {
    m_IsLockTarget = true;
    // The cast keeps both ends whole numbers. The upper end is left out, so with three behaviours
    // the draw is 0, 1 or 2, and the list must not be empty.
    Fire(engine::Random::Range(0, static_cast<int>(m_EnemyAttackBehaviors.size())));
    Reload(0);
}

}  // namespace game
