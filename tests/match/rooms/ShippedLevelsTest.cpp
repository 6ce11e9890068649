#include "config/GameData.h"
#include "engine/navigation/NavMesh.h"
#include "engine/rooms/GridRoom.h"
#include "match/rooms/LevelConfigs.h"
#include "match/rooms/SpawnPoint.h"
#include "support/MatchTest.h"

namespace game {
namespace {

using engine::Templates;

constexpr int kWorlds = 4;
constexpr int kLastLevelWithVariant = 9;
constexpr int kLevelsPerBoss = 5;

class ShippedLevelsTest : public MatchTest {
protected:
    /// The hero must be able to walk to the gate, and to wherever an enemy may leave its loot.
    static void ExpectWaysThrough(Template prefab) {
        SCOPED_TRACE("room " + prefab->Name());
        const Ref<Object> object = engine::Instantiate(prefab, engine::kZero, engine::kNoRotation);
        object->SetActive(true);
        const Vec3 start = object->GetComponent<Room>()->GetSpawnPos();
        const engine::Grid grid = object->GetComponent<engine::GridRoom>()->GetGrid();
        EXPECT_TRUE(engine::NavMesh::HasPath(start, grid.Center({grid.Columns() / 2, 0}))) << "to the gate";

        const auto points = object->GetComponentsInChildren<SpawnPoint>();
        EXPECT_FALSE(points.empty());
        for (const auto& point : points) {
            EXPECT_TRUE(engine::NavMesh::HasPath(start, point->Position())) << "to " << point->GetObject().Name();
        }
        object->DestroyNow();
    }

    static void ExpectPlayable(const std::string& path, bool endsWithBoss) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Templates::Exists(path));
        const Ref<Object> object = engine::Instantiate(Templates::Load(path), engine::kZero, engine::kNoRotation);
        const Ref<LevelConfig> level = object->GetComponent<LevelConfig>();
        ASSERT_GT(level->TotalRoom(), 0);
        for (int room = 0; room < level->TotalRoom(); ++room) ExpectWaysThrough(level->GetNextRoomPrefab(room));
        if (endsWithBoss) {
            EXPECT_TRUE(level->GetNextRoomPrefab(level->TotalRoom() - 1)->GetComponent<RoomBoss>());
        }
        object->DestroyNow();
    }
};

TEST_F(ShippedLevelsTest, EveryLevelLoadsAndCanBeWalkedThrough) {
    for (int level = 1; level <= GameData::GetWorldLevelMaxByID(kWorlds); ++level) {
        const int world = GameData::Instance()->GetWorldByLevel(level - 1);
        const std::string path = fmt::format("WorldConfig/World_{}_Level_{}", world, level);
        const bool endsWithBoss = level % kLevelsPerBoss == 0;
        ExpectPlayable(path, endsWithBoss);
        if (level <= kLastLevelWithVariant) ExpectPlayable(path + "_1", endsWithBoss);
    }
}

TEST_F(ShippedLevelsTest, EveryEndlessAndBossRoomCanBeWalkedThrough) {
    for (const char* folder :
         {"Endless/World1", "Endless/World2", "Endless/World3", "Endless/World4", "BossMode/Data"}) {
        SCOPED_TRACE(folder);
        const std::vector<Template> rooms = Templates::LoadAll(folder);
        EXPECT_FALSE(rooms.empty());
        for (const Template& room : rooms) ExpectWaysThrough(room);
    }
}

}  // namespace
}  // namespace game
