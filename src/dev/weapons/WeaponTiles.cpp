/*
 * Lets the player pick weapons by tapping tiles, and puts a price on them for crafting. `Show`
 * hands an item's figures to the base tile, and `SetInUse` marks it as set aside. An inventory
 * tile reports its tap to `EquipmentUI`, while a crafting tile asks `CraftingUI` about its state
 * before it goes into a slot or out of one.
 */
#include "dev/weapons/WeaponTiles.h"

#include <algorithm>

#include "core/GameTypes.h"
#include "dev/weapons/CraftingUI.h"
#include "dev/weapons/EquipmentUI.h"
#include "profile/EquipmentItemData.h"

namespace game {
namespace {

struct CraftWorth {
    Rarity rarity;
    float perRank, base, perLevel;
};

constexpr CraftWorth kCraftWorths[] = {{Rarity::COMMON, 125, 250, 5},
                                       {Rarity::RARE, 250, 500, 10},
                                       {Rarity::EPIC, 375, 1500, 15},
                                       {Rarity::LEGEND, 500, 2000, 20}};

}  // namespace

void WeaponTile::Describe(Fields<WeaponTile>& fields) {
    fields.Inherit<UIItem>();
    fields("Blocker", &WeaponTile::Blocker);
}

void WeaponTile::Show(const EquipmentItemData& item) {
    Setup(item.id, item.did, item.dvt, item.GetRarity(), item.GetCharacterType(), item.lv, item.rk);
}

// The cover is optional and only displays the state; `InUse` is what the other methods test.
void WeaponTile::SetInUse(bool isInUse) {
    InUse = isInUse;
    ShowIfPresent(Blocker, isInUse);
}

void UIItemInventory::Describe(Fields<UIItemInventory>& fields) {
    fields.Inherit<WeaponTile>();
    fields.Operation("SelectInInventory", &UIItemInventory::SelectInInventory);
}

void UIItemInventory::SelectInInventory() {
    // First, because the screen then replaces this tile with one that takes over its mark.
    SetInUse(true);
    EUI->ChangeWeaponInSlot(*this);
    EUI->RefreshUI();
}

void UIItemCraft::Describe(Fields<UIItemCraft>& fields) {
    fields.Inherit<WeaponTile>();
    fields.Operation("AddToSlot", &UIItemCraft::AddToSlot);
    fields.Operation("RemoveFromSlot", &UIItemCraft::RemoveFromSlot);
}

void UIItemCraft::Offer(CraftingUI& screen, int slotID, const EquipmentItemData& item) {
    CUI = screen;
    SlotID = slotID;
    Show(item);
    ActiveItem(item.dvt == EquipmentType::WEAPON && !item.IsUsing());
}

void UIItemCraft::AddToSlot() {
    if (CUI->IsFull()) return Log::Info("Slots Full");
    if (!IsActive || IsInUse() || CUI->IsCrafting()) return;
    CUI->AddObjectToSlot(*this);
    // The mark keeps one weapon from filling two slots.
    SetInUse(true);
}

void UIItemCraft::RemoveFromSlot() {
    if (IsInUse() && !CUI->IsCrafting()) CUI->RemoveObjectFromSlot(SlotID);
}

// A rare weapon of level 10 and rank 2 is worth 500 + 10 * 10 + 250 * (2 - 1) = 850, so rank 1
// adds nothing. A rarity outside the table keeps the factors of the tile's last call, or zeros if
// there was none.
int UIItemCraft::CraftValue(Rarity rarity) {
    if (const auto* worth = std::ranges::find(kCraftWorths, rarity, &CraftWorth::rarity);
        worth != std::end(kCraftWorths)) {
        RarityV = worth->perRank;
        BaseValue = worth->base;
        LvValue = worth->perLevel;
    }
    const int value = engine::TruncateToInt(BaseValue + LvValue * m_Level + RarityV * (m_Rank - 1));
    Log::Info("Craft Value for {}is {}", GetObject().Name(), value);
    return value;
}

}  // namespace game
