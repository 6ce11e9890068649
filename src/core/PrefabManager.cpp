/*
 * Indexes the templates by name when the component is created, and spawns from pools that are
 * known by the same names. A spawn looks for the pool first and turns to the index only when there
 * is none, so a pool filled beforehand by `InitIngamePrefab` or `CreatePool` is used as it stands.
 * Objects go back through `DespawnPool`, at once or after a wait. Blood marks are also listed
 * here, so that `DespawnBlood` can hand them back together.
 */
#include "core/PrefabManager.h"

#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/Lookup.h"
#include "core/SimplePool.h"
#include "core/Singleton.h"
#include "match/effects/Blood.h"

namespace game {
namespace {

constexpr std::string_view kBloodMark = "BloodSprite";
constexpr std::string_view kToolTip = "UIToolTip";

// Tells `InitIngamePrefab` which index holds a name: that of the bullets or that of the general
// objects.
enum class Source { General, Bullet };

struct Preload {
    std::string_view name;
    Source source;
    int count;
};

// Each name must stand in the index that its source points to, spelled exactly alike, for it is
// both the key of the template and the name of the pool. The count is how many objects are asked
// for in advance.
constexpr Preload kMatchPreloads[] = {
    {"Bullet_Shotgun_2", Source::Bullet, 20},
    {"Bullet_Uzi", Source::Bullet, 10},
    {"Effect_Shotgun_Impact", Source::General, 10},
    {"BulletImpactBlue", Source::General, 10},
    {"BulletImpactRed", Source::General, 10},
    {"RocketImpact", Source::General, 10},
    {"BossFireImpact", Source::General, 10},
    {"BossDash", Source::General, 1},
    {"PrefabHealthBar", Source::General, 50},
    {"Bullet_Melee", Source::Bullet, 5},
    {"Bullet_Rilfe", Source::Bullet, 20},
    {"Effect_PickupEnergyUp", Source::General, 1},
    {"Effect_PickupLevelUp", Source::General, 1},
    {"BulletEnemy_1", Source::Bullet, 5},
    {"BulletEnemy_13", Source::Bullet, 3},
    {"Bullet_Drone2", Source::Bullet, 5},
    {"Bullet_DroneChain", Source::Bullet, 5},
    {"Lightning", Source::General, 10},
    {"Bullet_Sniper", Source::Bullet, 5},
    {"Bullet_DroneIce", Source::Bullet, 5},
    {"Bullet_DroneFire", Source::Bullet, 5},
    {"Effect_TextDamaged", Source::General, 100},
    {"Bullet_ArrowBlue_New", Source::Bullet, 5},
    {"Bullet_ArrowFire", Source::Bullet, 5},
    {"Bullet_ArrowGreen_New", Source::Bullet, 5},
    {"Bullet_ArrowPoisoned", Source::Bullet, 5},
    {"Bullet_BubbleBlue", Source::Bullet, 5},
    {"Bullet_BubbleRose", Source::Bullet, 5},
    {"Bullet_BulletGreen_New", Source::Bullet, 5},
    {"Bullet_BulletOrange_New", Source::Bullet, 5},
    {"Bullet_ElectricOrangeBall", Source::Bullet, 5},
    {"Bullet_ElectricPurpleBall", Source::Bullet, 5},
    {"Bullet_Feather_New", Source::Bullet, 5},
    {"Bullet_LaserBlue_New", Source::Bullet, 5},
    {"Bullet_LaserRed", Source::Bullet, 5},
    {"Bullet_PinkGum", Source::Bullet, 5},
    {"Bullet_RadioactiveBall", Source::Bullet, 5},
    {"Bullet_SpinBlue", Source::Bullet, 5},
    {"Bullet_SpinYellow", Source::Bullet, 5},
    {"Bullet_SwordFire", Source::Bullet, 5},
    {"Bullet_SwordIce", Source::Bullet, 5},
    {"FoodItem", Source::General, 50},
    {"BloodSprite", Source::General, 50},
    {"EnemySpawnEffect", Source::General, 2},
    {"BloodEx", Source::General, 10},
    {"BloodExMachine", Source::General, 10},
};

/// Of two with one name, the first wins.
auto IndexByName(const std::vector<Template>& prefabs) {
    // The transparent comparison lets a `string_view` be looked up without making a `std::string`
    // of it.
    std::map<std::string, Template, std::less<>> table;
    for (const Template& prefab : prefabs) {
        // Empty slots of the list are passed over, since they have no name to ask for.
        if (prefab) table.emplace(prefab->Name(), prefab);
    }
    return table;
}

// Pooled objects are used over and over, so a live handle does not prove that this is still the
// same use. If a bullet is due back in 2 seconds but is returned after 1 and spawned again, its
// count no longer equals the one noted before the wait, and the new use is left alone.
Routine DespawnAfter(Ref<Object> object, float delay) {
    const int use = SimplePool::GetReuseCount(*object);
    co_await engine::Seconds(delay);
    // The handle comes first: the object may have been destroyed during the wait, and its count
    // could not be read then.
    if (object && SimplePool::GetReuseCount(*object) == use) SimplePool::Despawn(object);
}

}  // namespace

void PrefabManager::Describe(Fields<PrefabManager>& fields) {
    fields("m_IngameObjectPrefabs", &PrefabManager::m_IngameObjectPrefabs);
    fields("m_CharacterPrefabs", &PrefabManager::m_CharacterPrefabs);
    fields("m_EnemyPrefabs", &PrefabManager::m_EnemyPrefabs);
    fields("m_BulletPrefabs", &PrefabManager::m_BulletPrefabs);
    fields("m_DronePrefabs", &PrefabManager::m_DronePrefabs);
    fields("m_CourierPrefab", &PrefabManager::m_CourierPrefab);
    fields("m_CourierFlyPrefab", &PrefabManager::m_CourierFlyPrefab);
}

void PrefabManager::WhenCreated() {
    // A further copy of the component stops here, before it builds any index or pool.
    if (!KeepFirst(m_Instance, *this)) return;
    // The indexes must be complete before the drones are sifted and the tooltip's pool is made, as
    // both look names up in them.
    m_IngameObjectPrefabDic = IndexByName(m_IngameObjectPrefabs);
    m_EnemyPrefabDic = IndexByName(m_EnemyPrefabs);
    m_BulletPrefabDic = IndexByName(m_BulletPrefabs);
    m_DronePrefabDic = IndexByName(m_DronePrefabs);
    // A drone's id is its place among those that the table took.
    std::erase_if(m_DronePrefabs,
                  [&](Template drone) { return !drone || GetDronePrefabByName(drone->Name()).Get() != drone; });
    CreatePool(kToolTip, GetPrefabByName(kToolTip), 1);
}

Template PrefabManager::GetPrefabByName(std::string_view name) const {
    return lookup::ByName(m_IngameObjectPrefabDic, name);
}

Template PrefabManager::GetBulletPrefabByName(std::string_view name) const {
    return lookup::ByName(m_BulletPrefabDic, name);
}

Template PrefabManager::GetEnemyPrefabByName(std::string_view name) const {
    return lookup::ByName(m_EnemyPrefabDic, name);
}

Template PrefabManager::GetDronePrefabByName(std::string_view name) const {
    return lookup::ByName(m_DronePrefabDic, name);
}

Template PrefabManager::GetCharacterPrefabByID(CharacterType type) const {
    return lookup::ByField(m_CharacterPrefabs, &CharacterPrefab::id, type, &CharacterPrefab::prefab);
}

Template PrefabManager::GetDronePrefabByID(int id) const { return lookup::ByPosition(m_DronePrefabs, id); }

// Ids start at 1 and positions at 0, so id 1 gives the first entry and id 0 asks for position -1.
Template PrefabManager::GetCourierByID(int id) const { return lookup::ByPosition(m_CourierPrefab, id - 1); }

Template PrefabManager::GetCourierFlyByID(int id) const { return lookup::ByPosition(m_CourierFlyPrefab, id - 1); }

void PrefabManager::InitIngamePrefab() {
    for (const auto& [name, source, count] : kMatchPreloads) {
        // `CreatePool` is called directly, without the check for an existing pool that `SpawnFrom`
        // makes.
        CreatePool(name, source == Source::Bullet ? GetBulletPrefabByName(name) : GetPrefabByName(name), count);
    }
}

void PrefabManager::CreatePool(std::string_view name, Template prefab, int amount) {
    SimplePool::Preload(prefab, amount, name);
}

Ref<Object> PrefabManager::SpawnPool(std::string_view name, Vec3 position) {
    return SpawnFrom(m_IngameObjectPrefabDic, name, position);
}

Ref<Object> PrefabManager::SpawnEnemyPool(std::string_view name, Vec3 position) {
    return SpawnFrom(m_EnemyPrefabDic, name, position);
}

Ref<Object> PrefabManager::SpawnBulletPool(std::string_view name, Vec3 position) {
    return SpawnFrom(m_BulletPrefabDic, name, position);
}

// The three public spawners differ only in the index they pass. Pools are found by name alone,
// whatever the index, so a name that occurs in two of them would share the pool that was made
// first.
Ref<Object> PrefabManager::SpawnFrom(const Table& table, std::string_view name, Vec3 position) {
    // A pool made on demand starts with one object.
    if (!SimplePool::IsHasPool(name)) CreatePool(name, lookup::ByName(table, name), 1);
    return SimplePool::Spawn(name, position);
}

Ref<Object> PrefabManager::SpawnBloodPool(Vec3 position) {
    if (GameManager::Instance()->GetBloodType() == BloodLifeType::NONE) return nullptr;
    // Must be asked before `SpawnPool`, which makes the pool when it is missing and would change
    // the answer. The mark that brings the pool into being is pitched by -90 degrees, and those
    // after it by 90.
    const float pitch = SimplePool::IsHasPool(kBloodMark) ? 90 : -90;
    const auto mark = SpawnPool(kBloodMark, position);
    if (!mark) return nullptr;

    mark->SetEulerAngles({pitch, 0, 0});
    mark->GetComponent<Blood>()->Init();
    // Listed only once it has really been spawned, so the list holds no empty handles from failed
    // spawns.
    m_BloodSprite.push_back(mark);
    return mark;
}

void PrefabManager::DespawnPool(Object* object) { SimplePool::Despawn(object); }

void PrefabManager::DespawnPool(Object* object, float delay) {
    // The wait runs as a routine of this manager, not of the object that is to be handed back.
    if (object) StartRoutine(DespawnAfter(object, delay));
}

void PrefabManager::DespawnBlood() {
    // Each mark is handed back before its entry is dropped, and the list ends empty, so a second
    // call does nothing.
    for (; !m_BloodSprite.empty(); m_BloodSprite.pop_back()) DespawnPool(m_BloodSprite.back());
}

void CharacterPrefab::Describe(Fields<CharacterPrefab>& fields) {
    fields("id", &CharacterPrefab::id);
    fields("prefab", &CharacterPrefab::prefab);
}

}  // namespace game
