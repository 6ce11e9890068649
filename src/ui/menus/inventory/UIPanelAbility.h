#pragma once

#include <functional>
#include <vector>

#include "config/StatConfig.h"
#include "core/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct EquipmentConfigData;

/// The tile of the ability that one rank of an item opens.
class UIAbility : public Component {
public:
    static void Describe(Fields<UIAbility>& fields);

    void Setup(int index, StatConfig stat, bool isUnlocked);
    void SetOnClick(std::function<void(int index)> callback) { m_OnClickCallback = std::move(callback); }
    void OnClick();

    StatConfig m_StatConfig;
    int m_AbilityRank = 0;  ///< The item's rank that opens it.

private:
    Ref<engine::Image> m_ImageAbility, m_ImageLock;
    int m_AbilityIndex = 0;
    std::function<void(int)> m_OnClickCallback;
};

/// An item's abilities, as many as its rarity gives, with the description of the selected one.
class UIPanelAbility : public Component {
public:
    static void Describe(Fields<UIPanelAbility>& fields);

    /// `stats` holds one for each rank.
    void Setup(int itemID, int weaponRank, const EquipmentConfigData& equipmentConfigData,
               const std::vector<StatConfig>& stats, bool isResetSelector);
    void OnSelectAbility(int index);

private:
    static constexpr int kNone = -1;

    void EachFrame() override { PlaceMarker(); }
    void UpdateAbilityDescription();
    void PlaceMarker();

    std::vector<Ref<UIAbility>> m_UIAbilities;
    Ref<engine::Text> m_TextAbilityDescription, m_TextRequireRank;
    Ref<Object> m_PanelLocked, m_SelectPoint;

    StatConfig m_StatConfig;
    int m_ItemID = 0;
    int m_WeaponRank = kNone;
    int m_SelectedAbilityIndex = kNone;
    int m_SelectedAbilityRank = kNone;
    int m_MaxAbility = 1;
};

}  // namespace game
