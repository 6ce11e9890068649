/*
 * Sells the next level of one gear, either keeping its attribute or drawing a random other one.
 * Setup() stores the gear and looks up the cost of its next level; a null cost then stands for the
 * top level in all the other methods. The switch flips IsLockAbility and redraws the panels. Both
 * upgrade buttons end in BuyLevelAs(), which pays, rewrites the gear in place, saves and runs
 * Setup() again.
 */
#include "ui/popups/equipment/PopupUpgradeGear.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/widgets/UIGear.h"
#include "ui/popups/equipment/ItemTexts.h"
#include "ui/popups/equipment/Sockets.h"

namespace game {
namespace {

constexpr char kLevelUp[] = "LevelUp";

}  // namespace

// Lists the widgets and the animator under text keys. The gear, its cost and the lock state come
// from Setup() and are left out.
void PopupUpgradeGear::Describe(Fields<PopupUpgradeGear>& fields) {
    fields.Inherit<GearPopup>();
    fields("m_UICurrentGear", &PopupUpgradeGear::m_UICurrentGear);
    fields("m_UICurrentGearLock", &PopupUpgradeGear::m_UICurrentGearLock);
    fields("m_UINextGearLock", &PopupUpgradeGear::m_UINextGearLock);
    fields("m_TextUpgradeGoldCost", &PopupUpgradeGear::m_TextUpgradeGoldCost);
    fields("m_TextUpgradeDustCost", &PopupUpgradeGear::m_TextUpgradeDustCost);
    fields("m_TextCurrentGearDes", &PopupUpgradeGear::m_TextCurrentGearDes);
    fields("m_TextCurrentGearLockDes", &PopupUpgradeGear::m_TextCurrentGearLockDes);
    fields("m_TextNextGearLockDes", &PopupUpgradeGear::m_TextNextGearLockDes);
    fields("m_TextCurrentGearLevel", &PopupUpgradeGear::m_TextCurrentGearLevel);
    fields("m_TextCurrentGearLevel2", &PopupUpgradeGear::m_TextCurrentGearLevel2);
    fields("m_TextNextGearLevel", &PopupUpgradeGear::m_TextNextGearLevel);
    fields("m_ButtonUpgrade", &PopupUpgradeGear::m_ButtonUpgrade);
    fields("m_ButtonUpgradeLockAttribute", &PopupUpgradeGear::m_ButtonUpgradeLockAttribute);
    fields("m_ButtonLockAttribute", &PopupUpgradeGear::m_ButtonLockAttribute);
    fields("m_ButtonMaxClose", &PopupUpgradeGear::m_ButtonMaxClose);
    fields("m_PanelUpgradeNormal", &PopupUpgradeGear::m_PanelUpgradeNormal);
    fields("m_PanelUpgradeLockAttribute", &PopupUpgradeGear::m_PanelUpgradeLockAttribute);
    fields("m_ImageTicked", &PopupUpgradeGear::m_ImageTicked);
    fields("m_PanelOffer", &PopupUpgradeGear::m_PanelOffer);
    fields("m_LevelUpAnimator", &PopupUpgradeGear::m_LevelUpAnimator);
}

void PopupUpgradeGear::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent2(m_ButtonLockAttribute, [this] { OnSelectLockAttribute(); });
    GUIManager::AddClickEvent2(m_ButtonUpgrade, [this] { OnUpgrade(); });
    GUIManager::AddClickEvent2(m_ButtonUpgradeLockAttribute, [this] { OnUpgradeWithLockAttribute(); });
    GUIManager::AddClickEvent2(m_ButtonMaxClose, [this] { OnClose(); });
}

// Also serves as the redraw after a purchase. The pointers arrive by value, so BuyLevelAs() can
// pass this object's own members without the moves below emptying them.
void PopupUpgradeGear::Setup(std::shared_ptr<EquipmentItemData> equipmentItemData, std::shared_ptr<GearData> gearData,
                             EquipmentType equipmentType) {
    m_EquipmentData = std::move(equipmentItemData);
    m_CurrentGearData = std::move(gearData);
    m_EquipmentType = equipmentType;
    m_UICurrentGear->Setup(m_CurrentGearData, UIGear::kNoSocket, {});
    m_GearLevel = m_CurrentGearData->l;
    // A level 3 gear gets the cost of level 4. At the top level there is nothing to look up, and
    // the null pointer records that.
    m_GearCost = m_CurrentGearData->IsMax() ? nullptr : GameData::Instance()->GetGearCost(m_GearLevel + 1);
    m_TextCurrentGearLevel->SetText(GearLevelText(m_GearLevel));
    m_TextCurrentGearDes->SetText(m_CurrentGearData->GetGearDescription());
    // Set on each run, so a player who unlocked the attribute has to unlock it again after a
    // purchase.
    IsLockAbility = true;
    UpdateUpgradeStatus();
    UpdateStatus();
}

