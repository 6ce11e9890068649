/*
 * Trades ticked spare items for one rank of the current item. Setup loads the item and lists the
 * candidates; a tick goes through OnSelectItem, which updates m_SelectedItems, the tile and the
 * total worth. OnFuse removes the ticked items, raises the rank and sets m_IsFlashing, which
 * blocks ticking and fusing. The rebuild comes later through UpdateItemImage, on its event or on
 * closing, and runs Setup again, which clears the flag and the selection.
 */
#include "ui/popups/equipment/PopupFuse.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "core/MissionTargets.h"
#include "core/SpriteManager.h"
#include "core/UIProgressBar.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "ui/menus/widgets/UIItem.h"
#include "ui/menus/widgets/UIPanelItemList.h"
#include "ui/popups/equipment/ItemTexts.h"

namespace game {
namespace {

constexpr int kTextMaxLevelRises = 162;
/// By `EquipmentType`.
constexpr std::array kMissions{MissionTargetID::ENHANCE_WEAPON, MissionTargetID::ENHANCE_HELMET,
                               MissionTargetID::ENHANCE_ARMOR, MissionTargetID::ENHANCE_WING};

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

}  // namespace

void PopupFuse::Describe(Fields<PopupFuse>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UIItem", &PopupFuse::m_UIItem);
    fields("m_UIProgressFuseValue", &PopupFuse::m_UIProgressFuseValue);
    fields("m_ItemFlashAnimator", &PopupFuse::m_ItemFlashAnimator);
    fields("m_DeviceName", &PopupFuse::m_DeviceName);
    fields("m_TextRarity", &PopupFuse::m_TextRarity);
    fields("m_TextAbilityDescription", &PopupFuse::m_TextAbilityDescription);
    fields("m_TextMaxLevelDes", &PopupFuse::m_TextMaxLevelDes);
    fields("m_TextCurrentMaxLevel", &PopupFuse::m_TextCurrentMaxLevel);
    fields("m_TextNextMaxLevel", &PopupFuse::m_TextNextMaxLevel);
    fields("m_ImageAbility", &PopupFuse::m_ImageAbility);
    fields("m_ButtonFuse", &PopupFuse::m_ButtonFuse);
    fields("m_UIPanelItemList", &PopupFuse::m_UIPanelItemList);
    fields("m_PanelNextRankInfo", &PopupFuse::m_PanelNextRankInfo);
    fields("m_PanelMax", &PopupFuse::m_PanelMax);
}

void PopupFuse::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonFuse, this, &PopupFuse::OnFuse);
    EventManager::StartListening(Keys::UpdateItemImage, this, &PopupFuse::UpdateItemImage);
}

void PopupFuse::Setup(int inventoryID, int id, EquipmentType equipmentType) {
    m_InventoryID = inventoryID;
    m_DeviceID = id;
    m_EquipmentType = equipmentType;
    // Must be cleared before UpdateFuseValue below, because CanFuse refuses while it is set and
    // the button would stay dead after a rebuild.
    m_IsFlashing = false;
    ClearSelectedItem();
    m_CurrentItemData = Profile().GetEquipmentItemByInventoryID(inventoryID);
    m_CurrentItemDataConfig = GameData::Instance()->GetEquipmentConfigData(id, equipmentType);
    // With no such item in the inventory the popup keeps its old labels, but NextRankCost is then
    // null, so ticking and fusing do nothing.
    if (!m_CurrentItemData) return;

    ShowRarity(*m_TextRarity, m_CurrentItemDataConfig->rarity);
    m_DeviceName->SetText(m_CurrentItemDataConfig->name);
    m_UIItem->Setup(*m_CurrentItemData);
    ListCandidates();

    const bool canRise = NextRankCost() != nullptr;
    m_PanelNextRankInfo->SetActive(canRise);
    m_PanelMax->SetActive(!canRise);
    if (canRise) {
        UpdateStats();
        UpdateFuseValue();
    } else {
        m_ButtonFuse->SetInteractable(false);
        m_UIProgressFuseValue->SetProgress(0);
        m_UIProgressFuseValue->SetTextProgress("Max");
    }
}

void PopupFuse::ListCandidates() {
    // All four lists pass through the same filter, so only entries of the item's own kind remain,
    // and the item itself is never offered as part of its own price. The list comes in by value
    // because the filter erases from it.
    const auto candidates = [this](auto spares) {
        std::erase_if(spares,
                      [this](const auto& item) { return item->dvt != m_EquipmentType || item->id == m_InventoryID; });
        return spares;
    };
    const PlayerProfile& profile = Profile();
    m_UIPanelItemList->Setup(candidates(profile.GetAllUnUsingWeapons()), candidates(profile.GetAllUnUsingHelmets()),
                             candidates(profile.GetAllUnUsingArmors()), candidates(profile.GetAllUnUsingWings()),
                             std::bind_front(&PopupFuse::OnSelectItem, this), CharacterType::NONE);
}

