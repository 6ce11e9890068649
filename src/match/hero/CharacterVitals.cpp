/*
 * Runs the hero's health, shield, energy, overcharge and match level. A hit passes through
 * OnDamaged, which reduces it, takes it from the shield and then from health, may spend the last
 * chance, and ends in either Dead or a refreshed health display. The recharge, energy and
 * overcharge methods take the time step and keep their own timers; a hit also sets back the
 * shield's timer. Overcharge and match level both act on the mounted weapons.
 */
#include "config/EquipmentConfigData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/weapons/Weapon.h"
#include "profile/MatchData.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/PanelIngame.h"

namespace game {
namespace {

// Seconds.
constexpr float kImmunityAfterHit = 0.75f;
constexpr float kRechargeDelayAfterHit = 2;
constexpr float kRechargeStepTime = 1;
constexpr float kEnergyStepTime = 1;
constexpr float kOverchargeDuration = 10;

constexpr int kLastHelpedLevel = 4;
constexpr int kMostLastChanceHP = 9;

/// The percentage of each hit that a beginner is spared.
float FirstLevelHelp() {
    const auto match = IngameManager::Instance();
    if (match->GetCurrentLevel() > kLastHelpedLevel) return 0;
    if (match->GetMatchData().GetLevelDifficulty() != LevelDifficulty::NORMAL) return 0;
    const int passed = ProfileManager::MyProfile().lv;
    // Both the match level and the profile's lv must be 4 or less. In a NORMAL match at level 3,
    // an lv of 1 spares 75 percent, 2 spares 50, and 3 or 4 spares 20.
    return passed < 2 ? 75 : passed == 2 ? 50 : passed <= kLastHelpedLevel ? 20 : 0;
}

/// Never below nothing, so that stacked reductions cannot turn a hit into shield.
BigNumber Reduced(BigNumber damage, float percent) {
    return percent > 0 ? (damage - damage * percent / 100).max(0) : damage;
}

}  // namespace

void Character::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) {
    // A hit during immunity is dropped whole: it costs nothing and does not delay the shield's
    // recharge again.
    if (m_TakeDamageImmunityDuration > 0) return;
    m_TakeDamageImmunityDuration = kImmunityAfterHit;
    m_RechargeDelayTime = kRechargeDelayAfterHit;
    m_PreviousHP = m_HP;
    GameManager::Vibrate();

    const auto match = IngameManager::Instance();
    damage = ReduceDamage(damage, damageType2);
    match->PutHitStatusEffect(damage, damageType, Position());
    TakeOnShieldAndHealth(damage);
    // Tested before the saving and the second IsDead below, so a rescued hero never enters Dead.
    // The chance works once and leaves him 1 to 9 health.
    if (IsDead() && m_LastChance > 0) {
        m_LastChance = 0;
        m_HP = engine::Random::Range(1, kMostLastChanceHP + 1);
    }

    // Saved before the death branch returns, so that the match also learns of a defeat's zero
    // health.
    match->SaveCharacterHPPercent(engine::TruncateToInt(GetCurrentHpPercentage()));
    match->SaveCharacterShieldPercent(engine::TruncateToInt(GetShieldProgress() * 100));
    if (IsDead()) return Dead();
    match->ShowHeroHP();
}

BigNumber Character::ReduceDamage(BigNumber damage, DamageType2 damageType2) const {
    // The reductions follow one another and are not summed. A hit of 100 with 50 percent help, 20
    // percent general and 10 percent impact reduction goes 50, 40, 36.
    damage = Reduced(Reduced(damage, FirstLevelHelp()), GetReduceIncomingDamage());
    if (damageType2 == DamageType2::IMPACT) return Reduced(damage, BonusImpactDamageReduction);
    if (damageType2 == DamageType2::BULLET) return Reduced(damage, BonusBulletDamageReduction);
    return damage;
}