// Reads through m_GearCost, so it must not be called at the top level.
GearPrice PopupUpgradeGear::Price() const { return {m_GearCost->gold, m_GearCost->dust}; }

// The null test has to stand before Price(), which would otherwise read through a null cost.
bool PopupUpgradeGear::CanUpgrade() const { return !IsClosing && m_GearCost && Price().IsAffordable(); }

void PopupUpgradeGear::UpdateUpgradeStatus() {
    ShowGadiumHeld();
    // The price labels and buttons keep their old state at the top level; UpdateStatus() hides the
    // buttons then.
    if (!m_GearCost) return;
    m_TextUpgradeGoldCost->SetText(std::to_string(m_GearCost->gold));
    m_TextUpgradeDustCost->SetText(std::to_string(m_GearCost->dust));
    ColorPrice(Price(), *m_TextUpgradeGoldCost, *m_TextUpgradeDustCost);
    // Both ways of upgrading cost the same, so the two buttons share one test.
    m_ButtonUpgrade->SetInteractable(Price().IsAffordable());
    m_ButtonUpgradeLockAttribute->SetInteractable(Price().IsAffordable());
}

// Shows one of three states: top level, attribute locked, or attribute unlocked. Exactly one of
// the close, locked upgrade and plain upgrade buttons is active in each.
void PopupUpgradeGear::UpdateStatus() {
    const bool hasNextLevel = m_GearCost != nullptr;
    // Includes the next level on purpose: at the top level the locked view has no second gear to
    // compare, so the normal panel is shown though IsLockAbility is true.
    const bool isLocked = hasNextLevel && IsLockAbility;
    m_PanelOffer->SetActive(hasNextLevel);
    m_ButtonMaxClose->SetActive(!hasNextLevel);
    m_ButtonUpgrade->SetActive(hasNextLevel && !isLocked);
    m_ButtonUpgradeLockAttribute->SetActive(isLocked);
    m_PanelUpgradeNormal->SetActive(!isLocked);
    m_PanelUpgradeLockAttribute->SetActive(isLocked);
    m_ImageTicked->SetActive(isLocked);
    if (isLocked) UpdateLockAttributeStatus();
}

// Sets the same gear side by side at two levels, such as 3 and 4. It needs a next level to exist,
// which UpdateStatus() checks before the call.
void PopupUpgradeGear::UpdateLockAttributeStatus() {
    const GearDataConfig& config = *m_CurrentGearData->GetGearDataConfig();
    m_UICurrentGearLock->Setup(config.id, m_GearLevel, UIGear::kNoSocket, {});
    m_UINextGearLock->Setup(config.id, m_GearLevel + 1, UIGear::kNoSocket, {});
    m_TextCurrentGearLevel2->SetText(GearLevelText(m_GearLevel));
    m_TextNextGearLevel->SetText(GearLevelText(m_GearLevel + 1));
    m_TextCurrentGearLockDes->SetText(config.GetGearDescription(m_GearLevel));
    m_TextNextGearLockDes->SetText(config.GetGearDescription(m_GearLevel + 1));
}

void PopupUpgradeGear::OnSelectLockAttribute() {
    IsLockAbility = !IsLockAbility;
    // The price does not depend on the switch, so the panels are all that has to be redrawn.
    UpdateStatus();
}

void PopupUpgradeGear::OnUpgrade() {
    if (!CanUpgrade()) return;
    // The draw comes before the payment, so when no gear is left to draw the click costs nothing.
    if (const GearDataConfig* drawn = DrawNewGear(*m_EquipmentData)) BuyLevelAs(drawn->id);
}

void PopupUpgradeGear::OnUpgradeWithLockAttribute() {
    // Passing the gear's present id keeps its attribute and raises just the level.
    if (CanUpgrade()) BuyLevelAs(m_CurrentGearData->i);
}

// Callers must have checked CanUpgrade(), as nothing is tested here.
void PopupUpgradeGear::BuyLevelAs(int gearID) {
    // Has to come before Setup(), which replaces m_GearCost with the cost of the level after.
    Price().Pay();
    // Changes the shared object itself, so whoever holds the same pointer sees the new gear
    // without a swap. m_GearLevel still has the old level here.
    m_CurrentGearData->Init(gearID, m_GearLevel + 1);
    ProfileManager::MyProfile().SaveDataToLocal(false);
    // Decides anew whether a further level exists, and the choice of tile below relies on that.
    Setup(m_EquipmentData, m_CurrentGearData, m_EquipmentType);
    m_LevelUpAnimator->SetTrigger(kLevelUp);
    // A hidden tile would keep the trigger, and pop when it is next shown.
    (m_GearCost ? m_UICurrentGearLock : m_UICurrentGear)->SetTriggerAnimator(kLevelUp);
    AnnounceChange();
}

}  // namespace game
