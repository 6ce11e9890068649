#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"

namespace game {

struct CharacterPrefab {
    static void Describe(Fields<CharacterPrefab>& fields);

    CharacterType id{};  ///< NONE.
    Template prefab;
};

/// Holds the templates of a match, and is the front of the pools: whatever comes and goes in a level is spawned and
/// handed back here. An unknown name or id gives an empty handle.
class PrefabManager : public Component {
public:
    static void Describe(Fields<PrefabManager>& fields);
    static Ref<PrefabManager> Instance() { return m_Instance; }

    /// Effects, pick-ups and the other general objects.
    Template GetPrefabByName(std::string_view name) const;
    Template GetBulletPrefabByName(std::string_view name) const;
    Template GetEnemyPrefabByName(std::string_view name) const;
    Template GetDronePrefabByName(std::string_view name) const;
    Template GetCharacterPrefabByID(CharacterType type) const;
    /// Drones count from 0, couriers from 1.
    Template GetDronePrefabByID(int id) const;
    Template GetCourierByID(int id) const;
    Template GetCourierFlyByID(int id) const;

    /// Fills the pools that every match needs.
    void InitIngamePrefab();
    void CreatePool(std::string_view name, Template prefab, int amount);

    // Each makes its pool on first use.
    Ref<Object> SpawnPool(std::string_view name, Vec3 position = engine::kZero);
    Ref<Object> SpawnEnemyPool(std::string_view name, Vec3 position = engine::kZero);
    Ref<Object> SpawnBulletPool(std::string_view name, Vec3 position);
    /// A mark on the floor, until `DespawnBlood`; none while blood is switched off.
    Ref<Object> SpawnBloodPool(Vec3 position);

    void DespawnPool(Object* object);
    /// After that many scaled seconds, unless the object has been handed back and reused meanwhile.
    void DespawnPool(Object* object, float delay);
    void DespawnBlood();

private:
    using Table = std::map<std::string, Template, std::less<>>;

    void WhenCreated() override;
    Ref<Object> SpawnFrom(const Table& table, std::string_view name, Vec3 position);

    static inline Ref<PrefabManager> m_Instance;

    std::vector<Template> m_IngameObjectPrefabs;
    std::vector<CharacterPrefab> m_CharacterPrefabs;
    std::vector<Template> m_EnemyPrefabs;
    std::vector<Template> m_BulletPrefabs;
    std::vector<Template> m_DronePrefabs;
    std::vector<Template> m_CourierPrefab;
    std::vector<Template> m_CourierFlyPrefab;

    Table m_IngameObjectPrefabDic;
    Table m_EnemyPrefabDic;
    Table m_BulletPrefabDic;
    Table m_DronePrefabDic;
    std::vector<Ref<Object>> m_BloodSprite;  ///< The marks of the current room.
};

}  // namespace game
