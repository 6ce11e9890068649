#include "config/GameData.h"

#include "core/Singleton.h"
#include "engine/app/Platform.h"
#include "engine/base/Content.h"
#include "engine/base/StartMessages.h"

namespace game {

void GameData::WhenCreated() {
    if (!KeepFirst(m_Instance, *this)) return;
    try {
        LoadAll();
    } catch (const engine::ContentError& error) {
        m_LoadFailure = error.what();
        engine::Platform::QuitWithError(fmt::format(engine::start::kDataNotLoaded, m_LoadFailure));
    }
}

void GameData::LoadAll() {
    // The texts come first, because the VIP benefits are worded as they load.
    LoadLanguageInfo();
    LoadGameText(GetCurrentLanguage());

    LoadStatDescription();
    LoadUnlockCharacterCondition();
    LoadCharacter();
    LoadSpecialAbilityConfig();  // Before the equipment that points to it.
    LoadCharacterBaseEquipment();
    LoadWeapon();
    LoadHelmet();
    LoadArmor();
    LoadWing();
    LoadDrone();
    LoadPetPrice();  // Before the couriers that copy it.
    LoadDroneWeapon();
    LoadGearConfig();
    LoadGearCostConfig();
    LoadGoldDropConfig();
    LoadFuseValue();
    LoadFuseCost();
    LoadTalentUpgradeCost();
    LoadEXPRequirement();
    LoadEnemy();
    LoadEnemyAttackDataConfig();
    LoadOnlinePackage();
    LoadPrice();
    LoadPassLevelRewards();
    SetupCraftingData();
    LoadSkillTree();
    LoadLootBoxData("NormalBox", m_LootBoxNormal);
    LoadLootBoxData("VideoBox", m_LootBoxVideo);
    LoadLootBoxData("EpicBox", m_LootBoxEpic);
    LoadLootBoxData("LegendBox", m_LootBoxLegend);
    LoadAchievementData();

    // A pack's number is its place in this order.
    LoadIAPPack();
    LoadSuperSalePack();
    LoadSalePack();
    LoadSubscriptions();
    LoadStarterPack();
    LoadFoodPackages();
    LoadEquipmentPackage();

    LoadVipPointBoard();
    LoadDailyQuestStreakBonus();
    LoadVIPRewardPacks();
    LoadTutorialDefaultProcess();
    LoadPrivilegePack();
    LoadWorldName();
    LoadWorldLevel();
    LoadGameTips();
    LoadRecipe();
    LoadCourierConfig();
    LoadEndlessReward();
}

}  // namespace game
