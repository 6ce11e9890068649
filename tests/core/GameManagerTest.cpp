/*
 * Checks the game manager against the profile, the stored preferences and the shipped content, and
 * then the sprite lookup by itself. The battle tests prepare match data in the profile, load the
 * scene of the mode and start the battle, in that order. What was paid and saved is then read back
 * from the profile or the store. The picture test walks the real configuration, so a new item
 * without a drawing of its own makes it fail.
 */
#include "core/GameManager.h"

#include <map>

#include "config/GameData.h"
#include "config/RewardPackage.h"
#include "core/EventManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/Keys.h"
#include "core/SavedFields.h"
#include "core/SpriteManager.h"
#include "engine/app/Settings.h"
#include "engine/base/Content.h"
#include "engine/render/SpriteSets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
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
    // Read before the loop, because both turns compare with it: the new match takes 10, and the
    // continued one must leave the total at the same energy - 10.
    const int energy = profile.GetCurrentEnergy();
    profile.GetMatchData().InitNewMatch(1, 1, 0, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    for (const bool isNew : {true, false}) {
        profile.SetIsNewMatchData(isNew);
        // The scene is loaded again for each turn, so that the second start continues a match in a
        // freshly loaded scene.
        engine::Scenes::Load(Keys::Scene_Campaign);
        GameManager::Instance()->StartBattle();
        EXPECT_EQ(profile.GetCurrentEnergy(), energy - 10);
    }
}

TEST_F(GameManagerTest, TheStoreNeverHoldsAPaidMatchAsNew) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    MatchData& match = profile.GetMatchData();
    // Taken once and used after three scene loads, so the test relies on the manager living
    // through them.
    const auto game = GameManager::Instance();
    const struct {
        const char* scene;
        std::function<void()> init, start;
    } starts[] = {
        {Keys::Scene_Campaign, [&] { match.InitNewMatch(1, 1, 0, LevelDifficulty::NORMAL, GameMode::CAMPAIGN); },
         [&] { game->StartBattle(); }},
        {Keys::Scene_Endless, [&] { match.InitNewEndlessMatch(EndlessDifficulty::NORMAL, GameMode::ENDLESS); },
         [&] { game->StartEndlessBattle(); }},
        {Keys::Scene_Boss, [&] { match.InitNewBossMatch(1, GameMode::BOSS); }, [&] { game->StartBossBattle(); }},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.scene);
        start.init();
        engine::Scenes::Load(start.scene);
        start.start();
        // A separate object is filled from the saved text, so the check sees what a restart would
        // find and not the match still in memory.
        MatchData stored;
        ReadSavedText(engine::Prefs::GetString(Keys::key_match_data), stored);
        EXPECT_FALSE(stored.IsNewMatch()) << "a resumed match would be paid for twice";
        // In spite of its name, this key holds the amount of energy. The payment has to be stored
        // along with the flag, or the two would disagree after a restart.
        EXPECT_EQ(engine::Prefs::GetInt(Keys::key_energy_time), profile.GetCurrentEnergy());
    }
}

TEST_F(GameManagerTest, TheRewardPanelTakesThePlaceOfTheOverlayOrOfAnEarlierPanel) {
    const auto game = GameManager::Instance();
    const RewardPackage gold{.m_ItemPackages = {ItemPackage::Make(ItemType::GOLD, 5)}};
    game->ShowIAPLoading();
    game->ShowIAPLoading();
    // An empty package opens no panel but still takes the overlay away, even after it was asked
    // for twice.
    game->ShowRewardPackage({}, 0);
    // Objects are looked up after a tick, once pending removals have been carried out.
    Tick();
    EXPECT_FALSE(Object::Find("PanelIAPLoading") || Object::Find("PanelReward"));

    game->ShowRewardPackage(gold, 0);
    const auto first = Object::Find("PanelReward");
    // Without this check a panel that never opened would pass the later test that it is gone.
    ASSERT_TRUE(first);
    game->ShowRewardPackage(gold, 0);
    // Asked for while a reward panel is open, the overlay must not be there after the tick.
    game->ShowIAPLoading();
    Tick();
    EXPECT_FALSE(first || Object::Find("PanelIAPLoading"));
    EXPECT_TRUE(Object::Find("PanelReward"));
}

