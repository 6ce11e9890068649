/*
 * Sets a locking turret's scale, animation and attack order; `AttackID` runs 0, 1, 2, 0.
 */
#include "enemies/minibosses/MiniBoss16.h"

namespace game {
namespace {

constexpr float kScale = 1.5f;
constexpr float kAttackTime = 3;
constexpr int kAttackCount = 3;

}  // namespace

void MiniBoss16::BattleCry() {
    Boss::BattleCry();
    SetScale(kScale);
}

void MiniBoss16::BeginAttack() {
    // Attacks 1 and 2 share an animation; the ID still tells `Event_Attack2` which to fire.
    SetTrigger(AttackID == 0 ? "IsAttack1" : "IsAttack2");
    m_TrackingTime = kAttackTime;
}

void MiniBoss16::OnAttackExit() {
    AttackID = (AttackID + 1) % kAttackCount;
    LockingTurret::OnAttackExit();
}

}  // namespace game
