#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/IdMap.h"
#include "core/IngameObject.h"

namespace game {

class IngameItem;

using EntityList = std::vector<Ref<IngameObject>>;

/// Knows every entity of the level, and answers what targeting, splash damage, couriers and rooms ask about them.
/// It lives for the whole run and is emptied at every scene change.
class IngameEntityManager : public Component {
public:
    /// Makes it on first use.
    static Ref<IngameEntityManager> Instance();

    /// Ids rise, except that the newest is given again once its holder has left.
    int NextFreeID();
    /// Under its `m_ID`, and as the kind that it is now.
    void RegisterEntity(IngameObject& entity);
    void RemoveEntity(const IngameObject* entity);
    void ClearMap();

    Ref<IngameObject> GetEntityFromID(int id) const;
    /// The name that it was registered with; empty for a free id.
    std::string_view GetNameFromID(int id) const;
    /// Dead ones too.
    EntityList GetAllEnemyByType(IngameType type) const;
    bool HasAnyEnemyLive() const;

    // These find the living that are not hidden, up to and including the range.

    /// The first of equally near ones.
    Ref<IngameObject> GetNearestEnemy(Vec3 finder, float range, std::span<const Ref<IngameObject>> excepts = {}) const;
    /// The last of equally near ones. It notes each candidate's `m_Distance`.
    Ref<IngameObject> GetNearestEnemyInside(Vec3 finder, float range) const;
    EntityList GetNearEnemiesInRange(Vec3 finder, float range) const;
    /// The hero and the enemies, in a list that the next query reuses: copy it before hurting them.
    const EntityList& GetAllCreatureInArea(Vec3 finder, float radius);
    Ref<IngameObject> GetRandomObjectInRanger(Vec3 finder, IngameType type, float range);

    // Pick-ups.

    /// Loot for a walking courier. Boosters and what it cannot reach are marked, so that it stops considering them.
    Ref<IngameItem> GetNearestItem(Vec3 finder, float vision) const;
    /// Loot for a flying courier.
    Ref<IngameItem> GetNearestItemTransform(Vec3 finder, float vision) const;
    int GetTotalIngameItemByType(IngameItemType type) const;
    bool HasAnyBoosterByType(IngameItemType type) const { return GetTotalIngameItemByType(type) > 0; }
    /// Those that were destroyed without leaving the registry are there as empty handles.
    std::vector<Ref<IngameItem>> GetIngameItems() const;

private:
    using EntityMap = IdMap<Ref<IngameObject>>;
    using IngameItemMap = IdMap<Ref<IngameItem>>;

    void WhenCreated() override;

    static inline Ref<IngameEntityManager> m_Instance;

    int m_NextID = 0;
    EntityMap m_IngameObjectMap;
    EntityMap m_IngameEnemyMap;
    IngameItemMap m_IngameItemMap;
    IdMap<std::string> m_NameObjectMap;
    EntityList randomList;  ///< Scratch space.
};

}  // namespace game
