#pragma once

#include <memory>
#include <vector>

namespace game {

class ArmorData;
class HelmetData;
class WeaponData;

/// The owned items that only one hero can wear: the same records as in the profile's inventory.
struct CharacterEquipmentGroup {
    int characterID = 0;
    std::vector<std::shared_ptr<WeaponData>> weaponDatas;
    std::vector<std::shared_ptr<HelmetData>> helmetDatas;
    std::vector<std::shared_ptr<ArmorData>> armorDatas;

    void AddWeapon(std::shared_ptr<WeaponData> weapon);
    void AddHelmet(std::shared_ptr<HelmetData> helmet);
    void AddArmor(std::shared_ptr<ArmorData> armor);
    void RemoveWeapon(std::shared_ptr<WeaponData> weapon);
    void RemoveHelmet(std::shared_ptr<HelmetData> helmet);
    void RemoveArmor(std::shared_ptr<ArmorData> armor);
    void ClearAll();
    int GetTotalItems() const;
};

}  // namespace game
