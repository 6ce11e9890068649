#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "core/MiniPool.h"
#include "core/UICanvas.h"

namespace game {

class UIItem;
struct EquipmentConfigData;

/// The catalogue of every weapon, helmet and armour of the heroes who can be had, the rarest first.
class PopupAllItem : public UICanvas {
public:
    static void Describe(Fields<PopupAllItem>& fields);

    void Setup();
    void OnClickOnItem(int itemID, EquipmentType equipmentType);

private:
    void WhenCreated() override { Init(false); }
    void LoadItemByHero();

    Template m_UIItemPrefab;
    Ref<Object> m_UIItemParent;
    std::vector<const EquipmentConfigData*> m_AllItems;
    MiniPool<UIItem> m_UIItems;
};

}  // namespace game
