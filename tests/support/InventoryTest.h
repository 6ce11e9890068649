#pragma once

#include "profile/EquipmentItemData.h"
#include "support/MenuTest.h"
#include "ui/menus/widgets/UIItem.h"
#include "ui/menus/widgets/UIPanelItemList.h"

namespace game {

/// The menus, with ways to give the player items and to tap their tiles.
class InventoryTest : public MenuTest {
public:
    using Item = std::shared_ptr<EquipmentItemData>;
    using MenuTest::Play;
    using MenuTest::Profile;

    static Item Give(EquipmentType kind, int configID, int level = 1, int rank = 1) {
        const Item item = Profile().GetEquipmentItemByInventoryID(Profile().AddEquipmentItem(configID, kind));
        item->lv = level;
        item->rk = rank;
        return item;
    }
    static Item WornWeapon() { return Profile().GetSelectedWeaponByCharacter(Profile().GetSelectedCharacterID()); }
    static void AddGear(EquipmentItemData& item, int id, int level) {
        item.gs.emplace_back(std::make_shared<GearData>())->Init(id, level);
    }
    static void SetGold(int amount) {
        Profile().ConsumeGold(Profile().GetGold());
        Profile().AddGold(amount);
    }

    /// `list` is the name of an item grid.
    void TapItem(std::string_view list, const Item& item) {
        TapObject(Object::Find(list)->GetComponent<UIPanelItemList>()->GetUIItem(item->id)->GetObject());
    }
    /// The tiles of a list all share one name, so this one gets another for the tap.
    void TapObject(Object& tile) {
        const std::string name = tile.Name();
        tile.SetName("Wanted");
        Play("tap Wanted");
        tile.SetName(name);
    }
};

}  // namespace game
