/*
 * Keeps one hero's item records in three lists, one for each kind, and counts over all three. The
 * lists check for neither duplicates nor null, so the caller decides what goes in.
 */
#include "profile/CharacterEquipmentGroup.h"

namespace game {

void CharacterEquipmentGroup::AddWeapon(std::shared_ptr<WeaponData> weapon) {
    weaponDatas.push_back(std::move(weapon));
}
void CharacterEquipmentGroup::AddHelmet(std::shared_ptr<HelmetData> helmet) {
    helmetDatas.push_back(std::move(helmet));
}
void CharacterEquipmentGroup::AddArmor(std::shared_ptr<ArmorData> armor) { armorDatas.push_back(std::move(armor)); }

// Compares pointers, not contents: an equal copy stays, and removing an absent record changes
// nothing.
void CharacterEquipmentGroup::RemoveWeapon(std::shared_ptr<WeaponData> weapon) { std::erase(weaponDatas, weapon); }
void CharacterEquipmentGroup::RemoveHelmet(std::shared_ptr<HelmetData> helmet) { std::erase(helmetDatas, helmet); }
void CharacterEquipmentGroup::RemoveArmor(std::shared_ptr<ArmorData> armor) { std::erase(armorDatas, armor); }

void CharacterEquipmentGroup::ClearAll() {
    weaponDatas.clear();
    helmetDatas.clear();
    armorDatas.clear();
}

int CharacterEquipmentGroup::GetTotalItems() const {
    return static_cast<int>(weaponDatas.size() + helmetDatas.size() + armorDatas.size());
}

}  // namespace game