TEST_F(GameManagerTest, TakesOnlyAKnownBloodModeFromTheRemoteConfiguration) {
    using enum BloodLifeType;
    // The order matters: 3 is sent while the manager already holds NO_AUTO_DEACTIVE and must leave
    // it so, and -0.5 then moves it to NONE.
    for (const auto& [value, mode] : {std::pair{2.9, NO_AUTO_DEACTIVE}, {3, NO_AUTO_DEACTIVE}, {-0.5, NONE}}) {
        engine::Use<engine::Settings>().remoteConfig[Keys::key_remote_blood] = value;
        FirebaseManager::Instance()->FetchData([] { EventManager::TriggerEvent(Keys::UpdateRemoteConfigs); });
        // The new mode arrives through a callback and an event, so the world runs a few ticks
        // before it is read.
        Tick(5);
        EXPECT_EQ(GameManager::Instance()->GetBloodType(), mode) << value;
    }
}

TEST_F(GameManagerTest, CopiesAStatusEffectAsItsOwnKind) {
    Buff buff;
    // A buff that was never initialised has no kind to copy, so the result is empty.
    EXPECT_FALSE(GameManager::GetNewBuff(buff));
    buff.Init(BuffType::POISON, 30, 2, false, false);
    // Set after Init, so a copy made from the arguments of Init alone would lose it.
    buff.damageOverTime = 7;
    // The cast gives null unless the copy really is a PoisonBuff, so a plain Buff with the same
    // fields would fail.
    const auto copy = std::dynamic_pointer_cast<PoisonBuff>(GameManager::GetNewBuff(buff));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_AffectedTime, 2);
    EXPECT_EQ(copy->damageOverTime, 7);
}

