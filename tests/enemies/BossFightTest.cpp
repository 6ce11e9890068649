#include <gtest/gtest.h>

#include "engine/base/Content.h"
#include "engine/render/Camera.h"
#include "engine/rooms/GridRoom.h"
#include "engine/scene/Templates.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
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

TEST(BossRoomTest, EveryArenaIsInThePictureFromWallToWallWhereverTheHeroStands) {
    // A boss that strays to the far side stays in sight: the camera's sideways range and the arena's width allow it.
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    for (size_t id = 0; id < std::size(kFights); ++id) {
        Playtest test;
        test.Run(fmt::format("match BOSS 1 {} NORMAL", id));
        const engine::Ref<game::IngameManager> match = game::IngameManager::Instance();
        const float halfWidth =
            match->CurrentRoom()->GetComponentInChildren<engine::GridRoom>()->GetGrid().HalfSize().x;
        for (const int side : {-1, 1}) {
            test.Run(fmt::format("stick {} 0\nwait 4", side));
            const engine::Vec3 hero = match->CurrentCharacter()->Position();
            EXPECT_GT(hero.x * side, halfWidth - 1.5f) << kFights[id].boss << ": he did not reach the wall";
            // Both walls, level with him: a boss may come at him from either side.
            for (const float wall : {-halfWidth, halfWidth}) {
                const float across = engine::Camera::Main()->WorldToViewport({wall, 0, hero.z}).x;
                EXPECT_TRUE(across > 0 && across < 1)
                    << kFights[id].boss << ": the wall at " << wall << " is at " << across << " of the picture's width";
            }
        }
    }
}

}  // namespace
}  // namespace playtest
