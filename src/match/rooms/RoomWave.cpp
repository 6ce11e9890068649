/*
 * Times the waves of a room and releases them through its wave spawn points. Init picks one queue
 * at random and gives each wave point a callback into GetNextEnemy; OnRunning then alternates
 * between a warning effect and Spawn until the queue is used up. m_CurrentWave is shared by the
 * timing and by the callback.
 */
#include "match/rooms/RoomWave.h"

#include "core/PrefabManager.h"
#include "engine/base/Random.h"
#include "match/rooms/SpawnPointKinds.h"

namespace game {
namespace {

constexpr float kWarningTime = 1;

}  // namespace

void RoomWave::Describe(Fields<RoomWave>& fields) {
    fields.Inherit<Room>();
    fields("m_EnemyQueues", &RoomWave::m_EnemyQueues);
    fields("m_SpawnRate", &RoomWave::m_SpawnRate);
}

void RoomWave::Init() {
    Room::Init();
    IsSpawning = false;
    m_NextSpawnTime = 0;
    m_SelectedEnemyQueue = GetRandomEnemyQueue();
    m_CurrentWave = 0;
    m_WaveCount = static_cast<int>(m_SelectedEnemyQueue.enemyQueue.size());
    for (const auto& point : m_SpawnPoints) {
        const auto wavePoint = point.As<WaveSpawnPoint>();
        // Points of another kind or spawn type get no waves here and add nothing to the required
        // kills.
        if (!wavePoint || point->spawnType != SpawnType::WAVE) continue;
        wavePoint->SetGetEnemyMethod([this](Vec3 position) { return GetNextEnemy(position); });
        wavePoint->LimitWaves(m_WaveCount);
        m_WaveSpawnPoints.push_back(wavePoint);
        m_RequiredKillAmount += wavePoint->GetEnemyCount();
    }
}

EnemyQueue RoomWave::GetRandomEnemyQueue() const {
    return m_EnemyQueues.empty() ? EnemyQueue{} : engine::Random::Pick(m_EnemyQueues);
}

void RoomWave::OnRunning() {
    Room::OnRunning();
    if (m_CurrentWave >= m_WaveCount || m_Time <= m_NextSpawnTime) return;
    if (!std::exchange(IsSpawning, true)) PlayPreSpawnEffect();
    // With m_SpawnRate at 5, the first warning starts at about 0 seconds and its wave comes just
    // after 1; m_NextSpawnTime is then 6, so the next wave comes just after 7.
    if (m_Time > m_NextSpawnTime + kWarningTime) Spawn();
}

void RoomWave::Spawn() {
    IsSpawning = false;
    m_NextSpawnTime += m_SpawnRate + kWarningTime;
    // Raised before the points spawn, because they call back into GetNextEnemy, which reads entry
    // m_CurrentWave - 1; the first wave thus takes entry 0.
    ++m_CurrentWave;
    for (const auto& point : m_WaveSpawnPoints) point->Spawn();
    StopPreSpawnEffect();
}

void RoomWave::PlayPreSpawnEffect() {
    for (const auto& point : m_WaveSpawnPoints) point->PlayPreSpawnEffect();
}

void RoomWave::StopPreSpawnEffect() {
    for (const auto& point : m_WaveSpawnPoints) point->StopPreSpawnEffect();
}

Ref<Object> RoomWave::GetNextEnemy(Vec3 position) const {
    return PrefabManager::Instance()->SpawnEnemyPool(m_SelectedEnemyQueue.enemyQueue.at(m_CurrentWave - 1)->Name(),
                                                     position);
}

}  // namespace game