void Character::TakeOnShieldAndHealth(BigNumber damage) {
    // Worked out before ConsumeShield changes the shield. A hit of 50 on a shield of 30 leaves 20
    // for health; a hit of exactly 30 leaves 0, so health is untouched and the flash is still the
    // shield's.
    const BigNumber excess = damage - m_ShieldPoint;
    if (m_ShieldPoint > 0) EventManager::TriggerEvent(Keys::OnShieldEffect);
    ConsumeShield(damage);
    if (excess > 0) {
        m_HP -= excess;
        EventManager::TriggerEvent(Keys::OnDamageEffect);
        if (m_HP < 0) {
            m_HP = 0;
            return;
        }
    }
    HasShield = excess <= 0;
    OnShowEffect();
}

void Character::OnShowEffect() {
    // Enemies go on hitting his body, and nothing would end that flash.
    if (!m_StateMachine.isInState(CharacterDeadState)) Flash(HasShield ? m_ShaderShield : m_ShaderDamaged);
}

void Character::Dead() {
    Creature::Dead();
    // Nothing counts the flash down from here on.
    OnDisableEffect();
    m_Rigidbody->Sleep();
    TriggerAnimator("Die");
    m_StateMachine.ChangeState(CharacterDeadState);
    IngameManager::Instance()->PendingLose();
    SoundManager::Instance()->Dead(m_CharacterType);
}

void Character::OnRechargingShield(float dt) {
    if (m_ShieldPoint == m_MaxShieldPoint) return;
    // One timer serves two waits: 2 seconds after a hit, then 1 second between steps. The call
    // that brings it to zero only counts; the shield grows on the next one.
    if (m_RechargeDelayTime > 0) {
        m_RechargeDelayTime -= dt;
        return;
    }
    m_RechargeDelayTime = kRechargeStepTime;
    // Each step is a share of the maximum, not of what is left. With a maximum of 50 and a rate of
    // 10 it adds 5, and from 48 it stops at 50.
    m_ShieldPoint = (m_ShieldPoint + m_MaxShieldPoint * m_RechargeRate / 100).min(m_MaxShieldPoint);
}

void Character::OnChargingEnergy(float dt) {
    if (IsOvercharge) return;
    m_EneryChargeTime += dt;
    if (m_EneryChargeTime < kEnergyStepTime) return;
    // Subtracting keeps the remainder, so 1.02 seconds leave 0.02 for the next point and uneven
    // ticks lose no time.
    m_EneryChargeTime -= kEnergyStepTime;
    AddEnergy(1);
}

void Character::StartOvercharge() {
    // Starting again during an overcharge sets the time back to 10 seconds; it does not add to
    // what remains.
    m_OverchargeTime = kOverchargeDuration;
    SetOvercharge(true);
}

void Character::OnOvercharging(float dt) {
    if (!IsOvercharge) return;
    m_OverchargeTime -= dt;
    if (m_OverchargeTime <= 0) EndOvercharge();
}

void Character::EndOvercharge() {
    m_OverchargeTime = 0;
    SetOvercharge(false);
}

void Character::SetOvercharge(bool isOn) {
    IsOvercharge = isOn;
    m_OverchargeEffect->SetActive(isOn);
    SetGlow(isOn ? m_ShaderOvercharge : engine::kClear);
    for (const auto& weapon : m_Weapons) {
        // The rate is taken afresh from the weapon's table and not from its current rate, so
        // repeated switching cannot pile up. A rate of 2 with a factor of 1.5 goes to 3 and back
        // to 2.
        const float rate = weapon->GetWeaponDataConfig().GetRateOfFire(weapon->Level());
        weapon->InitRateOfFire(isOn ? rate * m_OverchargeROFTime : rate);
    }
}

void Character::IngameLevelUp(int point) {
    // Points beyond the maximum are lost: level 4 of 5 with 3 points becomes 5.
    if (m_IngameLevel < m_MaxIngameLevel) SetIngameLevel(std::min(m_MaxIngameLevel, m_IngameLevel + point));
}

void Character::SetIngameLevel(int point) {
    IngameManager::Instance()->SetCharacterIngameLevel(point);
    m_IngameLevel = point;
    for (const auto& weapon : m_Weapons) {
        // Every weapon is given the level before it is told to update from it. The panel comes
        // last and may not exist yet, since mounting a weapon also leads here with level 0.
        weapon->SetIngameLevel(point);
        weapon->UpdateIngameLevel();
    }
    if (const auto panel = GUIManager::Instance()->GetPanelIngame()) panel->UpdateIngameLevel();
}

}  // namespace game
