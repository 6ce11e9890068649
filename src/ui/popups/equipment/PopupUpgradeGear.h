#pragma once

#include <memory>

#include "core/GameTypes.h"
#include "ui/popups/equipment/GearPopup.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class EquipmentItemData;
class GearData;
class UIGear;
struct GearCost;

/// Sells a gear's next level. With its attribute unlocked, the gear also turns into a random other one.
class PopupUpgradeGear : public GearPopup {
public:
    static void Describe(Fields<PopupUpgradeGear>& fields);

    /// The attribute starts out locked.
    void Setup(std::shared_ptr<EquipmentItemData> equipmentItemData, std::shared_ptr<GearData> gearData,
               EquipmentType equipmentType);
    void OnUpgrade();
    void OnUpgradeWithLockAttribute();
    void OnSelectLockAttribute();

private:
    void WhenCreated() override;

    GearPrice Price() const;
    bool CanUpgrade() const;
    void BuyLevelAs(int gearID);
    void UpdateUpgradeStatus();
    void UpdateStatus();
    void UpdateLockAttributeStatus();

    Ref<UIGear> m_UICurrentGear, m_UICurrentGearLock, m_UINextGearLock;
    Ref<engine::Text> m_TextUpgradeGoldCost, m_TextUpgradeDustCost;
    Ref<engine::Text> m_TextCurrentGearDes, m_TextCurrentGearLockDes, m_TextNextGearLockDes;
    Ref<engine::Text> m_TextCurrentGearLevel, m_TextCurrentGearLevel2, m_TextNextGearLevel;
    Ref<engine::Button> m_ButtonUpgrade, m_ButtonUpgradeLockAttribute, m_ButtonLockAttribute, m_ButtonMaxClose;
    Ref<Object> m_PanelUpgradeNormal, m_PanelUpgradeLockAttribute, m_ImageTicked;
    Ref<Object> m_PanelOffer;  ///< The price and the switch, which go at the top level.
    Ref<engine::Animator> m_LevelUpAnimator;

    std::shared_ptr<EquipmentItemData> m_EquipmentData;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    std::shared_ptr<GearData> m_CurrentGearData;
    int m_GearLevel = 0;
    const GearCost* m_GearCost = nullptr;  ///< Of the next level; null when there is none.
    bool IsLockAbility = true;
};

}  // namespace game
