#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace game {

class EquipmentItemData;
class UIItem;

/// Shows what the hero wears of one kind, or the equipped courier.
class UIEquipSlot : public Component {
public:
    static void Describe(Fields<UIEquipSlot>& fields);

    /// Null empties it.
    void Setup(std::shared_ptr<EquipmentItemData> equipData);
    void SetupCourier();
    void SetUnLocked(bool isUnlocked);
    /// Only the courier's slot answers while it is empty.
    void OnClick();

    std::function<void()> m_OnClick;

private:
    Ref<UIItem> m_UIItem;
    Ref<Object> m_PanelLocked;
    EquipmentType m_EquipType = EquipmentType::WEAPON;

    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    bool IsUnlocked = false;
};

}  // namespace game
