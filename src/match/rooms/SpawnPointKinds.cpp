/*
 * Decides when enemies come out: at once, on a timer while the hero has triggered it, after a
 * number of kills, or when a wave room calls. Each kind of SpawnPoint counts a release before it
 * takes the enemy from the pool, then sends it off with BattleCry or writes it off to the room.
 * EnemySpawner follows the timed pattern but reports nothing to a room.
 */
#include "match/rooms/SpawnPointKinds.h"

#include "core/IngameEntityManager.h"
#include "core/Keys.h"
#include "enemies/framework/Enemy.h"
#include "engine/physics/Collider.h"
#include "match/effects/ParticleSystems.h"
#include "match/flow/IngameManager.h"

namespace game {
namespace {

constexpr float kTimedEnemyDelay = 0.1f;

bool IsHero(const Collider& collider) { return collider.HasTag(Keys::Tags_Player); }

/// Adds this frame to the timer; true each time a period is full.
bool IsDue(float& timer, float period) {
    timer += Time::Delta();
    if (timer < period) return false;
    // Keeps the remainder, so long frames do not slow the average rate: with a period of 2, a
    // timer at 1.9 and a frame of 0.2, it returns true and leaves 0.1. One call reports one period
    // at most.
    timer -= period;
    return true;
}

}  // namespace

void InstanceSpawnPoint::Describe(Fields<InstanceSpawnPoint>& fields) {
    fields.Inherit<SpawnPoint>();
    fields("m_EditorPoint", &InstanceSpawnPoint::m_EditorPoint);
}

void InstanceSpawnPoint::WhenCreated() {
    if (m_EditorPoint) m_EditorPoint->SetActive(false);
}

// Releases the whole amount in one go. The loop ends even if the pool yields nothing, since Spawn
// counts every attempt.
void InstanceSpawnPoint::WhenStarted() {
    while (!IsOverEnemy()) Spawn();
    IsSpawned = true;
}

void InstanceSpawnPoint::Spawn() {
    // Counted before WriteOff can run, because that may lead Room::MarkKill to ask whether all
    // points are done. Counted later, a failed last enemy would leave this point looking
    // unfinished at that moment.
    ++currentSpawningAmount;
    const auto enemy = TakeEnemyFromPool(enemyPrefab, Position());
    if (!enemy) return WriteOff();
    enemy->m_IsSpawnedInstance = true;
    enemy->BattleCry();
}

void TimingSpawnPoint::Describe(Fields<TimingSpawnPoint>& fields) {
    fields.Inherit<SpawnPoint>();
    fields("m_SpawnRate", &TimingSpawnPoint::m_SpawnRate);
    fields("IsPauseWhenPlayerOutside", &TimingSpawnPoint::IsPauseWhenPlayerOutside);
}

void TimingSpawnPoint::WhenTriggerEntered(Collider& other) {
    if (IsHero(other)) StartSpawn();
}

void TimingSpawnPoint::WhenTriggerLeft(Collider& other) {
    // Without IsPauseWhenPlayerOutside, a single entry keeps the point running until its amount is
    // used up.
    if (IsHero(other) && IsPauseWhenPlayerOutside) StopSpawn();
}

void TimingSpawnPoint::EachFrame() {
    if (!IsSpawning) return;
    // Tested ahead of the timer, so the point marks itself as spawned and goes inactive on a frame
    // after its last release, not during it.
    if (IsOverEnemy()) {
        IsSpawned = true;
        SetActive(false);
    } else if (IsDue(m_SpawningTime, m_SpawnRate)) {
        Spawn();
    }
}

void TimingSpawnPoint::Spawn() {
    ++currentSpawningAmount;
    // Plays before the enemy is fetched, and so also for one that turns out to be missing.
    IngameManager::Instance()->PutEffect("EnemySpawnEffect", Position());
    const auto enemy = TakeEnemyFromPool(enemyPrefab, Position());
    if (!enemy) return WriteOff();
    enemy->m_IsSpawnedInstance = false;
    enemy->BattleCry(kTimedEnemyDelay);
    ReportRelease();
}

void TypeTimingSpawnPoint::Describe(Fields<TypeTimingSpawnPoint>& fields) {
    fields.Inherit<SpawnPoint>();
    fields("m_EnemyPrefab", &TypeTimingSpawnPoint::m_EnemyPrefab);
    fields("m_SpawnRate", &TypeTimingSpawnPoint::m_SpawnRate);
}

void TypeTimingSpawnPoint::StartSpawn() {
    SpawnPoint::StartSpawn();
    // Starts with a full timer, so the first enemy comes on the next running frame instead of a
    // whole period later. At a rate of 3, a frame of 0.02 makes 3.02, which releases one and
    // leaves 0.02. Each new entry by the hero fills the timer again.
    m_SpawningTime = m_SpawnRate;
}

void TypeTimingSpawnPoint::WhenTriggerEntered(Collider& other) {
    if (IsHero(other)) StartSpawn();
}

void TypeTimingSpawnPoint::WhenTriggerLeft(Collider& other) {
    if (IsHero(other)) StopSpawn();
}

void TypeTimingSpawnPoint::EachFrame() {
    if (IsSpawning && !IsOverEnemy() && IsDue(m_SpawningTime, m_SpawnRate)) Spawn();
}

void TypeTimingSpawnPoint::Spawn() {
    ++m_CurrentSpawningAmount;
    const auto enemy = TakeEnemyFromPool(m_EnemyPrefab, Position());
    if (!enemy) return WriteOff();
    enemy->BattleCry();
}

void KilledCountSpawnPoint::Describe(Fields<KilledCountSpawnPoint>& fields) {
    fields.Inherit<SpawnPoint>();
    fields("m_SpawnRateByKill", &KilledCountSpawnPoint::m_SpawnRateByKill);
}

bool KilledCountSpawnPoint::HasReserves() const {
    // The m_IsOverEnemy callback is optional; when set, it can end the releases before the amount
    // is reached.
    return m_CurrentSpawnAmount < amount && !(m_IsOverEnemy && m_IsOverEnemy());
}

bool KilledCountSpawnPoint::IsOverEnemy() const {
    if (!HasReserves()) return true;
    // With nobody left to kill, the kills that it waits for will never come.
    return m_CurrentKilledCount < m_SpawnRateByKill && !IngameEntityManager::Instance()->HasAnyEnemyLive();
}

void KilledCountSpawnPoint::EachFrame() {
    if (HasReserves() && m_CurrentKilledCount == m_SpawnRateByKill) Spawn();
}

Ref<Object> KilledCountSpawnPoint::GetNextEnemy() {
    // A method set from outside takes precedence over the point's own template, and its result may
    // be empty.
    if (m_GetNextEnemyMethod) return SpawnPoint::GetNextEnemy();
    const auto enemy = TakeEnemyFromPool(enemyPrefab, Position());
    return enemy ? &enemy->GetObject() : nullptr;
}

void KilledCountSpawnPoint::Spawn() {
    ++m_CurrentSpawnAmount;
    // Reset before WriteOff, whose kill comes back to this point through Room::MarkKill; a later
    // reset would wipe out whatever that kill added.
    m_CurrentKilledCount = 0;
    const auto object = GetNextEnemy();
    if (!object) return WriteOff();
    Unleash(object->GetComponent<Enemy>());
}

void WaveSpawnPoint::Describe(Fields<WaveSpawnPoint>& fields) {
    fields.Inherit<SpawnPoint>();
    fields("m_EnemyQueues", &WaveSpawnPoint::m_EnemyQueues);
    fields("m_PreSpawnEffect", &WaveSpawnPoint::m_PreSpawnEffect);
}

void WaveSpawnPoint::Spawn() {
    // Calls beyond the last wave do nothing, so neither the room's callback nor WriteOff runs for
    // them.
    if (IsOverEnemy()) return;
    const auto entry = GetNextEnemy();
    ++m_CurrentWave;
    // An entry that is already a live object is used as it is. A template is swapped for an enemy
    // from its pool, and an empty entry takes that path too, where it is logged and comes back
    // empty.
    const auto enemy =
        entry && !entry->IsTemplate() ? entry->GetComponent<Enemy>() : TakeEnemyFromPool(entry, Position());
    if (!enemy) return WriteOff();
    Unleash(enemy);
}

void WaveSpawnPoint::PlayPreSpawnEffect() {
    if (m_PreSpawnEffect) m_PreSpawnEffect->play();
}

void WaveSpawnPoint::StopPreSpawnEffect() {
    if (m_PreSpawnEffect) m_PreSpawnEffect->stop();
}

void EnemySpawner::Describe(Fields<EnemySpawner>& fields) {
    fields("m_EnemyPrefab", &EnemySpawner::m_EnemyPrefab);
    fields("m_Amount", &EnemySpawner::m_Amount);
    fields("m_SpawnRate", &EnemySpawner::m_SpawnRate);
    fields("m_Collider", &EnemySpawner::m_Collider);
}

void EnemySpawner::WhenTriggerEntered(Collider& other) {
    if (IsHero(other)) StartSpawn();
}

void EnemySpawner::StartSpawn() {
    IsSpawning = true;
    // With the collider off, the hero's later crossings do not reach this trigger; the timer runs
    // on wherever the hero goes.
    if (m_Collider) m_Collider->SetEnabled(false);
}

void EnemySpawner::EachFrame() {
    if (IsSpawning && m_CurrentSpawningAmount < m_Amount && IsDue(m_SpawningTime, m_SpawnRate)) Spawn();
}

void EnemySpawner::Spawn() {
    ++m_CurrentSpawningAmount;
    // A missing enemy still uses up one of m_Amount, which keeps a bad template from being retried
    // without end.
    if (const auto enemy = TakeEnemyFromPool(m_EnemyPrefab, Position())) enemy->BattleCry();
}

}  // namespace game
