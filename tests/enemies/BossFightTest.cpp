#include <gtest/gtest.h>

#include <set>

#include "config/GameData.h"
#include "enemies/framework/Enemy.h"
#include "engine/base/Content.h"
#include "engine/render/Camera.h"
#include "engine/rooms/GridRoom.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/bullets/Bullet.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/rooms/LevelConfigs.h"
#include "match/rooms/Room.h"
#include "playtest/Autopilot.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

constexpr double kLongestFight = 180;  ///< Seconds.

struct Fight {
    const char* boss;
    const char* profile;  ///< In tests/play/profiles: a player near the level that the boss guards.
};

/// In the order of the boss ids.
constexpr Fight kFights[] = {
    {"Brain", "world-1"},        {"Amoeba", "world-1"},        {"Beetle", "world-1-late"}, {"Saucer", "world-1-late"},
    {"Robot", "world-2"},        {"Turtle", "world-2"},        {"Toad", "world-2"},        {"Furnace", "world-2"},
    {"Tank", "world-2-late"},    {"Knight", "world-2-late"},   {"Demon", "world-3"},       {"Bee", "world-3"},
    {"Pumpkin", "world-3-late"}, {"Masks", "world-3"},         {"Worm", "world-3-late"},   {"Sphinx", "world-4"},
    {"Lich", "world-4"},         {"Werewolf", "world-4-late"}, {"Kraken", "world-4-late"}, {"Owl", "world-4-late"},
    {"Dragon", "world-4-late"},
};

/// The parameter is the boss's id.
class BossFightTest : public testing::TestWithParam<size_t> {
protected:
    BossFightTest() { engine::Log::SetPrintLevel(engine::LogLevel::Off); }

    static Options As(const char* profile) {
        return {.profileFile = fmt::format("{}/../tests/play/profiles/{}.json", engine::Content::Root(), profile)};
    }

    static void EnterRoom(Playtest& test) {
        test.Run(fmt::format("match BOSS 1 {} NORMAL", GetParam()));
        ASSERT_EQ(engine::Templates::List("BossMode/Data").size(), std::size(kFights));
    }
};

TEST_P(BossFightTest, TheAutopilotWinsWithFittingEquipment) {
    Playtest test(As(kFights[GetParam()].profile));
    EnterRoom(test);
    EXPECT_EQ(Autopilot::Play(test, kLongestFight), Autopilot::Outcome::won);
}

TEST_P(BossFightTest, AStillHeroWithTheStartingEquipmentFalls) {
    // He has unlocked the mode: a beginner would be spared three quarters of every hit.
    Playtest test(As("starting-equipment"));
    EnterRoom(test);
    EXPECT_TRUE(test.WaitUntil([] { return game::IngameManager::Instance()->IsPlayerDead(); }, kLongestFight));
}

INSTANTIATE_TEST_SUITE_P(Shipped, BossFightTest, testing::Range<size_t>(0, std::size(kFights)),
                         [](const auto& test) { return kFights[test.param].boss; });

/// The campaign's levels that end in a lair, in the order of the boss ids.
std::vector<int> LairLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= game::GameData::GetWorldLevelMaxByID(4); ++level) {
        const int world = game::GameData::Instance()->GetWorldByLevel(level - 1);
        const engine::Ref<engine::Object> object =
            engine::Instantiate(engine::Templates::Load(fmt::format("WorldConfig/World_{}_Level_{}", world, level)),
                                engine::kZero, engine::kNoRotation);
        const engine::Ref<game::LevelConfig> config = object->GetComponent<game::LevelConfig>();
        if (config->GetNextRoomPrefab(config->TotalRoom() - 1)->GetComponent<game::RoomBoss>()) levels.push_back(level);
        object->DestroyNow();
    }
    return levels;
}

std::string Where(engine::Vec3 at) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z); }

/// Watches a fight: where each of the enemies' shots and each enemy appears, and whether the bosses are in the picture.
class LairWatch {
public:
    explicit LairWatch(const game::Room& room)
        : m_HalfSize(room.GetComponentInChildren<engine::GridRoom>()->GetGrid().HalfSize()) {
        Look(false);
    }

