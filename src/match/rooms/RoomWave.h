#pragma once

#include "match/rooms/EnemyQueue.h"
#include "match/rooms/Room.h"

namespace game {

class WaveSpawnPoint;

/// A room whose enemies come in timed waves, each after a second's warning.
class RoomWave : public Room {
public:
    static void Describe(Fields<RoomWave>& fields);

    void Init() override;
    bool IsGoodToPass() const override { return m_CurrentKillAmount >= m_RequiredKillAmount; }
    /// The chosen queue's enemy for the wave that was released last.
    Ref<Object> GetNextEnemy(Vec3 position) const;

private:
    void OnRunning() override;
    EnemyQueue GetRandomEnemyQueue() const;
    void Spawn();
    void PlayPreSpawnEffect();
    void StopPreSpawnEffect();

    std::vector<EnemyQueue> m_EnemyQueues;
    float m_SpawnRate = 0;  ///< Seconds from one wave to the warning of the next.

    EnemyQueue m_SelectedEnemyQueue;
    int m_WaveCount = 0;
    int m_CurrentWave = 0;
    float m_NextSpawnTime = 0;  ///< When the next warning starts.
    bool IsSpawning = false;
    std::vector<Ref<WaveSpawnPoint>> m_WaveSpawnPoints;
};

}  // namespace game
