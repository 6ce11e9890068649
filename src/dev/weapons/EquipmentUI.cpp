/*
 * Shows a slot for each kind of weapon Hank owns and a tile for each copy of the selected kind.
 * `LoadWeapons` builds the slots from the profile and `ShowWeaponInv` the tiles; both destroy the
 * old objects and start again. `Slot` is the selection, which the other methods read through
 * `SelectedSlot`. A change goes to the profile's weapon first and is then copied into the slot,
 * and `RefreshUI` saves it. `WeaponSlots` and `WeaponIDs` share their indexes, with the locked
 * slots behind the last id.
 */
#include "dev/weapons/EquipmentUI.h"

#include <algorithm>
#include <set>

#include "config/GameData.h"
#include "core/GameTypes.h"
#include "dev/weapons/CraftingUI.h"
#include "dev/weapons/FusingUI.h"
#include "dev/weapons/InventoryUI.h"
#include "dev/weapons/WeaponTiles.h"
#include "engine/base/Text.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/inventory/LegacyHolders.h"

namespace game {
namespace {

// The row is padded to this length, so `SelectedSlot` finds a slot even when Hank owns nothing.
constexpr size_t kFewestSlots = 5;
constexpr int kTopRank = 3;
constexpr int kRankValueGift = 500;

auto HanksWeapons() { return ProfileManager::MyProfile().GetWeapons(CharacterType::HANK); }

}  // namespace

void EquipmentUI::Describe(Fields<EquipmentUI>& fields) {
    fields("scrollRect", &EquipmentUI::scrollRect);
    fields("contentPanel", &EquipmentUI::contentPanel);
    fields("WeaponName", &EquipmentUI::WeaponName);
    fields("FusingPanel", &EquipmentUI::FusingPanel);
    fields("WeaponInvChild", &EquipmentUI::WeaponInvChild);
    fields("WeaponSlot", &EquipmentUI::m_WeaponSlot);
    fields("LockedSlot", &EquipmentUI::LockedSlot);
    fields("TempInventoryPrefab", &EquipmentUI::TempInventoryPrefab);
    fields("ui_Images", &EquipmentUI::ui_Images);
    fields("FUI", &EquipmentUI::FUI);
    fields("CUI", &EquipmentUI::CUI);
    fields("Stars", &EquipmentUI::Stars);
    fields.Operation("SnapLeft", &EquipmentUI::SnapLeft);
    fields.Operation("SnapRight", &EquipmentUI::SnapRight);
    fields.Operation("UpgradeWeapon", &EquipmentUI::UpgradeWeapon);
    fields.Operation("AddRV", &EquipmentUI::AddRV);
    fields.Operation("ShowFusePanel", &EquipmentUI::ShowFusePanel);
    fields.Operation("FuseWeapons", &EquipmentUI::FuseWeapons);
}

void EquipmentUI::WhenStarted() {
    firstload = false;
    WhenEnabled();
}

// Does nothing until `WhenStarted` has cleared `firstload`; from then on each enabling reloads the
// row and selects the first slot.
void EquipmentUI::WhenEnabled() {
    if (firstload) return;
    Slot = 0;
    LoadWeapons();
    ShowWeaponInv();
}

void EquipmentUI::EachFrame() {
    timer += Time::Delta();
    WeaponName->SetColor(WeaponName->GetColor().WithAlpha(engine::Clamp01(timer)));
    SnapToH(*Target);
}

// The difference of the two points, in the view's space, is where the content must sit to bring
// the target to the view's origin. The layout is updated first, because slots that were just made
// have no final position yet. The blend factor is `timer`, so the row starts slowly and then
// closes in.
void EquipmentUI::SnapToH(const Object& target) {
    engine::Use<engine::Interface>().UpdateLayout();
    const Object& view = scrollRect->GetObject();
    const Vec2 centred = view.WorldToLocal(contentPanel->Position()) - view.WorldToLocal(target.Position());
    contentPanel->SetAnchoredPosition(engine::Lerp(contentPanel->AnchoredPosition(), centred, timer));
}

// A step past either end is ignored, with no wrap-around. Zeroing `timer` restarts both the glide
// and the fade-in of the name.
void EquipmentUI::SnapToSlot(int slot) {
    if (slot < 0 || slot >= std::ssize(WeaponSlots)) return;
    Slot = slot;
    Target = SelectedSlot().GetObject();
    timer = 0;
    ShowWeaponInv();
}

// The first copy of a kind makes its slot, and each copy, the first included, adds one to the
// count. Ids 3, 7, 3 give `WeaponIDs` {3, 7}, add 2 and 1 to the counts, and leave three locked
// slots.
void EquipmentUI::LoadWeapons() {
    WeaponSlots.clear();
    WeaponIDs.clear();
    InventoryUI::RemoveChildren(contentPanel->GetObject());
    for (const auto& weapon : HanksWeapons()) {
        if (std::ranges::count(WeaponIDs, weapon->did) == 0) {
            WeaponIDs.push_back(weapon->did);
            Fill(AddSlot(m_WeaponSlot), *weapon);
        } else {
            Log::Info("Weapon Duplicate");
        }
        AddWeaponToSameSlot(weapon->did);
    }
    while (WeaponSlots.size() < kFewestSlots) InstantiateLocked();
    Target = SelectedSlot().GetObject();
    RefreshUI();
}

void EquipmentUI::AddWeaponToSameSlot(int did) {
    WeaponSlot& slot = *WeaponSlots.at(std::ranges::find(WeaponIDs, did) - WeaponIDs.begin());
    slot.WeaponAmountText->SetText(engine::ToText(++slot.AmountOfWeapon));
}

void EquipmentUI::InstantiateLocked() {
    AddSlot(LockedSlot).m_SlotName = "Locked";
    Log::Info("Weapon Locked");
}

WeaponSlot& EquipmentUI::AddSlot(Template original) {
    const auto slot = engine::Instantiate(original, &contentPanel->GetObject());
    return *WeaponSlots.emplace_back(slot->GetComponent<WeaponSlot>());
}

// The slot holds copies of the weapon's figures, so a later change to the weapon shows only after
// another call. Weapon ids start at 1 and sprites at 0: id 1 takes sprite 0.
void EquipmentUI::Fill(WeaponSlot& slot, WeaponData& weapon) const {
    InventoryUI::ShowStats(slot, weapon);
    slot.m_SlotName = weapon.GetConfigData()->GetName();
    slot.Description = weapon.GetConfigData()->GetDescription();
    slot.Did = weapon.did;
    slot.InvID = weapon.id;
    slot.Rank = weapon.rk;
    slot.Rv = weapon.rv;
    slot.MaxRv = weapon.GetMaxRankValue();
    slot.Fw = weapon.GetFuseWorth();
    slot.UpgradeAmm->SetText(engine::Format("{0}/{1}", slot.Rv, weapon.GetNextRankAmount(slot.Rank)));
    slot.image->SetSprite(ui_Images->WeaponImages.at(weapon.did - 1));
}

// The marks for a fuse live on the tiles, so they are collected by inventory id before the tiles
// go. After a move to another kind no id matches, and the marks are dropped.
void EquipmentUI::ShowWeaponInv() {
    std::set<int> marked;
    for (const auto& tile : GOWeaponSlots) {
        if (tile->IsInUse()) marked.insert(tile->m_InventoryID);
    }
    GOWeaponSlots.clear();
    InventoryUI::RemoveChildren(*WeaponInvChild);
    const auto weapons = HanksWeapons();
    for (int i = 0; i < std::ssize(weapons); ++i) {
        WeaponData& weapon = *weapons[i];
        if (weapon.did != SelectedSlot().Did) continue;
        const auto tile = engine::Instantiate(TempInventoryPrefab, WeaponInvChild)->GetComponent<UIItemInventory>();
        tile->Show(weapon);
        tile->EUI = this;
        tile->SlotID = i;
        tile->m_weaponData = weapons[i];
        tile->RankValue = weapon.rv;
        tile->RankProjection = weapon.GetFuseWorth();
        tile->Selected = weapon.id == SelectedSlot().InvID;
        tile->SetSelect(tile->Selected);
        tile->SetInUse(marked.contains(weapon.id));
        GOWeaponSlots.push_back(tile);
    }
    RefreshUI();
}

void EquipmentUI::RefreshUI() {
    // `UpdateUI` empties the crafting slots, so an open crafting screen is left alone.
    if (!CUI->IsActive()) CUI->UpdateUI();
    WeaponName->SetText(SelectedSlot().m_SlotName);
    InventoryUI::LoadStars(Stars, SelectedSlot().Rank);
    ProfileManager::MyProfile().SaveDataToLocal(false);
}

// The slot is filled first, because `ShowWeaponInv` destroys the old tiles and selects the new one
// by the slot's `InvID`.
void EquipmentUI::ChangeWeaponInSlot(const UIItemInventory& tile) {
    Fill(SelectedSlot(), *tile.m_weaponData);
    ShowWeaponInv();
    Log::Info("Changed weapon in slot");
}

std::shared_ptr<WeaponData> EquipmentUI::SelectedWeapon() const {
    if (Slot >= std::ssize(WeaponIDs)) return nullptr;
    return ProfileManager::MyProfile().GetWeaponByInventoryID(SelectedSlot().InvID);
}

void EquipmentUI::UpgradeWeapon() {
    const auto tile = std::ranges::find_if(GOWeaponSlots, [](const auto& copy) { return copy->Selected; });
    if (tile == GOWeaponSlots.end()) return;
    (*tile)->m_weaponData->LevelUp(1);
    ChangeWeaponInSlot(**tile);
}

void EquipmentUI::AddRV() {
    const auto weapon = SelectedWeapon();
    if (!weapon) return;
    weapon->AddRankValue(kRankValueGift);
    Fill(SelectedSlot(), *weapon);
    RefreshUI();
}

void EquipmentUI::ShowFusePanel() {
    const auto weapon = SelectedWeapon();
    if (!weapon) return;
    // Enabling the panel draws what `Setup` stored, so this has to come before `SetActive`.
    FUI->Setup(SelectedSlot(), weapon);
    FusingPanel->SetActive(true);
}

// The projection is the weapon's new rank value, not an addition to it. The refusals all come
// before the first change, so a refused fuse leaves the weapon and its copies as they were.
void EquipmentUI::FuseWeapons() {
    const auto weapon = SelectedWeapon();
    if (!weapon) return;
    const int projection = FUI->Projection();
    if (weapon->rk >= kTopRank) return Log::Info("At Max Rank");
    if (weapon->GetNextRankAmount(SelectedSlot().Rank) > projection) return Log::Info("Not Enough RV to start fusion");

    weapon->SetRankValue(projection);
    Log::Info("ID {} + {} rv {}", weapon->id, projection, weapon->rv);
    RankUpCheck(*weapon);
    for (const auto& tile : GOWeaponSlots) {
        if (!tile->IsInUse() || tile->m_weaponData == weapon || tile->m_weaponData->IsUsing()) continue;
        Log::Info("Remove {}", tile->m_InventoryID);
        InventoryUI::RemoveItem(tile->m_InventoryID);
    }
    // With the old tiles forgotten, `ShowWeaponInv` finds no marks to carry over, and the
    // surviving copies start unmarked.
    GOWeaponSlots.clear();
    LoadWeapons();
    ShowWeaponInv();
}

// One fuse can bring several ranks, because the amount is looked up again for each rank reached.
void EquipmentUI::RankUpCheck(WeaponData& weapon) {
    while (weapon.rk < kTopRank && weapon.GetNextRankAmount(weapon.rk) <= weapon.rv) weapon.RankUp(1);
    Log::Info("Not enough to rank up");
}

}  // namespace game
