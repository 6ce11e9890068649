/*
 * Applies the stats of ranks and gears to a weapon. `ApplyRankStats` feeds the stats of each
 * reached rank to `ApplyStatConfig`, which changes the weapon, its bullet description or its
 * sub-weapons. Status effects live in the bullet description, at most one looked up per type, and
 * are refreshed in place. The description must already exist, so `InitWeapon` creates it first.
 */
#include <ranges>

#include "config/EquipmentConfigData.h"
#include "config/RankLineStats.h"
#include "core/StatType.h"
#include "match/combat/Buff.h"
#include "match/patterns/BulletInfo.h"
#include "match/weapons/Weapon.h"

namespace game {
namespace {

// Seconds.
constexpr float kIceDuration = 3;
constexpr float kFireDuration = 3;
constexpr float kPoisonDuration = 8;

// `Kind` must construct with this same `type`, or the next search would miss it and add another.
template <class Kind>
std::shared_ptr<Buff> FindOrAdd(std::vector<std::shared_ptr<Buff>>& buffs, BuffType type) {
    const auto found = std::ranges::find(buffs, type, &Buff::buffType);
    return found != buffs.end() ? *found : buffs.emplace_back(std::make_shared<Kind>());
}

}  // namespace

void Weapon::ApplyRankStats(const WeaponConfigData& config) {
    // Rank 3 takes the first three entries, and a rank past the end takes them all. The clamp is
    // there because `take` must not be given a negative count.
    for (const WeaponRankStats& rank : config.rankStats | std::views::take(std::max(m_Rank, 0))) {
        for (const StatConfig& stat : rank) {
            if (IsWeaponRankStat(stat.statType)) ApplyStatConfig(stat);
        }
    }
}

void Weapon::ApplyStatConfig(const StatConfig& stat) {
    const float value = stat.value;
    BulletInfo& bullets = *m_BulletInfo;
    // The field is passed as a member pointer, so one loop serves several stats.
    const auto addToSubWeapons = [&](float Weapon::*field) {
        for (const auto& weapon : m_SubWeapons) (*weapon).*field += value;
    };
    const auto addToAllBullets = [&](float BulletInfo::*field) {
        bullets.*field += value;
        // Relies on each sub-weapon having its own bullets, which holds because `InitSubWeapons`
        // drops those never set up.
        for (const auto& weapon : m_SubWeapons) (*weapon->m_BulletInfo).*field += value;
    };
    switch (stat.statType) {
        case StatType::ATK:
            // Read by `GetDamage` at each shot, so it needs no further update.
            m_BonusDamage += value;
            addToSubWeapons(&Weapon::m_BonusDamage);
            break;
        case StatType::DAMAGE_TO_BOSS:
            bullets.boss += value;
            addToSubWeapons(&Weapon::m_BaseBossDamage);
            break;
        case StatType::GROUND_DAMAGE:
            bullets.ground += value;
            addToSubWeapons(&Weapon::m_BaseGroundDamage);
            break;
        case StatType::AIR_DAMAGE:
            bullets.flying += value;
            addToSubWeapons(&Weapon::m_BaseFlyingDamage);
            break;
        case StatType::RATE_OF_FIRE: AddBonusRateOfFire(value); break;
        // This and the next two replace the value where most stats add to it: 20 and then 30
        // leaves 30, not 50.
        case StatType::PUSH_BACK: bullets.pushBack = value; break;
        case StatType::PIERCING: bullets.piercing = value; break;
        case StatType::RICOCHET_SHOT: bullets.ricochet = value; break;
        // The fraction is dropped at each application, so 1.5 applied twice adds 2, not 3.
        case StatType::BURST_FIRE: bullets.burstFire += engine::TruncateToInt(value); break;
        case StatType::DEATH_TOUCH: bullets.deadTouch += value; break;
        case StatType::CRITICAL: addToAllBullets(&BulletInfo::criticalChance); break;
        case StatType::CRITICAL_DAMAGE: addToAllBullets(&BulletInfo::criticalDamage); break;
        // Ice takes its damage percent from `value2`; fire and poison use `value` for both
        // strength and damage.
        case StatType::ICE: ApplyBuffStat(stat, kIceDuration, stat.value2); break;
        case StatType::FIRE: ApplyBuffStat(stat, kFireDuration, value); break;
        case StatType::POISON: ApplyBuffStat(stat, kPoisonDuration, value); break;
        default: break;
    }
}

void Weapon::ApplyBuffStat(const StatConfig& stat, float duration, float tickPercent) {
    const std::shared_ptr<Buff> buff = GetBuff(stat);
    buff->Init(buff->buffType, stat.value, duration, false);
    // Fixed from the damage at this moment: 200 at 15 percent gives 30. An attack stat applied
    // later does not raise it until the effect is applied again. It needs an owner, since
    // `GetDamage` reads one.
    buff->damageOverTime = GetDamage() * tickPercent / 100;
}

std::shared_ptr<Buff> Weapon::GetBuff(const StatConfig& stat) {
    switch (stat.statType) {
        case StatType::ICE: return FindOrAdd<SlowBuff>(m_BulletInfo->buffes, BuffType::ICE);
        case StatType::FIRE: return FindOrAdd<FireBuff>(m_BulletInfo->buffes, BuffType::FIRE);
        case StatType::POISON: return FindOrAdd<PoisonBuff>(m_BulletInfo->buffes, BuffType::POISON);
        default: return nullptr;
    }
}

}  // namespace game
