/*
 * Lets the player put weapons into slots and trade them for a random one. Picking a tile copies it
 * into a slot, and each change of the slots recalculates the total and, through CIP, the odds.
 * CraftButton() starts a routine that takes the ingredients, awards the weapon, waits and shows
 * the result. CompleteCraft() then resets the screen, and UpdateUI() reloads the tiles and empties
 * the slots.
 */
#include "dev/weapons/CraftingUI.h"

#include <algorithm>

#include "dev/weapons/CraftInfoPanel.h"
#include "dev/weapons/InventoryUI.h"
#include "dev/weapons/WeaponTiles.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Dropdown.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/inventory/LegacyHolders.h"

namespace game {
namespace {

constexpr float kCraftSeconds = 1.2f;
constexpr int kSampleWeapon = 1;
constexpr int kSampleCount = 5;

void Vacate(UIItemCraft& slot) {
    slot.SetInUse(false);
    slot.ShowContent(false);
}

}  // namespace

void CraftingUI::Describe(Fields<CraftingUI>& fields) {
    fields("InventoryPrefab", &CraftingUI::InventoryPrefab);
    fields("ContentWindow", &CraftingUI::ContentWindow);
    fields("CompletePanel", &CraftingUI::CompletePanel);
    fields("Slots", &CraftingUI::Slots);
    fields("DDMenu", &CraftingUI::DDMenu);
    fields("CIP", &CraftingUI::CIP);
    fields("CraftAnim", &CraftingUI::CraftAnim);
    fields("CraftBut", &CraftingUI::CraftBut);
    fields.Operation("CraftButton", &CraftingUI::CraftButton);
    fields.Operation("CompleteCraft", &CraftingUI::CompleteCraft);
    fields.Operation("RemoveFirstItem", &CraftingUI::RemoveFirstItem);
    fields.Operation("CreateAndAddItem", &CraftingUI::CreateAndAddItem);
    fields.Operation("SortInv", &CraftingUI::SortInv);
}

void CraftingUI::WhenEnabled() {
    // Hiding the screen ends the craft's routine, which would leave the button off for good.
    if (IsCrafting()) CompleteCraft();
}

// The button doubles as the busy flag: CraftButton() turns it off and CompleteCraft() turns it on.
// Disabling it for another reason would look like a running craft to WhenEnabled().
bool CraftingUI::IsCrafting() const { return !CraftBut->IsInteractable(); }

void CraftingUI::UpdateUI() {
    InventoryUI::LoadCraftInventory(*ContentWindow, Position(), Items, UIItems, InventoryPrefab, *this);
    for (const auto& slot : Slots) Vacate(*slot);
    // Vacate() does not touch the count, so it is reset by hand.
    SlotsCount = 0;
    CalcCraftAmm();
}

void CraftingUI::AddObjectToSlot(const UIItemCraft& tile) {
    const auto vacant = std::ranges::find_if(Slots, [](const auto& slot) { return !slot->IsInUse(); });
    // With every slot taken the call changes nothing.
    if (vacant == Slots.end()) return;
    UIItemCraft& slot = **vacant;
    slot.CUI = this;
    slot.SlotID = tile.SlotID;
    slot.Show(*ProfileManager::MyProfile().eqi.at(tile.SlotID));
    slot.ShowContent(true);
    slot.SetInUse(true);
    ++SlotsCount;
    Log::Info("AddObjectToSlot {}{}", tile.GetObject().Name(), vacant - Slots.begin());
    CalcCraftAmm();
}

void CraftingUI::RemoveObjectFromSlot(int id) {
    // A tile and its copy in a slot share a SlotID, so one test finds both. It also asks for
    // IsInUse(), because a vacated slot keeps its old id.
    const auto holdsIt = [id](const auto& tile) { return tile->IsInUse() && tile->SlotID == id; };
    if (const auto slot = std::ranges::find_if(Slots, holdsIt); slot != Slots.end()) {
        Vacate(**slot);
        --SlotsCount;
        Log::Info("RemovedFromSlot");
    }
    if (const auto tile = std::ranges::find_if(UIItems, holdsIt); tile != UIItems.end()) (*tile)->SetInUse(false);
    CalcCraftAmm();
}

void CraftingUI::CalcCraftAmm() {
    // Summed afresh each time, so that no error can build up from adding and removing.
    TotalCraft = 0;
    for (const auto& slot : Slots) {
        if (slot->IsInUse()) TotalCraft += slot->CraftValue(slot->m_Rarity);
    }
    CIP->RefreshCIP(TotalCraft);
}

void CraftingUI::CraftButton() {
    if (SlotsCount == 0) return;
    CraftBut->SetInteractable(false);
    StartRoutine(CraftWeaponEnum());
}

Routine CraftingUI::CraftWeaponEnum() {
    CraftAnim->SetBool("PlayCraft", true);
    // Taken and given before the wait, so that leaving the screen loses nothing.
    CraftNewWeapon(true);
    // Odds() must be read before UpdateUI(), which empties the slots and so brings the odds down
    // to zero.
    const int crafted = ProfileManager::MyProfile().AddRandomHankWeapon(CIP->Odds());
    co_await engine::Seconds(kCraftSeconds);
    ShowCompleteCraftPanel(crafted);
}

// With true, the chosen weapons leave the inventory for good. With false they are only deselected,
// and their slots freed.
void CraftingUI::CraftNewWeapon(bool RemoveInv) {
    for (const auto& tile : UIItems) {
        if (!tile->IsInUse()) continue;
        RemoveInv ? InventoryUI::RemoveItem(tile->m_InventoryID) : RemoveObjectFromSlot(tile->SlotID);
    }
}

void CraftingUI::ShowCompleteCraftPanel(int inventoryID) {
    const auto weapon = ProfileManager::MyProfile().GetWeaponByInventoryID(inventoryID);
    // Without a weapon to show there is no panel to close, so the craft ends here and the button
    // comes back on.
    if (!weapon) return CompleteCraft();
    // The panel is still hidden while it is filled, so the search has to include inactive objects.
    CompletePanel->GetComponentInChildren<UIItemCraft>(engine::Include::Inactive)->Show(*weapon);
    InventoryUI::ShowStats(*CompletePanel->GetComponentInChildren<WeaponSlot>(engine::Include::Inactive), *weapon);
    CompletePanel->SetActive(true);
}

void CraftingUI::CompleteCraft() {
    CraftAnim->SetBool("PlayCraft", false);
    CraftBut->SetInteractable(true);
    CompletePanel->SetActive(false);
    // Walks the current tiles, so it comes before UpdateUI() reloads them.
    CraftNewWeapon(false);
    UpdateUI();
}

void CraftingUI::RemoveFirstItem() {
    // A hero must keep the weapon that he carries.
    if (!UIItems.empty() && UIItems.front()->IsActive) InventoryUI::RemoveItem(UIItems.front()->m_InventoryID);
    UpdateUI();
}

void CraftingUI::CreateAndAddItem() {
    for (int i = 0; i < kSampleCount; ++i) ProfileManager::MyProfile().AddNewWeapon(kSampleWeapon, 1, 1);
    UpdateUI();
}

void CraftingUI::SortInv() {
    Log::Info("DD value is {}", DDMenu->Value());
    // Reorders the loaded tiles without UpdateUI(), so filled slots stay filled.
    InventoryUI::SortInventory(UIItems, DDMenu->Value());
    Log::Info("Sorted Inv");
}

}  // namespace game
