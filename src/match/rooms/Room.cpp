/*
 * Runs one fight from setup to clearing. Init closes the gate, hands the map's borders and camera
 * limits to IngameManager, and collects the spawn points and sets their difficulty. After that,
 * each kill arrives through MarkKill, which passes it on to the points and then tests whether the
 * room is cleared. The gate, light and camera calls simply forward to the BaseMap.
 */
#include "match/rooms/Room.h"

#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/IngameEntityManager.h"
#include "core/Keys.h"
#include "engine/physics/Collider.h"
#include "match/flow/IngameManager.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/SpawnPoint.h"
#include "profile/MatchData.h"

namespace game {

void Room::Describe(Fields<Room>& fields) {
    fields("m_ID", &Room::m_ID);
    fields("m_RoomType", &Room::m_RoomType);
    fields("m_StartPoint", &Room::m_StartPoint);
    fields("m_EndPoint", &Room::m_EndPoint);
    fields("m_BaseMap", &Room::m_BaseMap);
    fields("m_SpawnGroup", &Room::m_SpawnGroup);
}

void Room::Init() {
    m_RequiredKillAmount = 0;
    m_Time = 0;
    m_BaseMap->OpenGate(false);

    IngameManager& match = *IngameManager::Instance();
    match.SetMaxZ(m_BaseMap->m_CameraMaxZ);
    match.SetMinZ(m_BaseMap->m_CameraMinZ);
    match.m_MapTopY = m_BaseMap->m_MapTopTrans->Position().z;
    match.m_MapBottomY = m_BaseMap->m_MapBottomTrans->Position().z;
    match.m_MapMinX = m_BaseMap->m_MapLeftTrans->Position().x;
    match.m_MapMaxX = m_BaseMap->m_MapRightTrans->Position().x;

    if (m_SpawnGroup) m_SpawnPoints = m_SpawnGroup->GetComponentsInChildren<SpawnPoint>();
    // This may raise a point's amount, so it has to run before a derived Init adds up the enemy
    // counts.
    for (const auto& point : m_SpawnPoints) point->InitLevelDifficulty(match.GetMatchData().GetLevelDifficulty());
}

void Room::EachFrame() {
    // While the match is paused or absent, m_Time stands still, and with it whatever a derived
    // room times by it.
    if (const auto match = IngameManager::Instance(); match && !match->IsPause) OnRunning();
}

bool Room::IsAllSpawnDone() const {
    return std::ranges::all_of(m_SpawnPoints, [](const auto& point) { return point->IsOverEnemy(); });
}

void Room::MarkKill(int amount) {
    m_CurrentKillAmount += amount;
    for (const auto& point : m_SpawnPoints) {
        // The points hear of the kills before the tests below, so their answers to IsOverEnemy can
        // already take them into account.
        for (int kill = 0; kill < amount; ++kill) point->MarkKill();
    }
    if (m_IsCleared || m_CurrentKillAmount < m_RequiredKillAmount) return;
    // Reaching the required number is not enough: with 7 required and 7 killed, a living enemy or
    // an unfinished point keeps the room open until a later kill passes both tests.
    if (IngameEntityManager::Instance()->HasAnyEnemyLive() || !IsAllSpawnDone()) return;

    // Set before the calls out, so that a further kill reported during them cannot clear the room
    // twice.
    m_IsCleared = true;
    if (GameManager::Instance()->GetGameMode() == GameMode::CAMPAIGN) {
        IngameManager::Instance()->ClearRoom();
    } else {
        IngameManager::Instance()->NextEndLessRoom();
    }
}

void Room::OpenGate() { m_BaseMap->OpenGate(true); }

void Room::HideGate() { m_BaseMap->HideGateCollider(); }

Ref<Object> Room::GetRoomGate() const { return m_BaseMap->m_PassGate; }

Template Room::GetBakedLightPrefab() const { return m_BaseMap->m_BakedLightPrefab; }

bool Room::IsUsingMapLight() const { return m_BaseMap->IsUsingMapLight; }

Ref<Object> Room::GetCameraStand() const { return m_BaseMap->m_CameraStand; }

std::vector<Ref<SpawnPoint>> Room::GetUnSpawnedPoint() const {
    std::vector<Ref<SpawnPoint>> points;
    for (const auto& point : m_SpawnPoints) {
        if (!point->IsSpawned) points.push_back(point);
    }
    return points;
}

int Room::GetEnemyAmount() const {
    int enemies = 0;
    for (const auto& point : m_SpawnPoints) enemies += static_cast<int>(point->GetRoster().size());
    return enemies;
}

Ref<Object> Room::GetNearestUnSpawnedPoint(const Object& character) const {
    const auto points = GetUnSpawnedPoint();
    // std::ranges::min must not be given an empty range.
    if (points.empty()) return nullptr;
    const auto distance = [&](const auto& point) { return engine::Distance(point->Position(), character.Position()); };
    return std::ranges::min(points, {}, distance)->GetObject();
}

void RoomNormal::Init() {
    Room::Init();
    // Added on top of the zero set by Room::Init; points that announce 4 and 3 enemies make 7
    // required kills.
    for (const auto& point : m_SpawnPoints) m_RequiredKillAmount += point->GetEnemyCount();
}

void RoomEndPoint::WhenTriggerEntered(Collider& other) {
    if (!other.HasTag(Keys::Tags_Player)) return;
    // The trigger goes inactive before the next room starts, so one crossing asks for one room.
    SetActive(false);
    IngameManager::Instance()->StartNewRoom();
}

}  // namespace game
