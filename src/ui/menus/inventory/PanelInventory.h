/*
 * Declares the inventory tab, whose state is the hero on show and three lookups made for him:
 * config, profile and unlock condition. Setup(CharacterType) replaces the four together, and the
 * other private methods rely on them belonging to the same hero. The public handlers serve clicks
 * and act on that hero, not necessarily on the one the profile has selected.
 */
#pragma once

#include <memory>

#include "core/GameTypes.h"
#include "core/UITab.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CharacterProfileData;
class UICharacterProfile;
class UIEquipSlot;
class UIPanelHeroSelector;
class UIPanelItemList;
struct CharacterDataConfig;
struct UnlockCharacterCondition;

/// The main menu's page of one hero: what he wears, or the offer to unlock him, above all the items that nobody wears.
class PanelInventory : public UITab {
public:
    static void Describe(Fields<PanelInventory>& fields);
    // Empty until a page has been created; a page created later takes the place of the earlier
    // one.
    static Ref<PanelInventory> Instance() { return m_Instance; }

    /// Shows the selected hero.
    void Setup() override;
    void Setup(CharacterType characterType);
    // Looks the hero up again, so a profile that has just come into being is picked up too.
    void Refresh() { Setup(m_CharacterType); }

    // `useButton` is true for an item from the list and false for one in a slot.
    void OnOpenItemDetails(int inventoryID) { OpenDetails(inventoryID, true); }
    void OnOpenEquippedItemDetail(int inventoryID) { OpenDetails(inventoryID, false); }
    void OnOpenCharacter();
    void OnOpenSkillTree();
    void OnOpenStats();
    void OnOpenCourierPopup();
    void OnOpeAllItemPopup();

    void OnUnlockCharacterByGold();
    void OnUnlockCharacterByGem();
    void OnUnlockCharacterFree();

private:
    void WhenCreated() override;
    // Fills the lookups, which the unlock checks read without testing for null.
    void WhenStarted() override { Refresh(); }
    void EachFrame() override;

    void ListenToPopups();
    void UpdateSlots();
    void ShowWorn(UIEquipSlot& slot, EquipmentType kind);
    void UpdateCourier();
    void UpdateItemList();
    void UpdateCharacterEquipment();
    void UpdateTotalStat();
    void OpenDetails(int inventoryID, bool useButton);

    // The unlock offer (PanelInventoryUnlock.cpp).
    void SetUnlockCondition();
    void UpdateUnlockButtonStatus();
    void ActiveRequiredLevel(bool isActive);
    void ActiveRequiredLevelFree(bool isActive);
    bool IsOffered(int unlockType) const;
    bool IsOfferedForGems() const;
    bool IsEnoughLevel() const;
    bool IsGoodToUnlockByGold() const;
    bool IsGoodToUnlockByGem() const;
    bool IsGoodToUnlockFree() const;
    // Neither checks nor takes a price; the caller must have done both.
    void Unlock();

    static inline Ref<PanelInventory> m_Instance;

    Ref<UIPanelItemList> m_UIPanelItemList;
    Ref<UIEquipSlot> m_UIWeaponItem, m_UIHelmetItem, m_UIArmorItem, m_UIWingItem, m_UICourierItem;
    Ref<Object> m_PanelLock, m_SkillNotify;
    Ref<engine::Button> m_ButtonChangeCharacter, m_ButtonSkillTree, m_ButtonStats, m_ButtonAllItem;
    Ref<engine::Button> m_ButtonUnlockGem, m_ButtonUnlockGold, m_ButtonUnlockFree;
    Ref<engine::Text> m_TextRequiredLevel, m_TextRequiredLevelFree, m_TextComingSoon;
    Ref<engine::Text> m_TextUnlockGoldPrice, m_TextUnlockGemPrice;
    Ref<engine::Text> m_TextCharacterName, m_TextTotalAttackDamage, m_TextTotalHP;
    Ref<UICharacterProfile> m_UICharacterProfile;
    Ref<UIPanelHeroSelector> m_UIPanelHeroSelector;

    CharacterType m_CharacterType = CharacterType::NONE;
    // Points into GameData and is not owned, like m_UnlockCondition; both are null until the first
    // Setup.
    const CharacterDataConfig* m_CharacterDataConfig = nullptr;
    std::shared_ptr<CharacterProfileData> m_CharacterProfile;  ///< Null for a hero who is not owned.
    const UnlockCharacterCondition* m_UnlockCondition = nullptr;
    float m_CheckingTime = 0;  ///< Seconds until the unlock buttons are looked at again.
};

}  // namespace game
