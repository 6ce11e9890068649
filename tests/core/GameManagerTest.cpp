#include "core/GameManager.h"

#include "config/RewardPackage.h"
#include "core/EventManager.h"
#include "core/Keys.h"
#include "core/SpriteManager.h"
#include "engine/app/Settings.h"
#include "engine/base/Content.h"
#include "engine/scene/Scenes.h"
#include "match/combat/Buff.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/FirebaseManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, OnlyANewMatchCostsEnergy) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    const int energy = profile.GetCurrentEnergy();
    profile.GetMatchData().InitNewMatch(1, 1, 0, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    for (const bool isNew : {true, false}) {
        profile.SetIsNewMatchData(isNew);
        engine::Scenes::Load(Keys::Scene_Campaign);
        GameManager::Instance()->StartBattle();
        EXPECT_EQ(profile.GetCurrentEnergy(), energy - 10);
    }
}

TEST_F(GameManagerTest, TheRewardPanelTakesThePlaceOfTheOverlayOrOfAnEarlierPanel) {
    const auto game = GameManager::Instance();
    const RewardPackage gold{.m_ItemPackages = {ItemPackage::Make(ItemType::GOLD, 5)}};
    game->ShowIAPLoading();
    game->ShowIAPLoading();
    game->ShowRewardPackage({}, 0);
    Tick();
    EXPECT_FALSE(Object::Find("PanelIAPLoading") || Object::Find("PanelReward"));

    game->ShowRewardPackage(gold, 0);
    const auto first = Object::Find("PanelReward");
    ASSERT_TRUE(first);
    game->ShowRewardPackage(gold, 0);
    game->ShowIAPLoading();
    Tick();
    EXPECT_FALSE(first || Object::Find("PanelIAPLoading"));
    EXPECT_TRUE(Object::Find("PanelReward"));
}

TEST_F(GameManagerTest, TakesOnlyAKnownBloodModeFromTheRemoteConfiguration) {
    using enum BloodLifeType;
    for (const auto& [value, mode] : {std::pair{2.9, NO_AUTO_DEACTIVE}, {3, NO_AUTO_DEACTIVE}, {-0.5, NONE}}) {
        engine::Use<engine::Settings>().remoteConfig[Keys::key_remote_blood] = value;
        FirebaseManager::Instance()->FetchData([] { EventManager::TriggerEvent(Keys::UpdateRemoteConfigs); });
        Tick(5);
        EXPECT_EQ(GameManager::Instance()->GetBloodType(), mode) << value;
    }
}

TEST_F(GameManagerTest, CopiesAStatusEffectAsItsOwnKind) {
    Buff buff;
    EXPECT_FALSE(GameManager::GetNewBuff(buff));
    buff.Init(BuffType::POISON, 30, 2, false, false);
    buff.damageOverTime = 7;
    const auto copy = std::dynamic_pointer_cast<PoisonBuff>(GameManager::GetNewBuff(buff));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_AffectedTime, 2);
    EXPECT_EQ(copy->damageOverTime, 7);
}

using SpriteManagerTest = engine::WorldTest;

TEST_F(SpriteManagerTest, OnlyWeaponsHaveAPictureForEachRank) {
    for (const std::string name : {"ico-weapon-03_2", "ico-helmet-03", "ico-courier-03"}) {
        engine::Content::Put("sprites/test/" + name + ".svg", R"(<svg width="8" height="8"/>)");
    }
    const auto sprites = Make(R"({"components": {"SpriteManager": {"m_WeaponSprites": "test/*",
        "m_EquipmentItemSprites": "test/*", "m_GearBorderSprites": ["kit/tile_common", "kit/tile_rare"]}}})")
                             ->GetComponent<SpriteManager>();
    EXPECT_EQ(sprites->GetEquipmentItemSprite(3, ItemType::WEAPON, 2).Name(), "ico-weapon-03_2");
    EXPECT_FALSE(sprites->GetEquipmentItemSprite(3, ItemType::WEAPON, 1));
    EXPECT_EQ(sprites->GetEquipmentItemSprite(3, ItemType::HELMET, 2).Name(), "ico-helmet-03");
    EXPECT_EQ(sprites->GetEquipmentItemSprite(3, ItemType::COURIER, 2).Name(), "ico-courier-03");
    EXPECT_FALSE(sprites->GetEquipmentItemSprite(3, ItemType::GOLD, 2));
    EXPECT_EQ(sprites->GetGearBorderSprite(Rarity::RARE).Name(), "tile_rare");
    EXPECT_EQ(sprites->GetGearBorderSprite(Rarity{0}).Name(), "tile_common");
}

}  // namespace
}  // namespace game
