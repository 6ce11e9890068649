/*
 * Checks the shipped levels, endless rooms and boss rooms as data, without playing them. Some
 * tests instantiate rooms and ask for paths, components and positions, while others read the raw
 * JSON and collect the enemy paths named in it. ForEachRoomInPlay() hands rooms to several of the
 * component tests one at a time, and CollectPaths() and kReleasedBy serve the tests about enemies.
 * Rooms are put at the origin and destroyed before the next one takes their place.
 */
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <typeinfo>

#include "config/GameData.h"
#include "engine/base/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/rooms/GridRoom.h"
#include "match/items/Traps.h"
#include "match/rooms/LevelConfigs.h"
#include "match/rooms/RoomWave.h"
#include "match/rooms/SpawnPoint.h"
#include "match/rooms/SpawnPointKinds.h"
#include "support/MatchTest.h"

namespace game {
namespace {

using engine::Templates;

constexpr int kWorlds = 4;
// Levels 1 to 9 also exist under a second name that ends in "_1".
constexpr int kLastLevelWithVariant = 9;
// Levels 5, 10, 15 and so on have to end in a room with a RoomBoss.
constexpr int kLevelsPerBoss = 5;
constexpr int kFewestRooms = 3;
constexpr int kMostRooms = 6;

class ShippedLevelsTest : public MatchTest {
protected:
    /// The hero must be able to walk to the gate, and to wherever an enemy may leave its loot.
    static void ExpectWaysThrough(Template prefab) {
        SCOPED_TRACE("room " + prefab->Name());
        const Ref<Object> object = engine::Instantiate(prefab, engine::kZero, engine::kNoRotation);
        // HasPath() is given two points and no room, so this room has to be active, at the origin
        // and without another beside it while the paths are asked for.
        object->SetActive(true);
        const Vec3 start = object->GetComponent<Room>()->GetSpawnPos();
        const engine::Grid grid = object->GetComponent<engine::GridRoom>()->GetGrid();
        // The gate is taken to be at the middle cell of row 0; with 11 columns that is column 5.
        EXPECT_TRUE(engine::NavMesh::HasPath(start, grid.Center({grid.Columns() / 2, 0}))) << "to the gate";

        const auto points = object->GetComponentsInChildren<SpawnPoint>();
        const auto exits = object->GetComponentsInChildren<RoomEndPoint>();
        // A room that nobody is fought in is never cleared, so only an end point leads out of it.
        EXPECT_TRUE(!points.empty() || !exits.empty()) << "nobody to fight and no way on";
        // Generic because it is handed lists of three component types. It stops at no failure, so
        // one run names all the places in the room that are cut off.
        const auto expectReached = [&](const auto& places) {
            for (const auto& place : places) {
                EXPECT_TRUE(engine::NavMesh::HasPath(start, place->Position())) << "to " << place->GetObject().Name();
            }
        };
        expectReached(points);
        expectReached(exits);
        expectReached(object->GetComponentsInChildren<EnemySpawner>());
        // Destroyed at once, since the next room is put in the same place.
        object->DestroyNow();
    }

    static bool HasWayOn(Template room) {
        const Ref<Object> object = engine::Instantiate(room, engine::kZero, engine::kNoRotation);
        // The room is not switched on here, so inactive children are searched as well. The answer
        // is kept as a bool because the object is gone before the return.
        const bool has = !object->GetComponentsInChildren<RoomEndPoint>(engine::Include::Inactive).empty();
        object->DestroyNow();
        return has;
    }

