/*
 * Files each entity under its id in a map of all and a map of names, and also in one of enemies or
 * of items if it is of that kind, so that a query walks only the map it needs. Removal and
 * clearing go through all the maps, which keeps them in step. The range queries share one filter
 * for hidden, dead and distant entities, while the pick-up queries have tests of their own. Two
 * queries fill the same scratch list, so the reference that one of them returns holds its result
 * only until the next such query.
 */
#include "core/IngameEntityManager.h"

#include "core/Singleton.h"
#include "core/Utilss.h"
#include "engine/base/Random.h"
#include "match/items/IngameItem.h"

namespace game {
namespace {

constexpr float kFarthest = 9999999;
constexpr float kCourierReach = 1;  ///< Pick-ups this high are still in the air.

/// Calls `visit(entity, distance)` for each that is alive, not hidden and in range.
template <class Visitor>
void ForEachInRange(const IdMap<Ref<IngameObject>>& map, Vec3 finder, float range, Visitor visit) {
    map.ForEach([&](IngameObject* entity) {
        // A destroyed entity leaves an empty handle in the map, so the null test has to come
        // first.
        if (!entity || entity->IsHideOnRadar || entity->IsDead()) return;
        const float distance = engine::Distance(finder, entity->Position());
        if (distance <= range) visit(*entity, distance);
    });
}

// Rests on the order of `IngameItemType`: a kind declared after `POWER` is no booster.
bool IsBooster(const IngameItem& item) { return item.m_ItemType <= IngameItemType::POWER; }

bool IsCourierLoot(const IngameItem& item) { return !IsBooster(item) && item.m_ItemType != IngameItemType::GEAR; }

bool IsLyingAbout(const IngameItem* item) {
    // Both bounds are exclusive: a height of 0.5 counts, 0 and 1 do not.
    return item && item->IsActive() && item->Position().y > 0 && item->Position().y < kCourierReach;
}

}  // namespace

Ref<IngameEntityManager> IngameEntityManager::Instance() { return MakeOnFirstUse(m_Instance, "IngameEntityManager"); }

void IngameEntityManager::WhenCreated() { TakeOver(m_Instance, *this); }

// The counter stays on the id that it answers, so the caller must register that id before asking
// again. With 0 to 3 taken and the counter at 3, it answers 4; a gap at 1 is not filled.
int IngameEntityManager::NextFreeID() {
    while (GetEntityFromID(m_NextID)) ++m_NextID;
    return m_NextID;
}

void IngameEntityManager::RegisterEntity(IngameObject& entity) {
    m_IngameObjectMap.Put(entity.m_ID, entity);
    m_NameObjectMap.Put(entity.m_ID, entity.GetObject().Name());
    // The kind is read once, here: an entity that changes its `m_IngameType` later stays in the
    // map it was put in.
    if (entity.m_IngameType == IngameType::ENEMY) m_IngameEnemyMap.Put(entity.m_ID, entity);
    // An entity that is no `IngameItem` is stored as null, which the queries that look into an
    // item test for.
    if (entity.m_IngameType == IngameType::ITEM) m_IngameItemMap.Put(entity.m_ID, dynamic_cast<IngameItem*>(&entity));
}

void IngameEntityManager::RemoveEntity(const IngameObject* entity) {
    // One that was taken out earlier still carries its id, which may be another's by now.
    if (!entity || GetEntityFromID(entity->m_ID) != entity) return;
    m_IngameObjectMap.Remove(entity->m_ID);
    m_NameObjectMap.Remove(entity->m_ID);
    // Removing an id that a map lacks does nothing, so the entity's kind need not be known here.
    m_IngameEnemyMap.Remove(entity->m_ID);
    m_IngameItemMap.Remove(entity->m_ID);
}

// The id counter is not reset: numbering goes on from the newest id.
void IngameEntityManager::ClearMap() {
    m_IngameObjectMap.Clear();
    m_NameObjectMap.Clear();
    m_IngameEnemyMap.Clear();
    m_IngameItemMap.Clear();
}

Ref<IngameObject> IngameEntityManager::GetEntityFromID(int id) const {
    const auto* entity = m_IngameObjectMap.Find(id);
    return entity ? *entity : nullptr;
}

std::string_view IngameEntityManager::GetNameFromID(int id) const {
    const auto* name = m_NameObjectMap.Find(id);
    // The view points into the map's own string, so it must not be kept across a later
    // registration or clearing.
    return name ? *name : std::string_view();
}

EntityList IngameEntityManager::GetAllEnemyByType(IngameType type) const {
    EntityList found;
    m_IngameObjectMap.ForEach([&](const Ref<IngameObject>& entity) {
        if (entity && entity->m_IngameType == type) found.push_back(entity);
    });
    return found;
}

bool IngameEntityManager::HasAnyEnemyLive() const {
    bool isAny = false;
    m_IngameObjectMap.ForEach([&](const IngameObject* entity) {
        // The walk cannot be stopped early, so once one is found the flag merely skips the
        // remaining tests.
        isAny = isAny || (entity && entity->m_IngameType == IngameType::ENEMY && !entity->IsDead());
    });
    return isAny;
}

Ref<IngameObject> IngameEntityManager::GetNearestEnemy(Vec3 finder, float range,
                                                       std::span<const Ref<IngameObject>> excepts) const {
    IngameObject* nearest = nullptr;
    float best = kFarthest;
    ForEachInRange(m_IngameEnemyMap, finder, range, [&](IngameObject& enemy, float distance) {
        // The strict comparison keeps the first of two enemies at distance 4. The exceptions are
        // searched only for an enemy that would otherwise win.
        if (distance >= best || std::find(excepts.begin(), excepts.end(), &enemy) != excepts.end()) return;
        nearest = &enemy;
        best = distance;
    });
    return nearest;
}

Ref<IngameObject> IngameEntityManager::GetNearestEnemyInside(Vec3 finder, float range) const {
    IngameObject* nearest = nullptr;
    ForEachInRange(m_IngameEnemyMap, finder, range, [&](IngameObject& enemy, float distance) {
        enemy.m_Distance = distance;
        // `nearest` carries its own distance, noted when it was visited, so no separate best value
        // is needed.
        if (!nearest || distance <= nearest->m_Distance) nearest = &enemy;
    });
    return nearest;
}

EntityList IngameEntityManager::GetNearEnemiesInRange(Vec3 finder, float range) const {
    EntityList found;
    ForEachInRange(m_IngameEnemyMap, finder, range, [&](IngameObject& enemy, float) { found.push_back(enemy); });
    return found;
}

const EntityList& IngameEntityManager::GetAllCreatureInArea(Vec3 finder, float radius) {
    randomList.clear();
    ForEachInRange(m_IngameObjectMap, finder, radius, [&](IngameObject& entity, float) {
        if (entity.m_IngameType == IngameType::PLAYER || entity.m_IngameType == IngameType::ENEMY) {
            randomList.push_back(entity);
        }
    });
    return randomList;
}

Ref<IngameObject> IngameEntityManager::GetRandomObjectInRanger(Vec3 finder, IngameType type, float range) {
    randomList.clear();
    ForEachInRange(m_IngameObjectMap, finder, range, [&](IngameObject& entity, float) {
        if (entity.m_IngameType == type) randomList.push_back(entity);
    });
    // The list must not be empty when one is picked from it, hence the null for no match.
    return randomList.empty() ? nullptr : engine::Random::Pick(randomList);
}

Ref<IngameItem> IngameEntityManager::GetNearestItem(Vec3 finder, float vision) const {
    IngameItem* loot = nullptr;
    // The finder is looked up on the mesh once for all the items; each resting item keeps its own place.
    engine::NavSpot finderSpot;
    m_IngameItemMap.ForEach([&](IngameItem* item) {
        // One that is marked already would only be marked again, so it is spared the path search.
        if (!item || !item->walkCouriercanPick) return;
        // The answer stays on the item: while it is false, later calls pass the item over.
        item->walkCouriercanPick = Utilss::HasPath(finder, finderSpot, item->Position(), item->m_NavSpot);
        const float distance = engine::Distance(finder, item->Position());
        if (!item->walkCouriercanPick || !IsLyingAbout(item) || distance >= vision) return;

        // The parameter doubles as the best distance so far. It starts as the limit, so an item
        // exactly at `vision` is not found.
        vision = distance;
        if (IsBooster(*item)) item->walkCouriercanPick = false;
        if (IsCourierLoot(*item)) loot = item;
    });
    return loot;
}

Ref<IngameItem> IngameEntityManager::GetNearestItemTransform(Vec3 finder, float vision) const {
    IngameItem* loot = nullptr;
    m_IngameItemMap.ForEach([&](IngameItem* item) {
        // The null test inside `IsLyingAbout` must precede `IsBooster`, which dereferences the
        // item. No path is searched and no mark is left.
        if (!IsLyingAbout(item) || IsBooster(*item)) return;
        const float distance = engine::Distance(finder, item->Position());
        if (distance >= vision) return;

        vision = distance;
        if (IsCourierLoot(*item)) loot = item;
    });
    return loot;
}

int IngameEntityManager::GetTotalIngameItemByType(IngameItemType type) const {
    int count = 0;
    // The test adds 1 or 0, and an empty handle adds 0.
    m_IngameItemMap.ForEach([&](const IngameItem* item) { count += item && item->m_ItemType == type; });
    return count;
}

std::vector<Ref<IngameItem>> IngameEntityManager::GetIngameItems() const {
    std::vector<Ref<IngameItem>> items;
    m_IngameItemMap.ForEach([&](const Ref<IngameItem>& item) { items.push_back(item); });
    return items;
}

}  // namespace game
