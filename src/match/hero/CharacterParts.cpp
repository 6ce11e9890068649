/*
 * Passes what happens around the hero's model and volumes on to Character. The body volume
 * forwards hits and buffs unchanged, and turns contact with an enemy into impact damage and
 * contact with an item into a pick-up. Enemy contact hits at once on entry and then again on a
 * timer while it lasts. The magnet volume only starts an item moving; its reward waits until the
 * body volume meets it.
 */
#include "match/hero/CharacterParts.h"

#include "config/StatConfig.h"
#include "core/Keys.h"
#include "enemies/framework/Enemy.h"
#include "engine/physics/Collider.h"
#include "match/hero/Character.h"
#include "match/items/IngameItem.h"

namespace game {
namespace {

constexpr float kTouchInterval = 0.75f;

// Gives null for a volume without the item tag as well as for an inactive one, so both trigger
// handlers can use the result as their whole test.
Ref<IngameItem> ItemOf(const Collider& volume) {
    // An inactive one was taken by the courier in this step.
    return volume.HasTag(Keys::Tags_Item) && volume.IsActive() ? volume.GetComponent<IngameItem>() : nullptr;
}

}  // namespace

void CharacterAnimator::Describe(Fields<CharacterAnimator>& fields) {
    fields("m_Character", &CharacterAnimator::m_Character);
    fields.Operation("ReadyShoot", &CharacterAnimator::ReadyShoot);
}

void CharacterAnimator::ReadyShoot() { m_Character->IsReadyShoot = true; }

void CharacterTriggerCollision::Describe(Fields<CharacterTriggerCollision>& fields) {
    fields("m_Character", &CharacterTriggerCollision::m_Character);
}

LandType CharacterTriggerCollision::GetLandType() const { return m_Character->GetLandType(); }

int CharacterTriggerCollision::GetSubType() const { return m_Character->GetSubType(); }

void CharacterTriggerCollision::OnHit(BigNumber damage) { m_Character->OnHit(damage); }

void CharacterTriggerCollision::OnHit(BigNumber damage, const StatList& stats, DamageType2 damageType2) {
    m_Character->OnHit(damage, stats, damageType2);
}

void CharacterTriggerCollision::OnHit(BigNumber damage, const StatList& stats, DamageType damageType,
                                      DamageType2 damageType2) {
    m_Character->OnHit(damage, stats, damageType, damageType2);
}

int CharacterTriggerCollision::ApplyBuff(const std::shared_ptr<Buff>& buff) { return m_Character->ApplyBuff(buff); }

void CharacterTriggerCollision::WhenTriggerEntered(Collider& other) {
    if (other.HasTag(Keys::Tags_Enemy)) {
        Touch(other);
    } else if (const auto item = ItemOf(other)) {
        // The reward is read from the item before the item is put away.
        m_Character->PickUpItem(*item);
        item->Deactive();
    }
}

void CharacterTriggerCollision::WhenTriggerStayed(Collider& other) {
    m_TimeChecker -= Time::Delta();
    // At 0.75 seconds between touches, an enemy that stays for 2 seconds hits on entry and then
    // about twice more.
    if (m_TimeChecker <= 0 && other.HasTag(Keys::Tags_Enemy)) Touch(other);
}

void CharacterTriggerCollision::Touch(Collider& enemyVolume) {
    m_TimeChecker = kTouchInterval;
    // IMPACT is the kind that BonusImpactDamageReduction lowers in Character::ReduceDamage.
    if (const auto enemy = enemyVolume.GetComponent<Enemy>()) OnHit(enemy->GetDamage(), {}, DamageType2::IMPACT);
}

void CharacterPickUpMagnet::WhenTriggerEntered(Collider& other) {
    if (const auto item = ItemOf(other)) item->Absorb(GetObject());
}

}  // namespace game
