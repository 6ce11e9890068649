/*
 * Fills the page for one hero and keeps it current. Setup(CharacterType) stores the hero's config,
 * unlock condition and profile in members, and the update methods it then calls draw from those. A
 * null profile marks a hero who is not owned: the slots disappear, the stats become a preview and
 * the unlock offer comes up. The hero selector and the events sent by popups lead back to the same
 * Setup or to one of its steps, so the page is redrawn from the profile and not patched.
 */
#include "ui/menus/inventory/PanelInventory.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/StatType.h"
#include "core/UIID.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/heroes/MiniCharacterStudio.h"
#include "ui/menus/heroes/UICharacterProfile.h"
#include "ui/menus/heroes/UIPanelHeroSelector.h"
#include "ui/menus/inventory/UIEquipSlot.h"
#include "ui/menus/widgets/UIPanelItemList.h"
#include "ui/popups/equipment/PopupAllItem.h"
#include "ui/popups/equipment/PopupItemDetails.h"
#include "ui/popups/heroes/PopupCharacter.h"
#include "ui/popups/heroes/PopupSkillTree.h"
#include "ui/popups/heroes/PopupStats.h"

namespace game {
namespace {

constexpr int kSkillTreeLevel = 5;
constexpr int kTextFeatureLocked = 224;
constexpr float kCheckingInterval = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr float kPopTime = 0.5f;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

// A pulse of one second: half a second up to 1.2, then half a second back to 1. The second tween
// starts from the first one's completion, so the closure keeps its own Ref to the slot.
void Pop(Ref<Object> slot) {
    engine::Tween::Scale(slot, kPopScale, kPopTime).OnComplete([slot] { engine::Tween::Scale(slot, 1, kPopTime); });
}

// Only helmet and armor count here; the hero's own hit points are added by UpdateTotalStat.
BigNumber StartingItemHP(CharacterType hero) {
    const GameData& data = *GameData::Instance();
    const CharacterBaseEquipment& items = data.GetCharacterBaseEquipment(hero);
    return data.GetHelmetDataConfig(items.helmet).hp + data.GetArmorDataConfig(items.armor).hp;
}

}  // namespace

void PanelInventory::Describe(Fields<PanelInventory>& fields) {
    fields("m_UIPanelItemList", &PanelInventory::m_UIPanelItemList);
    fields("m_UIWeaponItem", &PanelInventory::m_UIWeaponItem);
    fields("m_UIHelmetItem", &PanelInventory::m_UIHelmetItem);
    fields("m_UIArmorItem", &PanelInventory::m_UIArmorItem);
    fields("m_UIWingItem", &PanelInventory::m_UIWingItem);
    fields("m_UICourierItem", &PanelInventory::m_UICourierItem);
    fields("m_PanelLock", &PanelInventory::m_PanelLock);
    fields("m_SkillNotify", &PanelInventory::m_SkillNotify);
    fields("m_ButtonChangeCharacter", &PanelInventory::m_ButtonChangeCharacter);
    fields("m_ButtonSkillTree", &PanelInventory::m_ButtonSkillTree);
    fields("m_ButtonStats", &PanelInventory::m_ButtonStats);
    fields("m_ButtonAllItem", &PanelInventory::m_ButtonAllItem);
    fields("m_ButtonUnlockGem", &PanelInventory::m_ButtonUnlockGem);
    fields("m_ButtonUnlockGold", &PanelInventory::m_ButtonUnlockGold);
    fields("m_ButtonUnlockFree", &PanelInventory::m_ButtonUnlockFree);
    fields("m_TextRequiredLevel", &PanelInventory::m_TextRequiredLevel);
    fields("m_TextRequiredLevelFree", &PanelInventory::m_TextRequiredLevelFree);
    fields("m_TextComingSoon", &PanelInventory::m_TextComingSoon);
    fields("m_TextUnlockGoldPrice", &PanelInventory::m_TextUnlockGoldPrice);
    fields("m_TextUnlockGemPrice", &PanelInventory::m_TextUnlockGemPrice);
    fields("m_TextCharacterName", &PanelInventory::m_TextCharacterName);
    fields("m_TextTotalAttackDamage", &PanelInventory::m_TextTotalAttackDamage);
    fields("m_TextTotalHP", &PanelInventory::m_TextTotalHP);
    fields("m_UICharacterProfile", &PanelInventory::m_UICharacterProfile);
    fields("m_UIPanelHeroSelector", &PanelInventory::m_UIPanelHeroSelector);
}

void PanelInventory::WhenCreated() {
    m_Instance = this;
    // Gives Refresh a hero to show, since WhenStarted calls it without choosing one.
    m_CharacterType = Profile().sldc;
    GUIManager::AddClickEvent(m_ButtonChangeCharacter, this, &PanelInventory::OnOpenCharacter);
    GUIManager::AddClickEvent(m_ButtonSkillTree, this, &PanelInventory::OnOpenSkillTree);
    GUIManager::AddClickEvent(m_ButtonStats, this, &PanelInventory::OnOpenStats);
    GUIManager::AddClickEvent(m_ButtonUnlockGold, this, &PanelInventory::OnUnlockCharacterByGold);
    GUIManager::AddClickEvent(m_ButtonUnlockGem, this, &PanelInventory::OnUnlockCharacterByGem);
    GUIManager::AddClickEvent(m_ButtonUnlockFree, this, &PanelInventory::OnUnlockCharacterFree);
    GUIManager::AddClickEvent(m_ButtonAllItem, this, &PanelInventory::OnOpeAllItemPopup);
    // Picking a hero changes what the page shows; nothing here writes the choice to the profile.
    m_UIPanelHeroSelector->m_OnSelectCallback = [this](CharacterType hero) { Setup(hero); };
    // Set once, because the courier popup needs no item ID. The other slots get a new callback in
    // ShowWorn as their items change.
    m_UICourierItem->m_OnClick = [this] { OnOpenCourierPopup(); };
    ListenToPopups();
}

void PanelInventory::ListenToPopups() {
    EventManager::StartListening(Keys::UpdateEquipment, this, &PanelInventory::Refresh);
    // Goes back to the profile's hero, whereas UpdateEquipment keeps the one on the page: with
    // another hero being viewed, the first event switches away from him and the second does not.
    EventManager::StartListening(Keys::UpdateCharacter, this, [this] { Setup(Profile().sldc); });
    EventManager::StartListening(Keys::UpdateCourierUI, this, &PanelInventory::UpdateCourier);
    EventManager::StartListening(Keys::OnWeaponChange, this, [this] { Pop(m_UIWeaponItem->GetObject()); });
    EventManager::StartListening(Keys::OnHelmetChange, this, [this] { Pop(m_UIHelmetItem->GetObject()); });
    EventManager::StartListening(Keys::OnArmorChange, this, [this] { Pop(m_UIArmorItem->GetObject()); });
    EventManager::StartListening(Keys::OnWingChange, this, [this] { Pop(m_UIWingItem->GetObject()); });
    EventManager::StartListening(Keys::UpdateItemStats, this, &PanelInventory::UpdateTotalStat);
}

// An owned hero needs only the skill mark. For one who is not owned, the unlock buttons depend on
// gold, gems and passed levels, which are polled every half second instead of every frame.
void PanelInventory::EachFrame() {
    if (tabState != TabState::Active) return;
    m_SkillNotify->SetActive(m_CharacterProfile && Profile().IsSkillPointAvailable());
    if (m_CharacterProfile) return;
    m_CheckingTime -= Time::Delta();
    if (m_CheckingTime > 0) return;
    m_CheckingTime = kCheckingInterval;
    UpdateUnlockButtonStatus();
}

void PanelInventory::Setup() {
    Log::Info("Open Inventory");
    UITab::Setup();
    // Drops a hero who was merely being viewed and returns to the one stored in the profile.
    Setup(Profile().sldc);
}

void PanelInventory::Setup(CharacterType characterType) {
    m_CharacterType = characterType;
    // This and the next line keep pointers into GameData, so the records must stay in place until
    // the next Setup. The members have to be set before the update calls below, which read them.
    m_UnlockCondition = &GameData::Instance()->GetUnlockCharacterCondition(characterType);
    m_CharacterDataConfig = &GameData::Instance()->GetCharacterDataConfig(characterType);
    m_CharacterProfile = Profile().GetCharacterProfile(characterType);

    m_PanelLock->SetActive(!m_CharacterProfile);
    m_ButtonStats->SetActive(m_CharacterProfile != nullptr);
    m_TextCharacterName->SetText(GameData::GetCharacterName(characterType));
    m_UIPanelHeroSelector->Setup(characterType);
    m_UICharacterProfile->Setup(characterType);
    UpdateSlots();
    UpdateItemList();
    UpdateCharacterEquipment();
    UpdateTotalStat();
    SetUnlockCondition();
}

void PanelInventory::UpdateSlots() {
    // Unlocks the slots for each hero anew: a slot starts out locked and ignores clicks until
    // then, and the wing slot may still be locked from the hero shown before.
    for (const auto& slot : {m_UIWeaponItem, m_UIHelmetItem, m_UIArmorItem, m_UIWingItem, m_UICourierItem}) {
        slot->SetActive(m_CharacterProfile != nullptr);
        slot->SetUnLocked(true);
    }
    // ShowWorn reads the profile without a check, so a hero who is not owned must stop here.
    if (!m_CharacterProfile) return;
    ShowWorn(*m_UIWeaponItem, EquipmentType::WEAPON);
    ShowWorn(*m_UIHelmetItem, EquipmentType::HELMET);
    ShowWorn(*m_UIArmorItem, EquipmentType::ARMOR);
    ShowWorn(*m_UIWingItem, EquipmentType::WING);
    // Has to follow ShowWorn, which turns the item's picture on; locking the slot turns it off
    // again.
    m_UIWingItem->SetUnLocked(m_CharacterProfile->IsGoodToUnlockWingSlot());
    UpdateCourier();
}

void PanelInventory::ShowWorn(UIEquipSlot& slot, EquipmentType kind) {
    const auto item = m_CharacterProfile->GetEquippedItem(kind);
    slot.Setup(item);
    // Keeps the ID and not the item, so the popup is opened by inventory ID. An empty slot may
    // still hold an old callback, but UIEquipSlot::OnClick does not run it without an item.
    if (item) slot.m_OnClick = [this, id = item->id] { OnOpenEquippedItemDetail(id); };
}

void PanelInventory::UpdateCourier() { m_UICourierItem->SetupCourier(); }

void PanelInventory::UpdateItemList() {
    // A damaged save can name an item in a slot without marking it as worn.
    const auto spare = [this](auto items) {
        // `items` is the lambda's own copy, so erasing from it leaves the profile's list alone.
        // The second test needs a profile; without one, only the item's own mark counts.
        std::erase_if(items, [this](const auto& item) {
            return item->IsUsing() || (m_CharacterProfile && m_CharacterProfile->GetEquippedItem(item->dvt) == item);
        });
        return items;
    };
    const PlayerProfile& profile = Profile();
    m_UIPanelItemList->Setup(spare(profile.GetAllWeapons()), spare(profile.GetAllHelmets()),
                             spare(profile.GetAllArmors()), spare(profile.GetWings()),
                             std::bind_front(&PanelInventory::OnOpenItemDetails, this), m_CharacterType);
}

// Runs for a hero who is not owned as well, so the studio follows the page in both cases.
void PanelInventory::UpdateCharacterEquipment() { MiniCharacterStudio::Instance()->Setup(m_CharacterType); }

void PanelInventory::UpdateTotalStat() {
    const PlayerProfile& profile = Profile();
    BigNumber attack, hitPoints;
    if (const auto& hero = m_CharacterProfile) {
        attack = hero->GetTotalAttack();
        // The skill percentage applies to the sum, not to the hero's base alone: a base of 100 and
        // items of 50 go in together as 150.
        hitPoints = PlusPercent(m_CharacterDataConfig->GetHP(hero->lv) + hero->GetTotalHPFromItem(),
                                profile.GetStatValueFromSkillData(StatType::HP));
    } else {
        // A preview for a hero who is not owned: hit points at level 1 with his starting items,
        // and without the skill percentage that an owned hero gets.
        attack = profile.GetAttackFromCharacter(m_CharacterType);
        hitPoints = m_CharacterDataConfig->GetHP(1) + StartingItemHP(m_CharacterType);
    }
    m_TextTotalAttackDamage->SetText(attack.ToString3());
    m_TextTotalHP->SetText(hitPoints.ToString2());
}

void PanelInventory::OpenDetails(int inventoryID, bool useButton) {
    // Passes the hero on the page, who can differ from the one stored in the profile.
    OpenPrepared<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS, inventoryID, m_CharacterType, useButton);
}

void PanelInventory::OnOpenCharacter() { OpenPrepared<PopupCharacter>(UIID::POPUP_CHARACTER, m_CharacterType); }

void PanelInventory::OnOpenSkillTree() {
    // Compares the player's level, not the hero's: at 4 the message appears, at 5 the popup opens.
    if (Profile().lv < kSkillTreeLevel) {
        return GUIManager::Instance()->ShowMessage(PopupMessageType::OK, "Oops",
                                                   engine::Format(GameText(kTextFeatureLocked), kSkillTreeLevel));
    }
    OpenPrepared<PopupSkillTree>(UIID::POPUP_SKILLTREE);
}

void PanelInventory::OnOpenStats() { OpenPrepared<PopupStats>(UIID::POPUP_STATS, m_CharacterType); }

// Takes no hero, because the equipped courier is read from the player's profile and not from a
// character's.
void PanelInventory::OnOpenCourierPopup() { OpenPopup(UIID::POPUP_COURIER); }

void PanelInventory::OnOpeAllItemPopup() { OpenPrepared<PopupAllItem>(UIID::POPUP_ALL_ITEM); }

}  // namespace game
