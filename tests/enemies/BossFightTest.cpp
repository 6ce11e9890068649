#include <gtest/gtest.h>

#include "engine/base/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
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

TEST(BossRoomTest, TheCameraFollowsTheHeroToTheSidesOfTheWidestArena) {
    constexpr float kHalfPicture = 4;
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    Playtest test;
    test.Run("match BOSS 1 4 NORMAL");
    for (const int side : {-1, 1}) {
        test.Run(fmt::format("stick {} 0\nwait 6", side));
        const float hero = game::IngameManager::Instance()->CurrentCharacter()->Position().x;
        EXPECT_GT(hero * side, 2 * kHalfPicture);
        EXPECT_NEAR(engine::Camera::Main()->Position().x, hero, kHalfPicture);
    }
}

}  // namespace
}  // namespace playtest