    void Look(bool isJudging = true) {
        std::set<const void*> active;
        const engine::LayerMask shots = engine::Layers::Mask({"EnemyShot"});
        for (const engine::Object* root : engine::World::Current().Roots()) {
            for (const game::Bullet* bullet : root->GetComponentsInChildren<game::Bullet>()) {
                if (!bullet->IsActive() || !(1u << bullet->GetObject().Layer() & shots)) continue;
                active.insert(bullet);
                if (isJudging && !m_Active.contains(bullet)) Judge(*bullet, "a shot");
            }
            for (const game::Enemy* enemy : root->GetComponentsInChildren<game::Enemy>()) {
                if (!enemy->IsActive()) continue;
                active.insert(enemy);
                if (isJudging && !m_Active.contains(enemy)) Judge(*enemy, "an enemy");
                if (isJudging && enemy->GetEnemyType() == game::EnemyType::BOSS && !enemy->IsDead()) {
                    // Where it stands: a jump may carry it over the top of the picture for a moment.
                    const engine::Vec3 seen = engine::Camera::Main()->WorldToViewport(engine::Flat(enemy->Position()));
                    if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) {
                        ++m_OutOfPicture;
                        if (m_OutOfPicture == 1) {
                            ADD_FAILURE()
                                << enemy->GetObject().Name() << " left the picture at " << Where(enemy->Position());
                        }
                    }
                }
            }
        }
        m_Active = std::move(active);
    }

private:
    void Judge(const game::IngameObject& thing, std::string_view what) {
        // A shot may start a little way into a wall from the muzzle of a boss that stands against it, facing it.
        constexpr float kReach = 0.5f;
        const engine::Vec3 at = thing.Position();
        if (std::abs(at.x) < m_HalfSize.x + kReach && std::abs(at.z) < m_HalfSize.y + kReach) return;
        if (++m_Outside <= 3)
            ADD_FAILURE() << what << ", " << thing.GetObject().Name() << ", appeared at " << Where(at);
    }

    engine::Vec2 m_HalfSize;
    std::set<const void*> m_Active;
    int m_Outside = 0;
    int m_OutOfPicture = 0;
};

/// The parameters are the boss's id and whether the fight is the campaign's, at the end of a level, or boss mode's.
class LairTest : public testing::TestWithParam<std::tuple<size_t, bool>> {};

TEST_P(LairTest, EveryShotAndEnemyAppearsWithinTheWallsAndTheBossStaysInThePicture) {
    constexpr double kWatched = 90;  // Seconds: the autopilot wins each of these fights sooner.
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    const auto [id, isCampaign] = GetParam();
    Playtest test({.profileFile =
                       fmt::format("{}/../tests/play/profiles/{}.json", engine::Content::Root(), kFights[id].profile)});
    if (isCampaign) {
        test.Run("wait 0.1");
        const std::vector<int> levels = LairLevels();
        ASSERT_EQ(levels.size(), std::size(kFights));
        const int world = game::GameData::Instance()->GetWorldByLevel(levels[id] - 1);
        test.Run(fmt::format("match CAMPAIGN {} {} NORMAL", world, levels[id]));
        const engine::Ref<game::IngameManager> match = game::IngameManager::Instance();
        // Straight to the lair, past the rooms before it.
        while (match->GetCurrentRoomID() < match->GetTotalRoom()) {
            const int room = match->GetCurrentRoomID();
            match->StartNewRoom();
            ASSERT_TRUE(test.WaitUntil([&] { return match->GetCurrentRoomID() > room && match->CurrentRoom(); }, 5));
        }
    } else {
        test.Run(fmt::format("match BOSS 1 {} NORMAL", id));
    }
    const engine::Ref<game::IngameManager> match = game::IngameManager::Instance();
    ASSERT_TRUE(match->CurrentRoom()->GetComponent<game::RoomBoss>());
    LairWatch watch(*match->CurrentRoom());
    Autopilot::Play(test, kWatched, [&] { watch.Look(); });
}

INSTANTIATE_TEST_SUITE_P(Shipped, LairTest,
                         testing::Combine(testing::Range<size_t>(0, std::size(kFights)), testing::Bool()),
                         [](const auto& test) {
                             return fmt::format("{}{}", kFights[std::get<0>(test.param)].boss,
                                                std::get<1>(test.param) ? "InTheCampaign" : "InBossMode");
                         });

}  // namespace
}  // namespace playtest
