/*
 * Holds what the kinds of spawn point share: taking an enemy from the pool, scaling the amount to
 * the difficulty, and reporting a release or a failed one. A kind's Spawn counts the release
 * first, then either sends the enemy into action or calls WriteOff.
 */
#include "match/rooms/SpawnPoint.h"

#include "core/GameModes.h"
#include "core/PrefabManager.h"
#include "enemies/framework/Enemy.h"
#include "match/effects/ParticleSystems.h"
#include "match/rooms/Room.h"

namespace game {
namespace {

constexpr int kExtraOnHard = 3;
constexpr int kExtraOnCrazy = 5;

}  // namespace

Ref<Enemy> TakeEnemyFromPool(Template prefab, Vec3 position) {
    const auto object = prefab ? PrefabManager::Instance()->SpawnEnemyPool(prefab->Name(), position) : nullptr;
    if (object) return object->GetComponent<Enemy>();
    Log::Error("There is no enemy \"{}\" to spawn", prefab ? prefab->Name() : "");
    return nullptr;
}

void SpawnPoint::Describe(Fields<SpawnPoint>& fields) {
    fields("spawnType", &SpawnPoint::spawnType);
    fields("enemyPrefab", &SpawnPoint::enemyPrefab);
    fields("amount", &SpawnPoint::amount);
    fields("SpawnEffect", &SpawnPoint::SpawnEffect);
    fields.Operation("RelayOnTriggerEnter", &SpawnPoint::RelayOnTriggerEnter);
}

void SpawnPoint::InitLevelDifficulty(LevelDifficulty levelDifficulty) {
    levelDiffculty = levelDifficulty;
    const auto enemy = enemyPrefab ? enemyPrefab->GetComponent<Enemy>() : nullptr;
    // A template without an Enemy component keeps its amount as well. For other enemies, 4 becomes
    // 7 on HARD and 9 on CRAZY.
    if (!enemy || enemy->GetEnemyType() == EnemyType::TOWER || enemy->GetEnemyType() == EnemyType::BOSS) return;
    if (levelDiffculty == LevelDifficulty::HARD) amount += kExtraOnHard;
    if (levelDiffculty == LevelDifficulty::CRAZY) amount += kExtraOnCrazy;
}

Ref<Object> SpawnPoint::GetNextEnemy() { return m_GetNextEnemyMethod ? m_GetNextEnemyMethod(Position()) : nullptr; }

void SpawnPoint::Unleash(Ref<Enemy> enemy) {
    // Moved before it is activated, so that it becomes active in the right place.
    enemy->SetPosition(Position());
    enemy->SetActive(true);
    if (SpawnEffect) SpawnEffect->play();
    enemy->BattleCry();
    ReportRelease();
}

void SpawnPoint::ReportRelease() const {
    if (m_SpawnCallback) m_SpawnCallback(1);
}

void SpawnPoint::WriteOff() const {
    // The failed release counts as a kill, so the room does not wait for an enemy that does not
    // exist. Outside a room nothing happens.
    if (const auto room = GetComponentInParent<Room>()) room->MarkKill(1);
}

}  // namespace game
