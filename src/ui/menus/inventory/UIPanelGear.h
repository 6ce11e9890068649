#pragma once

#include <memory>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class EquipmentItemData;
class GearData;
class UIGear;
struct EquipmentConfigData;

/// An item's gear sockets. The selected one can be filled for free, and its gear upgraded or converted.
class UIPanelGear : public Component {
public:
    static void Describe(Fields<UIPanelGear>& fields);

    void Setup(std::shared_ptr<EquipmentItemData> equipmentData, const EquipmentConfigData& dataConfig);
    /// For an item that is not owned: every socket is closed, so there is nothing to tap.
    void ActiveShow(const EquipmentConfigData& dataConfig) { Setup(nullptr, dataConfig); }

    /// Sockets count from 1.
    void OnClick(int id);
    void OnUnlock();
    void OnUpgrade();
    void OnConvert();

private:
    void WhenCreated() override;
    void EachFrame() override;

    bool IsOpen(int socket) const;
    std::shared_ptr<GearData> GearIn(int socket) const;
    void ShowSocket(int socket);
    void UpdateSelectedGearInfo();

    std::vector<Ref<UIGear>> m_UIGears;
    Ref<engine::Text> m_TextGearDescription, m_TextGearRequireStar;
    Ref<engine::Button> m_ButtonUpgrade, m_ButtonUnlock, m_ButtonConvert;
    Ref<Object> m_PanelLock, m_PanelUnLock, m_SelectedPoint;

    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    const EquipmentConfigData* m_EquipmentConfigData = nullptr;
    Ref<UIGear> m_SelectedGear;
    std::shared_ptr<GearData> m_SelectedGearData;
    int m_MaxGearSlot = 1;
};

}  // namespace game