void PopupFuse::UpdateStats() {
    const int rank = m_CurrentItemData->rk;
    // The panel previews the next rank: at rank 2 it shows the ability of rank 3 and the level
    // caps of ranks 2 and 3. Setup calls this only when that next rank can be reached.
    const StatConfig& stat = m_CurrentItemDataConfig->GetStatConfigByRank(rank + 1);
    m_ImageAbility->SetSprite(SpriteManager::Instance()->GetStatSprite(stat.statType));
    m_TextAbilityDescription->SetText(AbilityText(stat));

    const int nextMaxLevel = GameData::GetEquipItemMaxLevel(rank + 1);
    m_TextCurrentMaxLevel->SetText(std::to_string(GameData::GetEquipItemMaxLevel(rank)));
    m_TextNextMaxLevel->SetText(std::to_string(nextMaxLevel));
    m_TextMaxLevelDes->SetText(fmt::format("{} {}", GameText(kTextMaxLevelRises), nextMaxLevel));
}

void PopupFuse::UpdateFuseValue() {
    // Needs an item that can rise, since the cost is read straight through the pointer: Setup
    // tests canRise first, and OnSelectItem returns early without a next rank.
    const int value = SelectedValue(), cost = NextRankCost()->cost;
    // The cast avoids whole-number division: 50 of 200 gives 0.25, not 0. A cost of 0 fills the
    // bar instead of dividing by it.
    m_UIProgressFuseValue->SetProgress(cost > 0 ? static_cast<float>(value) / cost : 1);
    m_UIProgressFuseValue->SetTextProgress(fmt::format("{}/{}", value, cost));
    m_ButtonFuse->SetInteractable(CanFuse());
}

const FuseCost* PopupFuse::NextRankCost() const {
    if (!m_CurrentItemData || m_CurrentItemData->rk >= EquipmentItemData::kMaxRank) return nullptr;
    return GameData::Instance()->GetFuseCostData(m_CurrentItemData->GetRarity(), m_CurrentItemData->rk + 1);
}

int PopupFuse::SelectedValue() const {
    int sum = 0;
    for (const Item& item : m_SelectedItems)
        sum += GameData::Instance()->GetFuseValue(item->GetRarity(), item->rk, item->lv);
    return sum;
}

bool PopupFuse::CanFuse() const {
    const FuseCost* next = NextRankCost();
    return !m_IsFlashing && next && SelectedValue() >= next->cost;
}

void PopupFuse::OnSelectItem(int inventoryID) {
    const Item item = Profile().GetEquipmentItemByInventoryID(inventoryID);
    if (m_IsFlashing || !item || !NextRankCost()) return;
    // Compared by pointer, so a tick is found again as long as the profile hands out the same
    // object for the same ID.
    const bool wasSelected = std::ranges::count(m_SelectedItems, item) > 0;
    // Unticking works even with the list full; with 100 items ticked, another one is ignored and
    // its tile stays as it was.
    if (wasSelected) {
        RemoveItem(item);
    } else if (GetTotalAddItem() < m_MaxSlotToAddItem) {
        AddItem(item);
    } else {
        return;
    }
    m_UIPanelItemList->GetUIItem(inventoryID)->SetSelect(!wasSelected);
    UpdateFuseValue();
}

void PopupFuse::OnFuse() {
    if (IsClosing || !CanFuse()) return;
    m_IsFlashing = true;
    m_ButtonFuse->SetInteractable(false);
    // Read now, because the log below wants the rank from before RankUpItem.
    const int oldRank = m_CurrentItemData->rk;
    // Raising the rank saves, so the price must be gone by then.
    for (const Item& item : m_SelectedItems) Profile().RemoveEquipmentItem(*item);
    Profile().RankUpItem(m_InventoryID, m_EquipmentType);

    m_ItemFlashAnimator->SetTrigger("RankUp");
    // The array has four entries, and a kind beyond them would make at() throw.
    Profile().NotifyMission(kMissions.at(static_cast<size_t>(m_EquipmentType)), "1");
    AnalysticManager::Instance()->LogEnhanceItem(m_DeviceID, m_EquipmentType, m_CurrentItemData->GetRarity(), oldRank);
    EventManager::TriggerEvent(Keys::UpdateEquipment);
}

void PopupFuse::UpdateItemImage() {
    // Acts only on a pending fuse, so the event is ignored at other times and the call from
    // OnClose does nothing once the rebuild has run.
    if (!m_IsFlashing) return;
    Setup(m_InventoryID, m_DeviceID, m_EquipmentType);
    EventManager::TriggerEvent(Keys::UpdateItemUI);
}

void PopupFuse::OnClose() {
    // Closing cuts the flash short, and the details below must still hear of the new rank.
    UpdateItemImage();
    UICanvas::OnClose();
    m_UIProgressFuseValue->ResetProgress(0);
    EventManager::TriggerEvent(Keys::UpdateCraftingUI);
}

}  // namespace game
