#include "match/hero/Heroes.h"

#include <array>

#include "config/EquipmentConfigData.h"
#include "engine/scene/Animator.h"
#include "match/weapons/Weapon.h"

namespace game {
namespace {

// The percentage of the hero's attack that each bullet carries, by his level in the match.
constexpr std::array kHankDamage{30, 35, 40, 45, 50, 55};
constexpr std::array kFenrirDamage{50, 40, 45, 40, 45, 50};

}  // namespace

void Character_Hank::SetIngameLevel(int point) {
    Character::SetIngameLevel(point);
    if (point >= 0 && point <= m_MaxIngameLevel) m_Damage = m_TotalBaseDamage * kHankDamage[point] / 100;
}

void Character_Fenrir::InitWeapon(Template prefab, std::shared_ptr<WeaponData> weaponData,
                                  const WeaponConfigData& config) {
    InitTwinWeapons(prefab, std::move(weaponData), config);
    GetWeapons().front()->SetCurrentReloadTime(0.5f / config.rateOfFire);
}

void Character_Fenrir::SetIngameLevel(int point) {
    Character::SetIngameLevel(point);
    if (point >= 0 && point <= m_MaxIngameLevel) m_Damage = m_TotalBaseDamage * kFenrirDamage[point] / 100;
}

void Character_Ada::InitCharacter(int level, const CharacterDataConfig& characterData) {
    Character::InitCharacter(level, characterData);
    // Her bullets still carry her whole attack, and the tables are balanced for that.
    m_TotalBaseDamage /= 2;
}

void Character_Ada::InitWeapon(Template prefab, std::shared_ptr<WeaponData> weaponData,
                               const WeaponConfigData& config) {
    InitTwinWeapons(prefab, std::move(weaponData), config);
    m_Animator->Rebind();
}

}  // namespace game
