#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/Engine.h"
#include "core/GameModes.h"

namespace game {

class Enemy;
class ParticleSystems;

enum class SpawnType { INSTANCE, TIMING, KILLED_COUNT, TYPE_TIMING, WAVE };

/// An enemy of that template's pool, not yet sent into action. A missing one is logged, and gives an empty handle.
Ref<Enemy> TakeEnemyFromPool(Template prefab, Vec3 position);

/// A place where enemies enter a room. Its kinds differ in when they release them.
class SpawnPoint : public Component {
public:
    static void Describe(Fields<SpawnPoint>& fields);

    /// Raises the amount on the harder difficulties, except of towers and bosses.
    virtual void InitLevelDifficulty(LevelDifficulty levelDifficulty);
    virtual void Spawn() {}
    virtual void StartSpawn() { IsSpawning = true; }
    virtual void StopSpawn() { IsSpawning = false; }
    /// The kills that its room is to wait for.
    virtual int GetEnemyCount() const { return 0; }
    /// The most that it can release on `NORMAL`, one entry for each enemy. What they leave behind is not counted.
    virtual std::vector<Template> GetRoster() const {
        return std::vector<Template>(static_cast<size_t>(std::max(amount, 0)), enemyPrefab);
    }
    virtual Ref<Object> GetNextEnemy();
    /// It has released all that it will.
    virtual bool IsOverEnemy() const { return currentSpawningAmount >= amount; }
    /// An enemy of its room has died.
    virtual void MarkKill() {}

    void RelayOnTriggerEnter() { StartSpawn(); }
    void SetGetEnemyMethod(std::function<Ref<Object>(Vec3)> method) { m_GetNextEnemyMethod = std::move(method); }
    void SetSpawnCallback(std::function<void(int)> callback) { m_SpawnCallback = std::move(callback); }
    void SetIsOverEnemyMethod(std::function<bool()> method) { m_IsOverEnemy = std::move(method); }

    SpawnType spawnType = SpawnType::INSTANCE;
    bool IsSpawned = false;  ///< The hero's pointer passes it over.

protected:
    /// Puts the enemy here and sends it into action with a flourish.
    void Unleash(Ref<Enemy> enemy);
    void ReportRelease() const;
    /// For an enemy that could not be made. Call it once the release is counted: it may clear the room.
    void WriteOff() const;

    Template enemyPrefab;
    int amount = 0;
    int currentSpawningAmount = 0;
    bool IsSpawning = false;
    std::function<Ref<Object>(Vec3)> m_GetNextEnemyMethod;
    std::function<bool()> m_IsOverEnemy;

private:
    LevelDifficulty levelDiffculty = LevelDifficulty::NORMAL;
    Ref<ParticleSystems> SpawnEffect;
    std::function<void(int)> m_SpawnCallback;
};

}  // namespace game
