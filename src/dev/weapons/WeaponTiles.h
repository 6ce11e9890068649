#pragma once

#include <memory>

#include "ui/menus/widgets/UIItem.h"

namespace game {

class CraftingUI;
class EquipmentItemData;
class EquipmentUI;
class WeaponData;

/// A tile of the older weapon screens, which is covered while its item is set aside for a fuse or a craft.
class WeaponTile : public UIItem {
public:
    static void Describe(Fields<WeaponTile>& fields);

    void Show(const EquipmentItemData& item);
    void SetInUse(bool isInUse);
    bool IsInUse() const { return InUse; }

    int SlotID = 0;  ///< Its item's place in the list that the screen shows.

private:
    Ref<Object> Blocker;
    bool InUse = false;
};

/// One owned copy of the weapon that `EquipmentUI` has selected.
class UIItemInventory : public WeaponTile {
public:
    static void Describe(Fields<UIItemInventory>& fields);

    void SelectInInventory();

    Ref<EquipmentUI> EUI;
    std::shared_ptr<WeaponData> m_weaponData;
    int RankValue = 0;
    int RankProjection = 0;
    bool Selected = false;
};

/// An item in the grid of `CraftingUI`, or one of its four slots.
class UIItemCraft : public WeaponTile {
public:
    static void Describe(Fields<UIItemCraft>& fields);

    /// Makes it a tile of the grid. Only a weapon that nobody carries can go to a slot.
    void Offer(CraftingUI& screen, int slotID, const EquipmentItemData& item);
    void AddToSlot();
    void RemoveFromSlot();
    int CraftValue(Rarity rarity);

    Ref<CraftingUI> CUI;

private:
    float RarityV = 0, BaseValue = 0, LvValue = 0;
};

}  // namespace game
