/*
 * Turns the template lists bound in Describe into lookup tables, once, when the component is
 * created. Wings are keyed by device id and outfits by hero and device id, while weapons are found
 * by the template's name, which carries the rank. The getters only read these tables, so a
 * template put into a list after WhenCreated has run is not found.
 */
#include "match/hero/EquipmentManager.h"

#include "core/GameTypes.h"
#include "core/Lookup.h"
#include "core/Singleton.h"
#include "match/hero/EquipmentItem.h"

namespace game {
namespace {

template <class Map>
Template Find(const Map& table, const typename Map::key_type& key) {
    // Uses find because operator[] would insert an empty entry for a missing key, and cannot be
    // called on a const map.
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

int DeviceIDOf(Template prefab) { return prefab->GetComponent<EquipmentItem>()->m_DeviceID; }

}  // namespace

void EquipmentManager::Describe(Fields<EquipmentManager>& fields) {
    fields("m_WeaponPrefabs", &EquipmentManager::m_WeaponPrefabs);
    fields("m_WingPrefabs", &EquipmentManager::m_WingPrefabs);
    fields("m_IngameLarzEquipmentPrefabs", &EquipmentManager::m_IngameLarzEquipmentPrefabs);
    fields("m_IngameHankEquipmentPrefabs", &EquipmentManager::m_IngameHankEquipmentPrefabs);
    fields("m_IngameFenrirEquipmentPrefabs", &EquipmentManager::m_IngameFenrirEquipmentPrefabs);
    fields("m_IngameAdaEquipmentPrefabs", &EquipmentManager::m_IngameAdaEquipmentPrefabs);
}

void EquipmentManager::WhenCreated() {
    TakeOver(m_Instance, *this);
    Log::Info("EEEEE");
    for (const Template& wing : m_WingPrefabs) {
        // An empty slot in the list is skipped here, before DeviceIDOf would dereference it.
        if (wing) m_WingPrefabDic.emplace(DeviceIDOf(wing), wing);
    }
    for (const Template& weapon : m_WeaponPrefabs)
        m_WeaponConfigs.push_back({DeviceIDOf(weapon), weapon->Name(), weapon});
    AddOutfits(m_IngameLarzEquipmentPrefabs);
    AddOutfits(m_IngameHankEquipmentPrefabs);
    AddOutfits(m_IngameFenrirEquipmentPrefabs);
    AddOutfits(m_IngameAdaEquipmentPrefabs);
}

void EquipmentManager::AddOutfits(const std::vector<Template>& prefabs) {
    for (const Template& prefab : prefabs) {
        const auto item = prefab->GetComponent<EquipmentItem>();
        // A piece whose hero sorts below LARZ in the enum goes into neither table.
        if (item->m_CharacterType < CharacterType::LARZ) continue;
        const std::pair key(item->m_CharacterType, item->m_DeviceID);
        // The piece's own fields choose its table and key, not the list it came from: one listed
        // under another hero is still filed under its own m_CharacterType. Pieces that are neither
        // helmet nor armour are passed over.
        if (item->m_EquipmentType == EquipmentType::HELMET) m_HelmetDic.emplace(key, prefab);
        if (item->m_EquipmentType == EquipmentType::ARMOR) m_ArmorDic.emplace(key, prefab);
    }
}

Template EquipmentManager::GetWeaponEquipmentPrefab(int id, int rank) const {
    // Id 12 at rank 3 gives "Weapon_12_3", which has to equal the template's name exactly.
    // Renaming a weapon template therefore makes it unfindable, whatever its m_DeviceID says.
    const std::string name = "Weapon_" + std::to_string(id) + "_" + std::to_string(rank);
    return lookup::ByField(m_WeaponConfigs, &WeaponPrefabConfig::prefabName, name, &WeaponPrefabConfig::weapon);
}

Template EquipmentManager::GetHelmetEquipmentPrefab(int id, CharacterType characterType) const {
    return Find(m_HelmetDic, {characterType, id});
}

Template EquipmentManager::GetArmorEquipmentPrefab(int id, CharacterType characterType) const {
    return Find(m_ArmorDic, {characterType, id});
}

Template EquipmentManager::GetWingPrefab(int id) const { return Find(m_WingPrefabDic, id); }

Template EquipmentManager::GetEquipmentPrefab(int id, EquipmentType equipmentType, CharacterType characterType,
                                              int rank) const {
    // The rank counts only for weapons, and the hero only for helmets and armour; the argument
    // that does not apply is ignored.
    switch (equipmentType) {
        case EquipmentType::WEAPON: return GetWeaponEquipmentPrefab(id, rank);
        case EquipmentType::HELMET: return GetHelmetEquipmentPrefab(id, characterType);
        case EquipmentType::ARMOR: return GetArmorEquipmentPrefab(id, characterType);
        default: return nullptr;
    }
}

}  // namespace game
