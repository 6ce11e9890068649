/*
 * Builds small rooms from JSON templates, plays them and checks when enemies appear, when a room
 * counts as cleared and how the hero gets to the next one. The spawn point tests are driven by a
 * table: RoomWith() wraps one component in a room, and the number that FightRoom() returns is
 * compared with the kills expected for the difficulty. The other tests step time or the hero's
 * position by hand and look at the match between steps.
 */
#include "core/GameModes.h"
#include "core/IngameEntityManager.h"
#include "match/rooms/LevelConfigs.h"
#include "support/MatchTest.h"

namespace game {
namespace {

/// A room with one placed enemy of a kind that no difficulty adds to, and the point under test.
std::string RoomWith(std::string_view point) {
    // The braces of the JSON are doubled because fmt reads single ones as placeholders. The text
    // of the point is inserted as it is, so it keeps single braces and has to be a member of the
    // "components" object: a quoted name, a colon and a value.
    return fmt::format(R"({{ "base": "Rooms/Base/Room", "children": {{ "Spawns": {{ "children": {{
        "Tower": {{ "components": {{ "InstanceSpawnPoint": {{ "enemyPrefab": "Enemies/Enemy28", "amount": 1 }} }} }},
        "Point": {{ "layer": "Sensor", "box": {{ "size": 60, "trigger": true }}, "components": {{ {} }} }} }} }} }} }})",
                       point);
}

struct SpawnCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    std::string room;
    std::array<int, 3> kills;  ///< By difficulty.
};

// The tower of RoomWith() adds one kill: an amount of 2 gives 1 + 2 = 3 on the lowest difficulty,
// then 1 + 5 and 1 + 7. In KilledCountShortOfKills the point asks for two kills but the tower
// gives one, so nothing more comes and the room must clear after 1. In WavesWithOneToSpare "a"
// feeds two enemies a wave and "b" one, which makes 3 in each of two waves, 6 in all; the third
// entry of "b" is to spare.
const SpawnCase kSpawnCases[] = {
    {"Instance", RoomWith(R"("InstanceSpawnPoint": { "enemyPrefab": "Enemies/Enemy0", "amount": 2 })"), {3, 6, 8}},
    {"Timing",
     RoomWith(R"("TimingSpawnPoint": { "enemyPrefab": "Enemies/Enemy0", "amount": 2, "m_SpawnRate": 0.5 })"),
     {3, 6, 8}},
    {"TypeTiming",
     RoomWith(
         R"("TypeTimingSpawnPoint": { "enemyPrefab": "Enemies/Enemy0", "m_EnemyPrefab": "Enemies/Enemy1", "amount": 2, "m_SpawnRate": 0.5 })"),
     {3, 6, 8}},
    {"KilledCount",
     RoomWith(R"("KilledCountSpawnPoint": { "enemyPrefab": "Enemies/Enemy0", "amount": 2 })"),
     {3, 6, 8}},
    {"KilledCountShortOfKills",
     RoomWith(R"("KilledCountSpawnPoint": { "enemyPrefab": "Enemies/Enemy0", "amount": 2, "m_SpawnRateByKill": 2 })"),
     {1, 1, 1}},
    {"WavesWithOneToSpare",
     R"({ "base": "Rooms/Base/Waves", "let": { "pause": 0, "a": ["Enemies/Enemy0", "Enemies/Enemy1"],
        "b": ["#Waiting", "Enemies/Enemy0", "Enemies/Enemy0"] }, "children": { "Waiting": { "base": "Enemies/Enemy3", "active": false } } })",
     {6, 6, 6}},
    // The room knows nothing of its vent, so the vent must have emptied before the room's own points have.
    {"ShippedVents",
     R"({ "base": "Rooms/Base/Vents", "let": { "a": "Enemies/Enemy0", "b": "Enemies/Enemy0", "c": "Enemies/Enemy0",
        "d": "Enemies/Enemy1" } })",
     {13, 25, 33}},
};

class SpawnPointTest : public MatchTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(SpawnPointTest, ItsRoomIsClearedByTheLastOfItsEnemies) {
    const auto [index, difficulty] = GetParam();
    StartInRoom(kSpawnCases[index].room, static_cast<LevelDifficulty>(difficulty));
    MakeHeroABystander();
    EXPECT_EQ(FightRoom(), kSpawnCases[index].kills[difficulty]);
    // Time for a late enemy to turn up, which would mean that the room was cleared too early.
    RunFor(2);
    EXPECT_TRUE(LiveEnemies().empty());
}

INSTANTIATE_TEST_SUITE_P(EachKindAndDifficulty, SpawnPointTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kSpawnCases))),
                                          testing::Range(0, 3)),
                         [](const auto& test) {
                             // Timing on difficulty 2 is called "Timing2".
                             return kSpawnCases[std::get<0>(test.param)].name + std::to_string(std::get<1>(test.param));
                         });

using RoomTest = MatchTest;

