#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"

namespace game {

struct WeaponPrefabConfig {
    int id = 0;
    std::string prefabName;
    Template weapon;
};

/// Knows the model of every weapon, helmet, armour and wing, for the hero and for the screens that show him.
/// A lookup that misses gives an empty handle; of two templates for one item, the first listed counts.
class EquipmentManager : public Component {
public:
    static void Describe(Fields<EquipmentManager>& fields);
    static Ref<EquipmentManager> Instance() { return m_Instance; }

    Template GetWeaponEquipmentPrefab(int id, int rank) const;
    Template GetHelmetEquipmentPrefab(int id, CharacterType characterType) const;
    Template GetArmorEquipmentPrefab(int id, CharacterType characterType) const;
    Template GetWingPrefab(int id) const;
    /// Not for wings.
    Template GetEquipmentPrefab(int id, EquipmentType equipmentType, CharacterType characterType, int rank) const;

private:
    using OutfitTable = std::map<std::pair<CharacterType, int>, Template>;

    void WhenCreated() override;
    void AddOutfits(const std::vector<Template>& prefabs);

    static inline Ref<EquipmentManager> m_Instance;

    std::vector<Template> m_WeaponPrefabs;
    std::vector<Template> m_WingPrefabs;
    std::vector<Template> m_IngameLarzEquipmentPrefabs;
    std::vector<Template> m_IngameHankEquipmentPrefabs;
    std::vector<Template> m_IngameFenrirEquipmentPrefabs;
    std::vector<Template> m_IngameAdaEquipmentPrefabs;

    std::vector<WeaponPrefabConfig> m_WeaponConfigs;
    std::map<int, Template> m_WingPrefabDic;
    OutfitTable m_HelmetDic;
    OutfitTable m_ArmorDic;
};

}  // namespace game
