#pragma once

#include <algorithm>
#include <vector>

#include "match/rooms/SpawnPoint.h"

namespace game {

/// Its enemies are there when the room begins.
class InstanceSpawnPoint : public SpawnPoint {
public:
    static void Describe(Fields<InstanceSpawnPoint>& fields);

    void Spawn() override;
    int GetEnemyCount() const override { return amount; }

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<Object> m_EditorPoint;  ///< A designer's marker, hidden in play.
};

/// Releases one enemy every few seconds, from when the hero enters its trigger.
class TimingSpawnPoint : public SpawnPoint {
public:
    static void Describe(Fields<TimingSpawnPoint>& fields);

    void Spawn() override;

private:
    void WhenEnabled() override { m_SpawningTime = m_SpawnRate; }
    void EachFrame() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

    float m_SpawnRate = 0;  ///< Seconds.
    bool IsPauseWhenPlayerOutside = false;
    float m_SpawningTime = 0;
};

/// Releases an enemy of its own every few seconds, but only while the hero is inside its trigger.
class TypeTimingSpawnPoint : public SpawnPoint {
public:
    static void Describe(Fields<TypeTimingSpawnPoint>& fields);

    void Spawn() override;
    void StartSpawn() override;
    Ref<Object> GetNextEnemy() override { return m_EnemyPrefab; }
    std::vector<Template> GetRoster() const override {
        return std::vector<Template>(static_cast<size_t>(std::max(amount, 0)), m_EnemyPrefab);
    }
    bool IsOverEnemy() const override { return m_CurrentSpawningAmount >= amount; }

private:
    void EachFrame() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

    Template m_EnemyPrefab;
    float m_SpawnRate = 0;  ///< Seconds.
    float m_SpawningTime = 0;
    int m_CurrentSpawningAmount = 0;
};

/// Sends a replacement after every few kills in its room.
class KilledCountSpawnPoint : public SpawnPoint {
public:
    static void Describe(Fields<KilledCountSpawnPoint>& fields);

    void Spawn() override;
    Ref<Object> GetNextEnemy() override;
    bool IsOverEnemy() const override;
    void MarkKill() override { m_CurrentKilledCount = std::min(m_SpawnRateByKill, m_CurrentKilledCount + 1); }

private:
    void EachFrame() override;
    bool HasReserves() const;

    int m_SpawnRateByKill = 1;
    int m_CurrentSpawnAmount = 0;
    int m_CurrentKilledCount = 0;
};

/// Releases the next enemy of its list with each wave of a `RoomWave`.
class WaveSpawnPoint : public SpawnPoint {
public:
    static void Describe(Fields<WaveSpawnPoint>& fields);

    WaveSpawnPoint() { spawnType = SpawnType::WAVE; }

    void Spawn() override;
    int GetEnemyCount() const override { return static_cast<int>(m_EnemyQueues.size()); }
    std::vector<Template> GetRoster() const override { return m_EnemyQueues; }
    Ref<Object> GetNextEnemy() override { return IsOverEnemy() ? nullptr : m_EnemyQueues[m_CurrentWave]; }
    bool IsOverEnemy() const override { return m_CurrentWave >= GetEnemyCount(); }
    /// Forgets the enemies for which the room has no wave.
    void LimitWaves(int waves) { m_EnemyQueues.resize(std::min(waves, GetEnemyCount())); }
    void PlayPreSpawnEffect();
    void StopPreSpawnEffect();

private:
    std::vector<Ref<Object>> m_EnemyQueues;  ///< Inactive objects of the room, or templates to take from the pools.
    Ref<ParticleSystems> m_PreSpawnEffect;
    int m_CurrentWave = 0;
};

/// A source of enemies that its room knows nothing of. The hero sets it off once.
class EnemySpawner : public Component {
public:
    static void Describe(Fields<EnemySpawner>& fields);

    void StartSpawn();
    void Spawn();
    /// All that it releases, one entry for each enemy, on every difficulty.
    std::vector<Template> GetRoster() const {
        return std::vector<Template>(static_cast<size_t>(std::max(m_Amount, 0)), m_EnemyPrefab);
    }

private:
    void EachFrame() override;
    void WhenTriggerEntered(Collider& other) override;

    Template m_EnemyPrefab;
    int m_Amount = 0;
    float m_SpawnRate = 0;  ///< Seconds.
    Ref<Collider> m_Collider;
    int m_CurrentSpawningAmount = 0;
    float m_SpawningTime = 0;
    bool IsSpawning = false;
};

}  // namespace game
