/*
 * Gathers the registration of all component classes into one call, which runs the function of each
 * folder in turn. It holds no state and does no registering itself.
 */
#include "Game.h"

namespace game {

// The calls follow the order of the declarations in Game.h, which makes a forgotten one easy to
// spot by comparing the two lists. Content can name a component only once it is registered, so
// this has to run before content that uses the game's components is loaded.
void RegisterComponents() {
    RegisterCoreComponents();
    RegisterDevComponents();
    RegisterConfigComponents();
    RegisterProfileComponents();
    RegisterServiceComponents();
    RegisterMainMenuComponents();
    RegisterMapComponents();
    RegisterWidgetComponents();
    RegisterHeroWidgetComponents();
    RegisterInventoryComponents();
    RegisterEquipmentPopupComponents();
    RegisterCraftingComponents();
    RegisterQuestComponents();
    RegisterShopComponents();
    RegisterGiftComponents();
    RegisterMailComponents();
    RegisterRankingComponents();
    RegisterEndlessPopupComponents();
    RegisterSettingsComponents();
    RegisterLevelPopupComponents();
    RegisterBoxComponents();
    RegisterHeroPopupComponents();
    RegisterCourierPopupComponents();
    RegisterHeroComponents();
    RegisterRewardEffectComponents();
    RegisterOfferComponents();
    RegisterMatchPopupComponents();
    RegisterStartMenuComponents();
    RegisterHudComponents();
    RegisterFlowComponents();
    RegisterRoomComponents();
    RegisterItemComponents();
    RegisterPetComponents();
    RegisterWeaponComponents();
    RegisterEffectComponents();
    RegisterPatternComponents();
    RegisterBulletComponents();
    RegisterEnemyFrameworkComponents();
    RegisterRegularEnemyComponents();
    RegisterMiniBossComponents();
    RegisterBossComponents();
}

}  // namespace game
