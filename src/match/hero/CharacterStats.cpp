/*
 * Turns skills, ranks and gears into bonuses on the hero, his weapons and the auras around him.
 * Weapons must be mounted first, since weapon bonuses reach only those in m_Weapons at that
 * moment. InitSkillData has to come before InitBonusStats, which grants each talent and also
 * records its value in m_SkillStatConfigs. InitEquipmentGear belongs after both, because OnAddGear
 * looks up that record to strengthen gears. Stats without special handling end in AddBonus, which
 * sorts them into the hero's running totals.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/PrefabManager.h"
#include "core/StatType.h"
#include "match/combat/Buff.h"
#include "match/effects/OrbAura.h"
#include "match/hero/Character.h"
#include "match/patterns/HeroPatterns.h"
#include "match/weapons/Weapon.h"
#include "profile/EquipmentItemData.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using enum StatType;

constexpr int kBuiltInGearLevel = 10;
constexpr float kIceTickBonus = 5;  ///< Percent of the weapon's damage, on top of the gear's value.
constexpr float kAuraBuffTime = 3;
constexpr float kPoisonAuraBuffTime = 6;
constexpr float kAuraSpacing = 45;  ///< Degrees.

std::optional<int> BuiltInGearOf(CharacterType hero) {
    switch (hero) {
        case CharacterType::LARZ: return 2;
        case CharacterType::HANK: return 3;
        case CharacterType::FENRIR: return 4;
        default: return std::nullopt;
    }
}

}  // namespace

// The skills are copied by value, so a later change to the shared originals does not reach a hero
// already in play.
void Character::InitSkillData(std::span<const std::shared_ptr<SkillData>> skills) {
    m_SkillData.clear();
    for (const auto& skill : skills) m_SkillData.push_back(*skill);
}

void Character::InitEquipmentGear() {
    if (const auto id = BuiltInGearOf(m_CharacterType)) {
        // A local is enough here, because OnAddGear keeps only the gear's i and not the gear.
        GearData gear;
        gear.Init(*id, kBuiltInGearLevel);
        OnAddGear(gear);
    }
    // Empty slots are null and skipped. A wing has no place in this list, so it brings no gears.
    const EquipmentItemData* const socketed[] = {m_WeaponData.get(), m_HelmetData.get(), m_ArmorData.get()};
    for (const EquipmentItemData* item : socketed) {
        if (!item) continue;
        for (const auto& gear : item->GetGearDatas()) OnAddGear(*gear);
    }
}

void Character::InitBonusStats() {
    // Only the record starts afresh. The bonuses granted below add to what the hero has already,
    // so this is to run once for each hero.
    m_SkillStatConfigs.clear();
    for (const SkillData& skill : m_SkillData) {
        const SkillOnBoard* talent = GameData::Instance()->GetCharacterSkill(skill.id);
        // A skill whose p is zero or less, or that GameData has no talent for, gives nothing.
        if (skill.p <= 0 || !talent) continue;
        const float value = talent->GetSkillValue(skill.p);
        AddStatToCharacter(talent->GetSkillStatType(), value);
        // Some stats work only through this record. DAMAGE_PER_SECOND, for one, has no case in
        // AddStatToCharacter and waits here until a fire, ice or poison gear asks for it.
        AddSkillStatConfigs(talent->GetSkillStatType(), value);
    }
}

float Character::GetStatValueFromSkill(StatType statType) const {
    const auto found = m_SkillStatConfigs.find(statType);
    // A stat that no talent raised counts as 0, which leaves the gear values that are added to it
    // or multiplied by it as they were.
    return found == m_SkillStatConfigs.end() ? 0 : found->second;
}

float Character::RaisedBySkill(float value, StatType statType) const {
    // The skill value is a percentage: 20 with a skill of 30 becomes 20 * 1.3 = 26.
    return value * (1 + GetStatValueFromSkill(statType) / 100);
}

// Ranks, talents and gears each reach their own choice of stats, and some of those in their own way.

void Character::ExecuteBonusStat(const StatConfig& stat) {
    switch (stat.statType) {
        case HP: return AddBonusMaxHP(stat.value);
        // Only whole lives count, so 1.8 gives 1.
        case EXTRA_LIFE: return AddBonus(EXTRA_LIFE, std::trunc(stat.value));
        case ATK:
        case MOVE_SPEED:
        case DAMAGE_TO_BOSS:
        case ALL_DAMAGE_REDUCE:
        case EVADE:
        case SHIELD: return AddBonus(stat.statType, stat.value);
        default: return;
    }
}

void Character::AddStatToCharacter(StatType statType, float value) {
    switch (statType) {
        case HP:
        // A SHIELD talent raises maximum health, whereas the same stat from a rank adds to
        // BonusShield.
        case SHIELD: return AddBonusMaxHP(value);
        // Critical talents stay on the hero; critical gears go to the weapons in OnAddGear.
        case CRITICAL: BonusCritical += value; return;
        case CRITICAL_DAMAGE: BonusCriticalDamage += value; return;
        case ATK:
        case MOVE_SPEED:
        case RATE_OF_FIRE:
        case DAMAGE_TO_BOSS:
        case EVADE: return AddBonus(statType, value);
        default: return;
    }
}

void Character::OnAddGear(const GearData& gear) {
    const StatType type = gear.GetGearStatType();
    const float value = gear.GetGearValue();
    switch (type) {
        // The gear's own value goes along unchanged, and the damage is worked out apart from it.
        // With a value of 20 and a skill of 10 the weapon gets 20 and (20 + 5) * 1.1 = 27.5.
        case ICE: ApplyToWeapons({ICE, value, RaisedBySkill(value + kIceTickBonus, DAMAGE_PER_SECOND)}); break;
        case FIRE:
        case POISON: ApplyToWeapons({type, RaisedBySkill(value, DAMAGE_PER_SECOND)}); break;
        case PIERCING: ApplyToWeapons({PIERCING, value + GetStatValueFromSkill(PIERCING)}); break;
        case RICOCHET_SHOT:
        // Both ricochet stats reach the weapon as RICOCHET_SHOT. The skill is added in points
        // here, not as a percentage: 30 with a skill of 10 makes 40.
        case RICOCHET_DAMAGE: ApplyToWeapons({RICOCHET_SHOT, value + GetStatValueFromSkill(RICOCHET_SHOT)}); break;
        case CRITICAL:
        case CRITICAL_DAMAGE: ApplyToWeapons({type, value}); break;
        case DOUBLE_SHOT:
        case DOUBLE_BULLET_DAMAGE:
            for (const auto& weapon : m_Weapons) weapon->ActiveDoubleShot(RaisedBySkill(value, DOUBLE_BULLET_DAMAGE));
            break;
        case CONE_SHOT:
        case CONE_SHOT_DAMAGE: AddConeShot(value + GetStatValueFromSkill(CONE_SHOT_DAMAGE)); break;
        case FIRE_AURA: AddOrbAura("FireAura", std::make_shared<FireBuff>(), kAuraBuffTime, value); break;
        case ICE_AURA: AddOrbAura("IceAura", std::make_shared<SlowBuff>(), kAuraBuffTime, value); break;
        case POISON_AURA: AddOrbAura("PoisonAura", std::make_shared<PoisonBuff>(), kPoisonAuraBuffTime, value); break;
        default: AddBonus(type, value);
    }
    // Recorded for every gear, even one whose stat AddBonus has no case for.
    m_GearItems.push_back(gear.i);
}

void Character::AddBonus(StatType statType, float value) {
    switch (statType) {
        case ATK: AddBonusOutcomingDamage(value); break;
        case MOVE_SPEED: AddBonusMoveSpeed(value); break;
        case RATE_OF_FIRE: AddBonusRateOfFire(value); break;
        case ALL_DAMAGE_REDUCE: AddReduceIncomingDamage(value); break;
        case IMPACT_DAMAGE_REDUCE: BonusImpactDamageReduction += value; break;
        case BULLET_DAMAGE_REDUCE: BonusBulletDamageReduction += value; break;
        case EVADE: BonusEvade += value; break;
        case GOLD_EARN: BonusGoldDrop += value; break;
        case FOOD_EARN: BonusFoodDrop += value; break;
        case DAMAGE_TO_BOSS: BonusBossDamage += value; break;
        case GROUND_DAMAGE: BonusGroundDamage += value; break;
        case AIR_DAMAGE: BonusAirDamage += value; break;
        case SHIELD: BonusShield += value; break;
        case EXTRA_LIFE: BonusExtraLife += value; break;
        case REGEN_SHIELD: BonusShieldRegenRate += value; break;
        // The fraction is lost at each addition, not at the end: two gears of 1.6 give 1 + 1 = 2,
        // not 3.
        case ATTACK_POINT: BonusAttackPoint += engine::TruncateToInt(value); break;
        case SHIELD_POINT: BonusShieldPoint += engine::TruncateToInt(value); break;
        default: break;
    }
}

void Character::AddBonusRateOfFire(float value) {
    // The bonus is stored in the weapons and not in the hero, so a weapon mounted later would go
    // without it.
    for (const auto& weapon : m_Weapons) weapon->AddBonusRateOfFirePercent(value);
}

void Character::ApplyToWeapons(const StatConfig& stat) {
    for (const auto& weapon : m_Weapons) weapon->ApplyStatConfig(stat);
}

void Character::AddConeShot(float damagePercent) {
    for (const auto& weapon : m_Weapons) {
        // Each weapon gets a pattern object of its own, placed under that weapon; a second cone
        // gear adds another beside it.
        const auto pattern = Object::Create("SPConeShoot", &weapon->GetObject())->AddComponent<SPConeShoot>();
        pattern->SetDamagePercent(damagePercent);
        weapon->AddShootPattern(pattern);
    }
}

void Character::AddOrbAura(std::string_view name, std::shared_ptr<Buff> buff, float duration, float gearValue) {
    const float strength = RaisedBySkill(gearValue, DAMAGE_PER_SECOND);
    buff->Init(buff->buffType, strength, duration, false);
    // The strength is a percentage of the hero's attack in the profile, not of his damage in the
    // match. A gear of 20 with a skill of 50 gives a strength of 30, and an attack of 200 then
    // makes 60 damage.
    buff->damageOverTime = ProfileManager::MyProfile().GetAttackFromCharacter(m_CharacterType) * strength / 100;

    const auto aura = PrefabManager::Instance()->SpawnPool(name, Position())->GetComponent<OrbAura>();
    // The count is read before this aura joins the list, so the first stands at 0 degrees, the
    // second at 45 and the third at 90. A ninth would come to 360 and share the first one's angle.
    aura->GetObject().SetLocalEulerAngles({0, kAuraSpacing * m_OrbAuras.size(), 0});
    aura->Setup(buff->damageOverTime, GetObject());
    aura->ApplyBuff(buff);
    aura->Active(true);
    m_OrbAuras.push_back(aura);
}

}  // namespace game
