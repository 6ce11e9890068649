#pragma once

#include "config/ItemPackage.h"
#include "ui/menus/widgets/UIItem.h"

namespace game {

/// A tile that shows one bundle of a reward: equipment as its own tile, anything else as an icon and an amount.
class UIItemReward : public UIItem {
public:
    static void Describe(Fields<UIItemReward>& fields);
    static engine::Sprite GetSpriteByID(const ItemPackage& ip);

    void Setup(const ItemPackage& ip);
    void Setup(const std::shared_ptr<ItemPackage>& ip) { Setup(*ip); }
    void OnOpenPrivilegeSenior();

private:
    void SetupEquipment(const EquipmentConfigData& config);
    void SetupItem(const ItemPackage& ip);
    void SetPictureInset(float inset);

    Ref<engine::Text> m_Amount;
};

}  // namespace game