TEST_F(RoomTest, WavesComeOnTimeAndWaitOutAPause) {
    StartInRoom(R"({ "base": "Rooms/Base/Waves", "let": { "a": ["Enemies/Enemy0", "Enemies/Enemy0"], "b": [] } })");
    MakeHeroABystander();
    // The times add up to 0.9, 1.1 and 5.9 seconds: the first wave comes at about 1, and the
    // second is not yet there just before 6.
    for (const auto& [seconds, alive] : {std::pair{0.9f, 0u}, {0.2f, 2u}, {4.8f, 2u}}) {
        RunFor(seconds);
        EXPECT_EQ(LiveEnemies().size(), alive);
    }
    Match().Pause();
    // Had the clock run on, it would stand at 6.9 and the second wave would be out. After Resume()
    // another 0.2 seconds bring it to 6.1, and the wave comes.
    RunFor(1);
    EXPECT_EQ(LiveEnemies().size(), 2u);
    Match().Resume();
    RunFor(0.2f);
    EXPECT_EQ(LiveEnemies().size(), 4u);
}

TEST_F(RoomTest, AMissingEnemyIsLoggedAndDoesNotKeepTheGateShut) {
    StartInRoom(RoomWith(R"("InstanceSpawnPoint": { "amount": 2 })"));
    EXPECT_EQ(FightRoom(), 1);
    // One error for each of the two enemies that the point has no prefab for; the single kill is
    // the tower.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(RoomTest, ASpawnerWaitsOnePeriodAndSendsItsEnemiesIntoAction) {
    StartInRoom(RoomWith(R"("EnemySpawner": { "m_EnemyPrefab": "Enemies/Enemy0", "m_Amount": 2, "m_SpawnRate": 1 })"));
    MakeHeroABystander();
    // Looked at after 0.9, 1.2 and 4.2 seconds. The first count is the tower alone, and the last
    // stays at 1 + 2 although more than two periods have passed.
    for (const auto& [seconds, alive] : {std::pair{0.9f, 1u}, {0.3f, 2u}, {3.0f, 3u}}) {
        RunFor(seconds);
        EXPECT_EQ(LiveEnemies().size(), alive);
    }
}

TEST_F(RoomTest, OnlyAnOpenGateLetsTheHeroThrough) {
    StartLevel(1);
    MakeHeroABystander();
    // Sets the hero 1 below the top edge and moves him 25 times 0.08, which is 2 units, with a
    // tick after each step so that a gate can act on him on the way. Unhindered he would end 1
    // beyond the edge.
    const auto walkIntoGate = [&] {
        Hero().SetPosition({0, 0, Match().m_MapTopY - 1});
        for (int tick = 0; tick < 25; ++tick) {
            Hero().SetPosition(Hero().Position() + Vec3(0, 0, 0.08f));
            Tick();
        }
        RunFor(0.6f);
    };
    walkIntoGate();
    EXPECT_EQ(Match().GetCurrentRoomID(), 1);
    ASSERT_GT(FightRoom(), 0);
    walkIntoGate();
    EXPECT_EQ(Match().GetCurrentRoomProgress(), "2/5");
    // He stands in the near half of the new room, not where he left the old one.
    EXPECT_LT(Hero().Position().z, 0);
    EXPECT_TRUE(IngameEntityManager::Instance()->GetIngameItems().empty());
}

TEST_F(RoomTest, AnEndPointLeadsOnFromARoomThatIsNeverCleared) {
    // Defined before the record starts, so that the match is built from these two rooms.
    Define("WorldConfig/World_2_Level_1", R"({ "base": "WorldConfig/Base/Lab", "children": {
        "1": { "base": "Rooms/Base/Depot" }, "2": { "base": "Rooms/Base/Patrol", "let": { "a": "Enemies/Enemy0" } } } })");
    Profile().InitNewMatch(1, 2, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    StartRecord();
    MakeHeroABystander();
    RunFor(3);
    EXPECT_FALSE(Match().IsClearRoom);
    EXPECT_EQ(Match().GetCurrentRoomID(), 1);

    const Ref<RoomEndPoint> exit = Match().CurrentRoom()->GetObject().GetComponentInChildren<RoomEndPoint>();
    ASSERT_TRUE(exit);
    const Vec3 pad = exit->Position();
    // From 3 away, steps of 0.15 reach the middle of the pad in 20 ticks; the limit of 25 allows
    // 3.75.
    Hero().SetPosition(pad - Vec3(0, 0, 3));
    // Stepping onto it leaves the room at once.
    for (int tick = 0; tick < 25 && Match().CurrentRoom(); ++tick) {
        Hero().SetPosition(Hero().Position() + Vec3(0, 0, 0.15f));
        Tick();
    }
    EXPECT_FALSE(Match().CurrentRoom());
    RunFor(0.6f);
    EXPECT_EQ(Match().GetCurrentRoomProgress(), "2/2");
    EXPECT_LT(engine::Distance(Hero().Position(), Match().CurrentRoom()->GetSpawnPos()), 0.5f);
    EXPECT_EQ(FightRoom(), 4);
}

TEST_F(RoomTest, ALevelStarReadsItsDigits) {
    LevelStar star{.l = 15, .d = "120"};
    star.Load();
    EXPECT_EQ(star.GetTotalStar(), 3);
    EXPECT_TRUE(star.IsBossLevel());
}

}  // namespace
}  // namespace game
