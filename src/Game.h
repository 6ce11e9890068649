/*
 * Declares the single entry point that registers the game's components, along with the per-folder
 * functions that it calls. Start-up code needs only RegisterComponents; the others are declared
 * here so that Game.cpp can reach them without including a header from each folder.
 */
#pragma once

namespace game {

/// Makes every component class of the game known to content.
void RegisterComponents();

// One for each folder, in its Register.cpp.
void RegisterCoreComponents();
void RegisterDevComponents();
void RegisterConfigComponents();
void RegisterProfileComponents();
void RegisterServiceComponents();
void RegisterMainMenuComponents();
void RegisterMapComponents();
void RegisterWidgetComponents();
void RegisterHeroWidgetComponents();
void RegisterInventoryComponents();
void RegisterEquipmentPopupComponents();
void RegisterCraftingComponents();
void RegisterQuestComponents();
void RegisterShopComponents();
void RegisterGiftComponents();
void RegisterMailComponents();
void RegisterRankingComponents();
void RegisterEndlessPopupComponents();
void RegisterSettingsComponents();
void RegisterLevelPopupComponents();
void RegisterBoxComponents();
void RegisterHeroPopupComponents();
void RegisterCourierPopupComponents();
void RegisterHeroComponents();
void RegisterRewardEffectComponents();
void RegisterOfferComponents();
void RegisterMatchPopupComponents();
void RegisterStartMenuComponents();
void RegisterHudComponents();
void RegisterFlowComponents();
void RegisterRoomComponents();
void RegisterItemComponents();
void RegisterPetComponents();
void RegisterWeaponComponents();
void RegisterEffectComponents();
void RegisterPatternComponents();
void RegisterBulletComponents();
void RegisterEnemyFrameworkComponents();
void RegisterRegularEnemyComponents();
void RegisterMiniBossComponents();
// A new folder needs three things: a declaration here, a definition in its Register.cpp and a call
// in RegisterComponents. If the call is forgotten, the program still compiles and links, but that
// folder's components stay unknown to content.
void RegisterBossComponents();

}  // namespace game