TEST_F(GameManagerTest, NoTwoThingsThatThePlayerOwnsShareAPicture) {
    const GameData& data = *GameData::Instance();
    const SpriteManager& sprites = *SpriteManager::Instance();
    // Each picture, as drawn, and the first thing that showed it.
    std::map<std::string, std::string> owners;
    // Pictures are compared by their SVG text, so two files with the same drawing clash even under
    // different names. A failed ASSERT leaves only this lambda, and the walk goes on with the next
    // thing.
    const auto expectOwnPicture = [&](const engine::Sprite& sprite, const std::string& thing) {
        ASSERT_TRUE(sprite) << thing << " has no picture";
        const auto svg = engine::Use<engine::SpriteSets>().ReadSvg(sprite.Path());
        ASSERT_TRUE(svg) << sprite.Path();
        // try_emplace keeps the first owner when the drawing is already known, which lets the
        // message name both things.
        const auto [owner, isNew] = owners.try_emplace(*svg, thing);
        EXPECT_TRUE(isNew) << thing << " looks like " << owner->second << " (" << sprite.Path() << ")";
    };
    // Ranks count from 1. Kinds that look the same at every rank pass 1, since asking for more
    // would report an item as its own double.
    const auto expectOwnPictures = [&](const auto& items, EquipmentType type, int ranks) {
        for (const auto* item : items) {
            for (int rank = 1; rank <= ranks; ++rank) {
                expectOwnPicture(sprites.GetEquipmentItemSprite(item->id, type, rank),
                                 fmt::format("{} {} of rank {}", engine::EnumName(type), item->id, rank));
            }
        }
    };
    // A weapon changes its look with each rank; the heroes' pools leave out the sub-weapons.
    for (const CharacterType hero :
         {CharacterType::LARZ, CharacterType::HANK, CharacterType::FENRIR, CharacterType::ADA})
        expectOwnPictures(data.Weapons().OfHero(hero), EquipmentType::WEAPON, EquipmentConfigData::kMaxRank);
    expectOwnPictures(data.Helmets().All(), EquipmentType::HELMET, 1);
    expectOwnPictures(data.Armors().All(), EquipmentType::ARMOR, 1);
    expectOwnPictures(data.Wings().All(), EquipmentType::WING, 1);
    for (const GearDataConfig& gear : data.Gears())
        expectOwnPicture(sprites.GetGearSprite(gear.GetGearSpriteName()), fmt::format("gear {}", gear.id));
    // Drone ids may have gaps, so each is probed and a null configuration is skipped. A drone with
    // an id of 100 or more would go unchecked.
    for (int id = 0; id < 100; ++id) {
        if (const DroneDataConfig* drone = data.GetDroneConfigData(id))
            expectOwnPicture(sprites.GetDroneIconSprite(drone->GetDroneIconSpriteName()), drone->GetName());
    }
    const auto couriers = GameData::Instance()->GetAllCourierConfigData();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(couriers.empty());
    for (const auto& courier : couriers)
        expectOwnPicture(sprites.GetCourierItemSprite(courier->id - 1), "courier " + courier->n);
    // These types are listed by hand, so a new one is checked only after it is added here.
    for (const ItemType type :
         {ItemType::GOLD, ItemType::GEM, ItemType::ENERGY, ItemType::NORMAL_BOX, ItemType::EPIC_BOX,
          ItemType::LEGEND_BOX, ItemType::X2_ALL, ItemType::WEAPON_RECIPE, ItemType::HELMET_RECIPE,
          ItemType::ARMOR_RECIPE, ItemType::WING_RECIPE, ItemType::LEGEND_KEY, ItemType::FOOD, ItemType::GADIUM}) {
        expectOwnPicture(sprites.GetItemSprite(type), fmt::format("{}", engine::EnumName(type)));
    }
}

using SpriteManagerTest = engine::WorldTest;

TEST_F(SpriteManagerTest, OnlyWeaponsHaveAPictureForEachRank) {
    // Both sprite lists below match the same folder, so a lookup must tell weapon, helmet and
    // courier apart by file name.
    for (const std::string name : {"ico-weapon-03_2", "ico-helmet-03", "ico-courier-03"}) {
        engine::Content::Put("sprites/test/" + name + ".svg", R"(<svg width="8" height="8"/>)");
    }
    const auto sprites = Make(R"({"components": {"SpriteManager": {"m_WeaponSprites": "test/*",
        "m_EquipmentItemSprites": "test/*", "m_GearBorderSprites": ["kit/tile_common", "kit/tile_rare"]}}})")
                             ->GetComponent<SpriteManager>();
    EXPECT_EQ(sprites->GetEquipmentItemSprite(3, ItemType::WEAPON, 2).Name(), "ico-weapon-03_2");
    // There is no drawing that ends in _1, and a weapon does not borrow that of another rank.
    EXPECT_FALSE(sprites->GetEquipmentItemSprite(3, ItemType::WEAPON, 1));
    // For other kinds the rank is ignored: rank 2 still finds the name without a suffix.
    EXPECT_EQ(sprites->GetEquipmentItemSprite(3, ItemType::HELMET, 2).Name(), "ico-helmet-03");
    EXPECT_EQ(sprites->GetEquipmentItemSprite(3, ItemType::COURIER, 2).Name(), "ico-courier-03");
    EXPECT_FALSE(sprites->GetEquipmentItemSprite(3, ItemType::GOLD, 2));
    EXPECT_EQ(sprites->GetGearBorderSprite(Rarity::RARE).Name(), "tile_rare");
    EXPECT_EQ(sprites->GetGearBorderSprite(Rarity{0}).Name(), "tile_common");
}

}  // namespace
}  // namespace game
