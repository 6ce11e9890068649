#pragma once

#include <string_view>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Animator;
class Button;
class Dropdown;
}  // namespace engine

namespace game {

class CraftInfoPanel;
class UIItemCraft;

/// The older crafting screen: up to four spare weapons from the inventory become one random weapon for Hank.
class CraftingUI : public Component {
public:
    static void Describe(Fields<CraftingUI>& fields);

    /// Rebuilds the grid, which empties the slots.
    void UpdateUI();
    void AddObjectToSlot(const UIItemCraft& tile);
    /// Frees the slot and the grid's tile with that `SlotID`.
    void RemoveObjectFromSlot(int id);
    bool IsFull() const { return SlotsCount >= std::ssize(Slots); }
    /// From the press of the button until the result is dismissed.
    bool IsCrafting() const;

    void CraftButton();
    void CompleteCraft();
    void RemoveFirstItem();
    void CreateAndAddItem();
    void SortInv();
    void ChangeBluePrint(std::string_view) {}
    void WeaponSelector() {}

private:
    void WhenStarted() override { UpdateUI(); }
    void WhenEnabled() override;

    void CalcCraftAmm();
    Routine CraftWeaponEnum();
    void CraftNewWeapon(bool RemoveInv);
    void ShowCompleteCraftPanel(int inventoryID);

    Template InventoryPrefab;
    Ref<Object> ContentWindow, CompletePanel;
    std::vector<Ref<UIItemCraft>> Slots;
    Ref<engine::Dropdown> DDMenu;
    Ref<CraftInfoPanel> CIP;
    Ref<engine::Animator> CraftAnim;
    Ref<engine::Button> CraftBut;

    std::vector<Ref<Object>> Items;
    std::vector<Ref<UIItemCraft>> UIItems;
    int SlotsCount = 0;  ///< How many are in use.
    float TotalCraft = 0;
};

/// Marks the panel that shows a craft's result. It does nothing.
class CraftComplete : public Component {};

}  // namespace game