    static void ExpectPlayable(const std::string& path, bool endsWithBoss) {
        SCOPED_TRACE(path);
        // A failed ASSERT leaves this function but not the loop that calls it, so the levels after
        // a missing one are still checked.
        ASSERT_TRUE(Templates::Exists(path));
        const Ref<Object> object = engine::Instantiate(Templates::Load(path), engine::kZero, engine::kNoRotation);
        const Ref<LevelConfig> level = object->GetComponent<LevelConfig>();
        EXPECT_GE(level->TotalRoom(), kFewestRooms);
        EXPECT_LE(level->TotalRoom(), kMostRooms);
        // The two checks above let the test go on. Without this one a level with no rooms would
        // ask for room -1 below.
        ASSERT_GT(level->TotalRoom(), 0);
        // Rooms are counted from 0, so the last is TotalRoom() - 1.
        for (int room = 0; room < level->TotalRoom(); ++room) ExpectWaysThrough(level->GetNextRoomPrefab(room));
        const Template last = level->GetNextRoomPrefab(level->TotalRoom() - 1);
        if (endsWithBoss) {
            EXPECT_TRUE(last->GetComponent<RoomBoss>());
        }
        // An end point always moves on to a further room, which the last one has not.
        EXPECT_FALSE(HasWayOn(last)) << "the last room has an end point";
        object->DestroyNow();
    }
};

TEST_F(ShippedLevelsTest, EveryLevelLoadsAndCanBeWalkedThrough) {
    for (int level = 1; level <= GameData::GetWorldLevelMaxByID(kWorlds); ++level) {
        // Levels count from 1 and run on from world to world, while the lookup counts from 0:
        // level 1 is looked up as 0.
        const int world = GameData::Instance()->GetWorldByLevel(level - 1);
        const std::string path = fmt::format("WorldConfig/World_{}_Level_{}", world, level);
        const bool endsWithBoss = level % kLevelsPerBoss == 0;
        ExpectPlayable(path, endsWithBoss);
        // The variant is held to the same rules as its level, so the one of level 5 has to end
        // with a boss too.
        if (level <= kLastLevelWithVariant) ExpectPlayable(path + "_1", endsWithBoss);
    }
}

TEST_F(ShippedLevelsTest, EveryEndlessAndBossRoomCanBeWalkedThrough) {
    for (const char* folder :
         {"Endless/World1", "Endless/World2", "Endless/World3", "Endless/World4", "BossMode/Data"}) {
        SCOPED_TRACE(folder);
        const std::vector<Template> rooms = Templates::LoadAll(folder);
        // An empty folder would let both loops below pass without having looked at a room.
        EXPECT_FALSE(rooms.empty());
        for (const Template& room : rooms) ExpectWaysThrough(room);
        // An end point leads to the campaign's next room, which these modes do not have.
        for (const Template& room : rooms) EXPECT_FALSE(HasWayOn(room)) << room->Name();
    }
}

/// The enemies that are only ever let loose by another, and that one.
const std::map<std::string, std::string> kReleasedBy{
    {"Enemies/Enemy7_DarkTreant", "Enemies/Enemy7"},     {"Enemies/Enemy9_Pet2", "Enemies/Enemy9"},
    {"Enemies/Enemy38_SnowBall", "Enemies/Enemy39"},     {"Enemies/MiniBoss2_Pet2", "Enemies/MiniBoss2"},
    {"Enemies/Enemy30_Metalon", "Enemies/MiniBoss6"},    {"Enemies/Enemy22_Monster Bee", "Enemies/MiniBoss9"},
    {"Enemies/Enemy23_Scarecrow", "Enemies/MiniBoss11"},
};

/// Each room of the campaign's full levels, of the endless worlds and of boss mode.
void ForEachRoomInPlay(const std::function<void(Template)>& visit) {
    // The variants ending in "_1" are left out; they take rooms away from a level that is visited
    // here and so add none.
    for (int level = 1; level <= GameData::GetWorldLevelMaxByID(kWorlds); ++level) {
        const int world = GameData::Instance()->GetWorldByLevel(level - 1);
        const Ref<Object> object =
            engine::Instantiate(Templates::Load(fmt::format("WorldConfig/World_{}_Level_{}", world, level)));
        const Ref<LevelConfig> config = object->GetComponent<LevelConfig>();
        for (int room = 0; room < config->TotalRoom(); ++room) visit(config->GetNextRoomPrefab(room));
        // Comes after the visits because the rooms handed out belong to this level. A visitor must
        // not keep them.
        object->DestroyNow();
    }
    for (const char* folder :
         {"Endless/World1", "Endless/World2", "Endless/World3", "Endless/World4", "BossMode/Data"}) {
        std::ranges::for_each(Templates::LoadAll(folder), visit);
    }
}

/// Whether a component of exactly that class, not of a subclass, is somewhere in the object.
template <class T>
bool HasOwn(const Object& object) {
    // The search also returns subclasses, so the class is compared through typeid of the object
    // itself. A room with a TrapSaw and no plain spikes thus does not count as having a TrapSpike.
    const auto all = object.GetComponentsInChildren<T>(engine::Include::Inactive);
    return std::ranges::any_of(all, [](const Ref<T>& component) { return typeid(*component) == typeid(T); });
}

/// Every string under the node that names a template of that folder.
void CollectPaths(const engine::Json& node, std::string_view folder, std::set<std::string>& paths) {
    // The test is on the start of the string, so a reference such as "#Waiting" is passed over.
    // The set keeps one copy of a path that is named many times.
    if (node.is_string() && node.get<std::string>().starts_with(folder)) paths.insert(node.get<std::string>());
    if (node.is_structured()) {
        // Going through a JSON object yields its values, so a path that stands as a key is not
        // collected.
        for (const engine::Json& child : node) CollectPaths(child, folder, paths);
    }
}

TEST_F(ShippedLevelsTest, EveryKindOfRoomSpawnPointAndTrapIsMetInPlay) {
    const std::vector<std::pair<const char*, std::function<bool(const Object&)>>> kinds{
        {"Room", HasOwn<Room>},
        {"RoomNormal", HasOwn<RoomNormal>},
        {"RoomWave", HasOwn<RoomWave>},
        {"RoomBoss", HasOwn<RoomBoss>},
        {"RoomEndPoint", HasOwn<RoomEndPoint>},
        {"InstanceSpawnPoint", HasOwn<InstanceSpawnPoint>},
        {"TimingSpawnPoint", HasOwn<TimingSpawnPoint>},
        {"TypeTimingSpawnPoint", HasOwn<TypeTimingSpawnPoint>},
        {"KilledCountSpawnPoint", HasOwn<KilledCountSpawnPoint>},
        {"WaveSpawnPoint", HasOwn<WaveSpawnPoint>},
        {"EnemySpawner", HasOwn<EnemySpawner>},
        {"TrapBoom", HasOwn<TrapBoom>},
        {"TrapSpike", HasOwn<TrapSpike>},
        {"TrapSaw", HasOwn<TrapSaw>},
        {"SpikeTrap", HasOwn<SpikeTrap>},
        {"TriggerVolume", HasOwn<TriggerVolume>},
        {"LaserGate", HasOwn<LaserGate>},
        {"Teleporter", HasOwn<Teleporter>},
        {"DroneStation", HasOwn<DroneStation>},
    };
    std::set<std::string> met;
    ForEachRoomInPlay([&](Template room) {
        // Left as it is, not switched on: HasOwn() looks at inactive children too, and nothing has
        // to run to be found.
        const Ref<Object> object = engine::Instantiate(room, engine::kZero, engine::kNoRotation);
        for (const auto& [name, isIn] : kinds) {
            if (isIn(*object)) met.insert(name);
        }
        object->DestroyNow();
    });
    // The check waits until the rooms have been gone through, because a kind needs to be in just
    // one of them.
    for (const auto& [name, isIn] : kinds) EXPECT_TRUE(met.contains(name)) << name << " is in no room";
}

TEST_F(ShippedLevelsTest, EnemiesCannotWalkWhereALaserGateKeepsTheHeroOut) {
    // The hero cannot follow them past the beams, nor pick up what they leave there.
    constexpr float kBeyond = 1.5f;
    // Counted so that the test cannot pass by finding no gate at all.
    int gates = 0;
    ForEachRoomInPlay([&](Template room) {
        const Ref<Object> object = engine::Instantiate(room, engine::kZero, engine::kNoRotation);
        object->SetActive(true);
        const Vec3 start = object->GetComponent<Room>()->GetSpawnPos();
        for (const auto& gate : object->GetComponentsInChildren<LaserGate>()) {
            ++gates;
            // The two points lie 1.5 in front of the gate and 1.5 behind it. For a gate at z 4
            // that faces along z they are at z 5.5 and 2.5.
            const Vec3 across = gate->GetObject().Forward() * kBeyond;
            // It is enough that one side is cut off from the hero's start. If both can be reached
            // there is a way through the beams or round them, and enemies could take it.
            EXPECT_FALSE(engine::NavMesh::HasPath(start, gate->Position() + across) &&
                         engine::NavMesh::HasPath(start, gate->Position() - across))
                << room->Name() << ", " << gate->GetObject().Name();
        }
        object->DestroyNow();
    });
    EXPECT_GT(gates, 0);
}

TEST_F(ShippedLevelsTest, NoTrapStandsInTheWayOutThroughTheGate) {
    // The gateway is three cells wide in the middle of the top, and the hero comes at it through the two rows below.
    constexpr float kCell = engine::Grid::kCellSize;
    ForEachRoomInPlay([&](Template room) {
        // With the room at the origin, world positions can be compared directly with half the size
        // of its grid.
        const Ref<Object> object = engine::Instantiate(room, engine::kZero, engine::kNoRotation);
        object->SetActive(true);
        const engine::Vec2 half = object->GetComponent<engine::GridRoom>()->GetGrid().HalfSize();
        // A trap is in the way when it is in the top two rows and less than 1.5 cells from the
        // middle, plus its reach. For a saw, with a reach of one cell, that makes 2.5 cells.
        // Exactly on the limit is still aside.
        const auto expectAside = [&](const Object& trap, float reach) {
            const Vec3 at = trap.Position();
            EXPECT_FALSE(std::abs(at.x) < 1.5f * kCell + reach && at.z > half.y - 2 * kCell)
                << room->Name() << ": " << trap.Name() << " at " << at.x << ", " << at.z;
        };
        for (const auto& barrel : object->GetComponentsInChildren<TrapBoom>(engine::Include::Inactive))
            expectAside(barrel->GetObject(), 0);
        // SpikeTrap and TrapSpike are different classes, so each needs a search of its own.
        for (const auto& spikes : object->GetComponentsInChildren<SpikeTrap>(engine::Include::Inactive))
            expectAside(spikes->GetObject(), 0);
        // This search brings the saws as well, and the class of each one found decides its reach.
        for (const auto& spikes : object->GetComponentsInChildren<TrapSpike>(engine::Include::Inactive)) {
            // A saw runs a cell either way along its track.
            expectAside(spikes->GetObject(), typeid(*spikes) == typeid(TrapSaw) ? kCell : 0);
        }
        object->DestroyNow();
    });
}

TEST_F(ShippedLevelsTest, EveryEnemyIsMetInPlay) {
    std::set<std::string> named;
    for (const char* folder : {"templates/WorldConfig", "templates/Endless/World1", "templates/Endless/World2",
                               "templates/Endless/World3", "templates/Endless/World4", "templates/BossMode/Data"}) {
        for (const std::string& file : engine::Content::List(folder)) {
            // The files are read as they are written, so an enemy counts as met wherever its path
            // stands in them, at whatever depth.
            CollectPaths(engine::ReadJsonFile(fmt::format("{}/{}", folder, file)), "Enemies/", named);
        }
    }
    for (const std::string& enemy : Templates::List("Enemies")) {
        // An enemy that another lets loose is looked up by that other one: Enemy9_Pet2 passes when
        // Enemy9 is named. The map is followed one step, so the one that lets it loose has to be
        // named itself.
        const auto parent = kReleasedBy.find(enemy);
        EXPECT_TRUE(named.contains(parent == kReleasedBy.end() ? enemy : parent->second)) << enemy << " is never met";
    }
}

TEST_F(ShippedLevelsTest, EachPointOfAWaveRoomHasOneEnemyForEachWave) {
    // The room plays as many waves as its flanks have entries, and a point forgets those of its own beyond them, so an
    // enemy named there would be counted as met although nobody ever meets it.
    ForEachRoomInPlay([](Template room) {
        const Ref<Object> object = engine::Instantiate(room, engine::kZero, engine::kNoRotation);
        // Holds the different counts, not the points. Counts of 3, 3 and 3 leave one entry and
        // pass, 3 and 2 leave two and fail, and a room without such points leaves none and passes.
        std::set<int> waves;
        for (const auto& point : object->GetComponentsInChildren<WaveSpawnPoint>(engine::Include::Inactive))
            waves.insert(point->GetEnemyCount());
        EXPECT_LE(waves.size(), 1u) << room->Name();
        object->DestroyNow();
    });
}

TEST_F(ShippedLevelsTest, EachEndlessWorldHasEightRoomsAndBossModeEveryBoss) {
    for (const char* folder : {"Endless/World1", "Endless/World2", "Endless/World3", "Endless/World4"}) {
        // Eight is the least; a world with more rooms passes too.
        EXPECT_GE(Templates::List(folder).size(), 8u) << folder;
    }
    std::set<std::string> fought;
    for (const std::string& file : engine::Content::List("templates/BossMode/Data")) {
        CollectPaths(engine::ReadJsonFile("templates/BossMode/Data/" + file), "Enemies/", fought);
    }
    // A boss that boss mode fights on a row of its own, as a template based on the campaign's, stands for that one.
    for (const std::string& enemy : std::set(fought)) {
        // The loop goes over a copy of the set, so a base that is added here is not opened in its
        // turn: one step back is followed and no more.
        const std::string file = fmt::format("templates/{}.json", enemy);
        // A name without a file of its own has no base to read here and just stays in the set.
        if (!engine::Content::Exists(file)) continue;
        const engine::Json own = engine::ReadJsonFile(file);
        if (own.contains("base")) fought.insert(own.at("base").get<std::string>());
    }
    for (const std::string& enemy : Templates::List("Enemies")) {
        const bool isBoss = enemy.starts_with("Enemies/Boss") || enemy.starts_with("Enemies/MiniBoss");
        // The rule binds bosses alone. Enemies/Enemy5 passes at once, Enemies/MiniBoss2_Pet2
        // passes because another lets it loose, and the rest have to be fought.
        EXPECT_TRUE(!isBoss || kReleasedBy.contains(enemy) || fought.contains(enemy)) << enemy;
    }
}

/// The first node under that key, however deep; null when there is none.
const engine::Json* FindKey(const engine::Json& node, std::string_view key) {
    if (!node.is_structured()) return nullptr;
    // The node's own keys come before its children, so a match here hides deeper ones of the same
    // name. Among the children the first branch that has the key wins, even if a later one has it
    // higher up.
    if (node.is_object() && node.contains(key)) return &node.at(key);
    for (const engine::Json& child : node) {
        // The result points into the tree that was passed in, so that document has to outlive it.
        if (const engine::Json* found = FindKey(child, key)) return found;
    }
    return nullptr;
}

TEST_F(ShippedLevelsTest, BossModeFightsTheBossThatItShowsForEachId) {
    const Ref<Object> object = engine::Instantiate(Templates::Load("BossMode/Config"));
    const Ref<BossConfig> config = object->GetComponent<BossConfig>();
    // The bosses are loaded before they are counted or asked for by id.
    config->LoadBoss();
    const engine::Json rooms = engine::ReadJsonFile("templates/BossMode/Data/Rooms.set.json");
    const engine::Json popup = engine::ReadJsonFile("templates/UI/PopupBossMode.json");
    const engine::Json& figures = *FindKey(popup, "m_BossList");
    // Has to hold before the loop, which uses the boss ids as indexes into the list.
    ASSERT_EQ(std::ssize(figures), config->TotalRoom());
    for (int id = 0; id < config->TotalRoom(); ++id) {
        // An entry is a reference with one leading sign, as in "#Eye"; without it the rest is the
        // key under which the figure is found in the same popup.
        const engine::Json& figure = *FindKey(popup, figures[id].get<std::string>().substr(1));
        std::set<std::string> fought;
        // The set file is keyed by the name of the room template, which links the id that the
        // config knows to the JSON of its room.
        CollectPaths(rooms.at(config->GetBossByID(id)->Name()), "Enemies/", fought);
        EXPECT_TRUE(fought.contains(figure.at("let").at("enemy").get<std::string>())) << "boss " << id;
    }
    object->DestroyNow();
}

TEST_F(ShippedLevelsTest, EachRoomOfTheCampaignBringsInAtMostOneNewEnemy) {
    // Kept over all the worlds, so an enemy is new once in the campaign and not once in each
    // world.
    std::set<std::string> met;
    for (int level = 1; level <= GameData::GetWorldLevelMaxByID(kWorlds); ++level) {
        const int world = GameData::Instance()->GetWorldByLevel(level - 1);
        const engine::Json set = engine::ReadJsonFile(fmt::format("templates/WorldConfig/World{}.set.json", world));
        const engine::Json& rooms = set.at(fmt::format("World_{}_Level_{}", world, level)).at("children");
        for (const auto& [name, room] : rooms.items()) {
            std::set<std::string> cast;
            CollectPaths(room, "Enemies/", cast);
            std::vector<std::string> fresh;
            // Needs both ranges sorted, which std::set provides. With Enemy0 met, a cast of Enemy0
            // and Enemy1 leaves Enemy1 as the one fresh entry, and the room passes.
            std::ranges::set_difference(cast, met, std::back_inserter(fresh));
            EXPECT_LE(fresh.size(), 1u) << "level " << level << ", room " << name;
            // Added after the comparison, since before it nothing would be left as fresh. A room
            // that fails is added too, so its enemies are not reported again in later rooms.
            met.insert(cast.begin(), cast.end());
        }
    }
}

/// A shorter twin is its level with rooms taken out by name, so a level that is rewritten with fewer rooms must not
/// leave its twin naming one that is gone, and a twin that takes nothing out is no shorter.
TEST_F(ShippedLevelsTest, EachShorterTwinTakesOutOnlyRoomsThatItsLevelHas) {
    // The whole name has to match, so World_1_Level_1 is not taken for a twin, but
    // World_1_Level_1_1 is.
    const std::regex twinName(R"(World_\d+_Level_\d+_1)");
    int twins = 0;
    for (int world = 1; world <= kWorlds; ++world) {
        const engine::Json set = engine::ReadJsonFile(fmt::format("templates/WorldConfig/World{}.set.json", world));
        for (const auto& [name, twin] : set.items()) {
            if (!std::regex_match(name, twinName)) continue;
            SCOPED_TRACE(name);
            ++twins;
            // Cuts off the "_1": World_1_Level_3_1 belongs to World_1_Level_3.
            const std::string level = name.substr(0, name.size() - 2);
            ASSERT_TRUE(set.contains(level));
            // A twin without a base yields an empty string, which fails the comparison and does
            // not throw.
            EXPECT_EQ(twin.value("base", ""), "WorldConfig/" + level);
            ASSERT_TRUE(twin.contains("children"));
            const engine::Json& rooms = set.at(level).at("children");
            EXPECT_FALSE(twin.at("children").empty()) << "it takes out no room";
            for (const auto& [room, change] : twin.at("children").items()) {
                EXPECT_TRUE(rooms.contains(room)) << "room " << room << " is not in " << level;
                // Null is what takes a room out; another value would alter the room and keep it in
                // the level.
                EXPECT_TRUE(change.is_null()) << "room " << room << " is changed, not taken out";
            }
        }
    }
    // Fails if a level from 1 to 9 lacks its twin, and also if the pattern stops matching the
    // names.
    EXPECT_EQ(twins, kLastLevelWithVariant);
}

TEST_F(ShippedLevelsTest, TheDroneStationOffersEveryDroneButTheFirst) {
    std::set<int> offered;
    // A draw gives a random few of the ids, so many draws are gathered until the set can be
    // expected to hold whatever is on offer.
    for (int draw = 0; draw < 500; ++draw) {
        for (const int id : IngameManager::GetRandomDroneIDs()) offered.insert(id);
    }
    std::set<int> drones;
    // The ids run from 1 to one less than the number of drone templates, so 0 is left out.
    // Comparing whole sets finds a drone that is not offered as well as an id that should not be.
    for (int id = 1; id < std::ssize(Templates::List("Drones")); ++id) drones.insert(id);
    EXPECT_EQ(offered, drones);
}

}  // namespace
}  // namespace game
