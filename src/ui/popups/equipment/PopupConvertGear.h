#pragma once

#include <memory>

#include "ui/popups/equipment/GearPopup.h"

namespace game {

class EquipmentItemData;
class GearData;
class UIGear;

/// Sells draws of another gear at the same level. A drawn gear replaces the socketed one only when the player saves it.
class PopupConvertGear : public GearPopup {
public:
    static void Describe(Fields<PopupConvertGear>& fields);

    void Setup(std::shared_ptr<GearData> gearData, int slotID, std::shared_ptr<EquipmentItemData> equipmentItemData);
    void OnConvert();
    void OnSave();

private:
    void WhenCreated() override;

    /// Null for no offer.
    void Offer(std::shared_ptr<GearData> gear);
    void UpdateUpgradeStatus();

    Ref<UIGear> m_UICurrentGear, m_UINextGear;
    Ref<engine::Text> m_TextGoldCost, m_TextDustCost;
    Ref<engine::Text> m_TextCurrentGearDescription, m_TextNextGearDescription, m_TextGearLevel, m_TextGearNextLevel;
    Ref<engine::Button> m_ButtonConvert, m_ButtonSave;
    Ref<Object> m_UnknowText;

    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    std::shared_ptr<GearData> m_GearData;
    int m_SlotID = 0;
    GearPrice m_Price;  ///< Of one draw.
};

}  // namespace game
