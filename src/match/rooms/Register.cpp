/*
 * Registers rooms, maps, spawn points, enemy spawners and level lists with the engine, so a new
 * component kind of this folder belongs here too. SpawnPoint is left out, though its five kinds
 * are listed.
 */
#include "Game.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/LevelConfigs.h"
#include "match/rooms/NextStage.h"
#include "match/rooms/RoomWave.h"
#include "match/rooms/SpawnPointKinds.h"

namespace game {

void RegisterRoomComponents() {
    engine::Register<Room, RoomNormal, RoomWave, RoomBoss, RoomEndPoint, RoomManager, BaseMap, NextStage>();
    engine::Register<InstanceSpawnPoint, TimingSpawnPoint, TypeTimingSpawnPoint, KilledCountSpawnPoint,
                     WaveSpawnPoint>();
    engine::Register<EnemySpawner, EnemyQueueBuilder, EnemySpawnQueue>();
    engine::Register<LevelConfig, EndlessConfig, BossConfig, ConfigWorld>();
}

}  // namespace game
