/*
 * Checks the reuse of instances at three levels: the shared pools, the registry of prefabs that
 * spawns from them, and a simple list of rows. An instance is spawned, handed back and spawned
 * again, and the tests compare identity, name and activity to see whether it was reused or newly
 * made. The number in a name follows the order of creation within a pool, so "Spark (3)" proves
 * that a third instance had to be made.
 */
#include "core/MiniPool.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::kZero;

struct PoolTest : engine::WorldTest {
    PoolTest() {
        Define("Test/Spark", "{}");
        Define("Test/Other/Spark", R"({"tag": "Second"})");
        Define("Test/Shot", "{}");
        spark = engine::Templates::Load("Test/Spark");
        // Two templates share the name Spark, and the lists contain nulls, so lookups by name and
        // by number both meet their awkward cases.
        prefabs = Make(R"({"components": {"PrefabManager": {
            "m_IngameObjectPrefabs": ["Test/Spark", null, "Test/Other/Spark"], "m_BulletPrefabs": ["Test/Shot"],
            "m_DronePrefabs": ["Test/Spark", null, "Test/Shot"], "m_CourierPrefab": [null, "Test/Shot"]}}})")
                      ->GetComponent<PrefabManager>();
    }

    // Counts every child of the root. After a Release this includes an instance that is still in
    // use.
    static int IdleCount() { return Object::Find("PoolingRoot")->ChildCount(); }

    Template spark;
    Ref<PrefabManager> prefabs;
};

TEST_F(PoolTest, PreloadsUpToTheAmountAndReusesTheLastHandedBack) {
    SimplePool::Preload(spark, 2, "sparks");
    // The second call tops the pool up to 5 and does not add 5 more, which would make 7.
    SimplePool::Preload(spark, 5, "sparks");
    SimplePool::Preload(nullptr, 1, "sparks");
    EXPECT_EQ(IdleCount(), 5);

    const auto instance = SimplePool::Spawn("sparks", {1, 2, 3});
    EXPECT_EQ(instance->Name(), "Spark (5)");
    EXPECT_TRUE(instance->IsActive());
    EXPECT_EQ(instance->Position(), Vec3(1, 2, 3));
    SimplePool::Despawn(instance);
    EXPECT_FALSE(instance->IsActive());
    EXPECT_EQ(SimplePool::Spawn("sparks", kZero), instance);
}

TEST_F(PoolTest, NeverGivesOneInstanceToTwoUsers) {
    const auto a = SimplePool::Spawn(spark, kZero), b = SimplePool::Spawn(spark, kZero);
    // Handing back a three times must leave it in the pool once. Then b, the last to arrive, comes
    // out first, a follows, and the next spawn has to make a new one.
    for (const auto& instance : {a, b, a, a}) SimplePool::Despawn(instance);
    EXPECT_EQ(SimplePool::Spawn(spark, kZero), b);
    EXPECT_EQ(SimplePool::Spawn(spark, kZero), a);
    EXPECT_EQ(SimplePool::Spawn(spark, kZero)->Name(), "Spark (3)");
}

TEST_F(PoolTest, SkipsDestroyedInstancesAndDestroysStrangers) {
    const auto doomed = SimplePool::Spawn(spark, kZero), stranger = Object::Create("Stranger");
    SimplePool::Despawn(doomed);
    SimplePool::Despawn(stranger);
    SimplePool::Despawn(nullptr);
    // Destroyed while idle in the pool, so the next spawn must pass over a dead entry and make
    // "Spark (2)".
    doomed->Destroy();
    Tick();
    EXPECT_FALSE(stranger);
    EXPECT_EQ(SimplePool::Spawn(spark, kZero)->Name(), "Spark (2)");
}

TEST_F(PoolTest, ReleaseForgetsThePoolsButSparesWhatIsInUse) {
    SimplePool::Preload(spark, 3, "sparks");
    const auto inUse = SimplePool::Spawn("sparks", kZero);
    SimplePool::Release();
    Tick();
    EXPECT_EQ(IdleCount(), 1);
    EXPECT_TRUE(inUse->IsActive());
    // Its pool is forgotten, so handing it back must not bring "sparks" to life again.
    SimplePool::Despawn(inUse);
    EXPECT_FALSE(SimplePool::Spawn("sparks", kZero));
}

TEST_F(PoolTest, ADelayedHandBackLeavesAReusedInstanceAlone) {
    const auto reused = prefabs->SpawnPool("Spark"), due = prefabs->SpawnPool("Spark");
    prefabs->DespawnPool(reused, 1);
    prefabs->DespawnPool(due, 1);
    // Handing it back at once and spawning it again puts it to a new use, so the delay of 1 second
    // started earlier must not end that use.
    prefabs->DespawnPool(reused);
    ASSERT_EQ(prefabs->SpawnPool("Spark"), reused);
    RunFor(0.9f);
    EXPECT_TRUE(due->IsActive());
    // The total is now 1.1 seconds, past the delay, and only the instance that was not reused is
    // handed back.
    RunFor(0.2f);
    EXPECT_FALSE(due->IsActive());
    EXPECT_TRUE(reused->IsActive());
}

TEST_F(PoolTest, TheRegistryKeepsItsTablesApart) {
    // Of two templates with the same name, the first in the list is found.
    EXPECT_EQ(prefabs->GetPrefabByName("Spark"), spark);
    EXPECT_FALSE(prefabs->SpawnPool("Shot"));
    // The refused spawn must not leave an empty pool behind under that name.
    EXPECT_FALSE(SimplePool::IsHasPool("Shot"));
    EXPECT_TRUE(prefabs->SpawnBulletPool("Shot", kZero));

    // Drone ids start at 0 and skip the null, so the third entry has id 1 and id 2 is empty.
    EXPECT_EQ(prefabs->GetDronePrefabByID(1)->Name(), "Shot");
    // Courier ids start at 1 and the null keeps its place, so the second entry has id 2 and id 1
    // is empty.
    EXPECT_EQ(prefabs->GetCourierByID(2)->Name(), "Shot");
    for (const int id : {0, 1, 3}) EXPECT_FALSE(prefabs->GetCourierByID(id)) << id;
    for (const int id : {-1, 2}) EXPECT_FALSE(prefabs->GetDronePrefabByID(id)) << id;
}

TEST_F(PoolTest, AListOnlyGrows) {
    struct Row : Component {};
    const auto row = Object::Create("Row"), list = Object::Create("List");
    row->AddComponent<Row>();
    MiniPool<Row> rows;
    rows.Init(5, row, list);
    // Asking for 3 after 5 removes nothing, so the added row is the sixth child and has index 5.
    rows.Init(3, row, list);
    const auto added = rows.AddNewItem();
    EXPECT_EQ(list->ChildCount(), 6);
    EXPECT_EQ(rows[5], added);
}

}  // namespace
}  // namespace game
