/*
 * Builds the rooms of a match one at a time and moves the hero from one to the next, in campaign,
 * endless and boss mode. Each mode has an Init function that loads its config and opens a room
 * through the shared OpenRoom. Clearing a room opens its gate, and the hero's touch on a gate
 * calls PassRoom, which either wins the level or has LeaveRoom tear the room down and
 * EnterNextRoom build another after a short wait. During that wait m_CurrentRoom is null, which is
 * why so many functions test it. PrepareGates has to run before EnterNextRoom, which moves both
 * gates without a test.
 */
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameModes.h"
#include "core/IngameEntityManager.h"
#include "core/MissionTargets.h"
#include "core/PrefabManager.h"
#include "match/effects/BattleCamera.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/hero/Player.h"
#include "match/items/IngameItem.h"
#include "match/rooms/LevelConfigs.h"
#include "match/rooms/NextStage.h"
#include "match/rooms/Room.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "services/FirebaseManager.h"
#include "ui/menus/hud/PanelIngame.h"

namespace game {
namespace {

constexpr int kLastLevelWithVariant = 9;
// Waves 0 to 4 are played in one endless world; wave 5 leads to the next world.
constexpr int kRoomsPerEndlessWorld = 5;
constexpr Vec3 kOutOfSight{300, 300, 300};
constexpr Vec3 kBannerPosition{0, 200, 0};
/// How far from a side wall the camera stops: any further, and a hero in a wide arena could walk out of the picture.
constexpr float kCameraSideGap = 3.75f;
// Seconds.
constexpr float kBannerTime = 4;
constexpr float kRoomChangeTime = 0.5f;
// Longer than kRoomChangeTime, so the hero is still holding fire when the next room opens.
constexpr float kCeasefireAtGate = 2;

Ref<Object> CreateAt(Template prefab, Vec3 position) {
    return prefab ? engine::Instantiate(prefab, position, engine::kNoRotation) : nullptr;
}

// The config lives on an object created in the scene, so whoever replaces the config must destroy
// that object, as InitEndless does. The result is null when the template is missing.
template <class Config>
Ref<Config> LoadConfig(const std::string& path) {
    const auto object = CreateAt(engine::Templates::Load(path), engine::kZero);
    if (object) return object->GetComponent<Config>();
    Log::Error("There is no template {}", path);
    return nullptr;
}

// Level 3 of world 2 gives "WorldConfig/World_2_Level_3", with "_1" added when the remote value
// truncates to 1, as 1.9 does. From level 10 on the remote value makes no difference.
std::string LevelPath(int level, int world) {
    const std::string path = fmt::format("WorldConfig/World_{}_Level_{}", world, level);
    const double length = FirebaseManager::Instance()->GetConfigValue(Keys::key_remote_level_length);
    return level <= kLastLevelWithVariant && engine::TruncateToInt(length) == 1 ? path + "_1" : path;
}

Ref<Object> ShowBanner(Template prefab) {
    const auto banner = engine::Instantiate(prefab, GUIManager::Instance()->GetMainCanvas().Get());
    banner->SetLocalScale(1);
    banner->SetLocalRotation(engine::kNoRotation);
    banner->SetLocalPosition(kBannerPosition);
    banner->Destroy(kBannerTime);
    return banner;
}

}  // namespace

bool IngameManager::InitLevel(int level, int world) {
    m_LevelConfig = LoadConfig<LevelConfig>(LevelPath(level, world));
    // A stage outside the level starts it over: with 10 rooms, 9 is kept and 10 becomes 0. Without
    // a config the total is 0, so GenerateNextRoom returns false before it touches the null
    // config.
    if (m_CurrentStageID < 0 || m_CurrentStageID >= GetTotalRoom()) m_CurrentStageID = m_MatchData->st = 0;
    return GenerateNextRoom(m_CurrentStageID);
}

// Looks for a world that has rooms, starting at m_EndlessWorld and wrapping to 1 after the last.
// The number of tries is bounded, so a game whose worlds are all empty ends in false and not in an
// endless loop. A missing config ends the search at once.
bool IngameManager::InitEndless() {
    m_CurrentStageID = 0;
    for (int tried = 0; tried < kEndlessWorlds; ++tried, ++m_EndlessWorld) {
        if (m_EndlessWorld < 1 || m_EndlessWorld > kEndlessWorlds) m_EndlessWorld = 1;
        // Each LoadConfig leaves another object in the scene, so the previous one goes first.
        if (m_CurEndlessConfig) m_CurEndlessConfig->GetObject().Destroy();
        m_CurEndlessConfig = LoadConfig<EndlessConfig>(fmt::format("Endless/World_{}", m_EndlessWorld));
        if (!m_CurEndlessConfig) return false;
        m_CurEndlessConfig->LoadWaveOfWorld(m_EndlessWorld);
        m_MatchData->SetWorld(m_EndlessWorld);
        if (m_CurEndlessConfig->TotalRoom() > 0) return OpenRoom(m_CurEndlessConfig->GetNextWavePrefab(0));
    }
    return false;
}

bool IngameManager::InitBossMode() {
    m_CurrentStageID = 0;
    m_CurBossConfig = LoadConfig<BossConfig>("BossMode/Config");
    if (!m_CurBossConfig) return false;
    m_CurBossConfig->LoadBoss();
    return GenerateBossRoom(m_CurrentBoss);
}

bool IngameManager::GenerateNextRoom(int nextRoomID) {
    return nextRoomID < GetTotalRoom() && OpenRoom(m_LevelConfig->GetNextRoomPrefab(nextRoomID));
}

// Past the world's last wave, InitEndless sets m_CurrentStageID back to 0, while
// m_CurrentEndlessStateCount keeps counting across worlds.
bool IngameManager::GenerateNextEndlessRoom(int wave) {
    const Template room = m_CurEndlessConfig->GetNextWavePrefab(wave);
    if (room && wave < kRoomsPerEndlessWorld) return OpenRoom(room);
    ++m_EndlessWorld;
    return InitEndless();
}

bool IngameManager::GenerateBossRoom(int wave) { return OpenRoom(m_CurBossConfig->GetBossByID(wave)); }

// The template is checked before anything changes, so a false result leaves the current room, the
// light and the enemy count as they were.
bool IngameManager::OpenRoom(Template room) {
    if (!room || !room->GetComponent<Room>()) return false;
    m_CurrentRoom = CreateAt(room, engine::kZero)->GetComponent<Room>();
    m_CurrentRoom->SetActive(true);
    LightRoom();
    m_CurrentRoom->Init();
    m_Enemies += m_CurrentRoom->GetEnemyAmount();
    // With map edges at -10 and 10, the camera stays between -6.25 and 6.25.
    m_CameraFollower->minX = m_MapMinX + kCameraSideGap;
    m_CameraFollower->maxX = m_MapMaxX - kCameraSideGap;
    m_CameraFollower->HoldAt(m_CurrentRoom->GetCameraStand());
    return true;
}

// The same two gates serve room after room, and a repeated call creates only what is missing.
void IngameManager::PrepareGates() {
    if (!m_StartGate) m_StartGate = CreateAt(m_StartGatePrefab, kOutOfSight);
    if (!m_EndGate) m_EndGate = CreateAt(m_EndGatePrefab, kOutOfSight);
}

void IngameManager::LightRoom() {
    m_DefaultLight->SetActive(!m_CurrentRoom->IsUsingMapLight());
    const Template light = m_CurrentRoom->GetBakedLightPrefab();
    // Rooms in a row that name the same light share one instance, which saves rebuilding it.
    if (m_BakedLight && light && m_BakedLight->Name() == light->Name()) return;
    if (m_BakedLight) m_BakedLight->DestroyNow();
    m_BakedLight = CreateAt(light, engine::kZero);
    // The test above compares names, so the instance has to carry its template's name.
    if (m_BakedLight) m_BakedLight->SetName(light->Name());
}

void IngameManager::MarkKill(int amount) {
    m_Kills += amount;
    if (m_CurrentRoom) m_CurrentRoom->MarkKill(amount);
    PlayerProfile& profile = ProfileManager::MyProfile();
    profile.NotifyMission(MissionTargetID::KILLED_ENEMY, std::to_string(amount));
    if (Mode() == GameMode::ENDLESS) profile.NotifyMission(MissionTargetID::ENDLESS_KILL_ENEMY, std::to_string(amount));
}

void IngameManager::ClearRoom() {
    // Stores the coming stage already; m_CurrentStageID itself moves on only in LeaveRoom.
    m_MatchData->SetStage(m_CurrentStageID + 1);
    AnalysticManager::Instance()->LogEndStage(m_CurrentLevel, GetCurrentRoomID(), 1,
                                              engine::TruncateToInt(m_StageTime));
    if (GetCurrentRoomID() == GetTotalRoom()) SetMatchDone(true);
    OpenWayOut();
}

void IngameManager::NextEndLessRoom() { OpenWayOut(); }

void IngameManager::OpenWayOut() {
    if (!m_CurrentRoom) return;
    // IsClearRoom also turns the hero's direction icon to the gate, through
    // Character::FindNextGoal.
    IsClearRoom = IsEndStage = true;
    m_CurrentRoom->OpenGate();
    ShowClearStage();
}

// A second touch on a gate during the room change does nothing, because LeaveRoom has already
// cleared m_CurrentRoom. In a campaign level of 10 rooms, rooms 1 to 9 lead on and room 10 wins.
void IngameManager::PassRoom() {
    if (!m_CurrentRoom || IsEndGame) return;
    CurrentCharacter()->PauseDetect(true, kCeasefireAtGate);
    if (Mode() == GameMode::ENDLESS) {
        StartNewEndlessRoom();
        // Comes after StartNewEndlessRoom, which raises the count that is recorded here.
        ProfileManager::MyProfile().SetEndlessHighScore(m_CurrentEndlessStateCount);
    } else if (Mode() == GameMode::CAMPAIGN && GetCurrentRoomID() != GetTotalRoom()) {
        StartNewRoom();
    } else {
        WinLevel();
    }
}

void IngameManager::StartNewRoom() {
    if (LeaveRoom()) StartRoutine(EnterNextRoom(GameMode::CAMPAIGN));
}

void IngameManager::StartNewEndlessRoom() {
    if (!LeaveRoom()) return;
    AdvanceEndlessStage();
    Log::Info("m_CurrentEndlessStateCount = {}", m_CurrentEndlessStateCount);
    m_MatchData->ConsumeDropGearCooldown();
    StartRoutine(EnterNextRoom(GameMode::ENDLESS));
}

void IngameManager::StartNewBossRoom() {
    if (!LeaveRoom()) return;
    AdvanceEndlessStage();
    StartRoutine(EnterNextRoom(GameMode::BOSS));
}

// Returns false when there is no room to leave, and the callers then start no second
// EnterNextRoom.
bool IngameManager::LeaveRoom() {
    if (!m_CurrentRoom) return false;
    IsClearRoom = IsEndStage = false;
    m_StageTime = 0;
    EventManager::TriggerEvent(Keys::TransitionStage);
    PrefabManager::Instance()->DespawnBlood();
    m_CurrentRoom->HideGate();
    m_CurrentRoom->GetObject().Destroy();
    m_CurrentRoom = nullptr;
    ++m_CurrentStageID;
    return true;
}

// Needs LeaveRoom to have run, since that has already moved m_CurrentStageID to the coming room.
void IngameManager::AdvanceEndlessStage() {
    m_MatchData->SetStage(m_CurrentStageID);
    m_MatchData->SetEndlessStage(++m_CurrentEndlessStateCount);
}

// The first room does not come through here: the Init functions open it without moving the hero or
// the gates.
Routine IngameManager::EnterNextRoom(GameMode mode) {
    co_await engine::Seconds(kRoomChangeTime);
    // Endless mode has done this in StartNewEndlessRoom; doing it here as well would count the
    // room twice.
    if (mode == GameMode::CAMPAIGN) m_MatchData->ConsumeDropGearCooldown();
    ClearIngameItem();
    if (!GenerateRoomOf(mode)) {
        Abandon();
        co_return;
    }
    m_Player->SetCharacterPos(m_CurrentRoom->GetSpawnPos());
    m_StartGate->SetPosition(m_CurrentRoom->GetSpawnPos());
    m_EndGate->SetPosition(m_CurrentRoom->GetEndPos());
    AnnounceRoom();
    if (mode != GameMode::BOSS) AnalysticManager::Instance()->LogStartStage(m_CurrentLevel, GetCurrentRoomID());
}

bool IngameManager::GenerateRoomOf(GameMode mode) {
    if (mode == GameMode::CAMPAIGN) return GenerateNextRoom(m_CurrentStageID);
    return mode == GameMode::ENDLESS ? GenerateNextEndlessRoom(m_CurrentStageID) : GenerateBossRoom(m_CurrentStageID);
}

void IngameManager::ClearIngameItem() {
    for (const auto& item : IngameEntityManager::Instance()->GetIngameItems()) {
        if (item) item->Deactive();
    }
}

// The level config decides, not the mode. InitBossMode loads none, so boss rooms show the endless
// count, which StartNewBossRoom advances too.
void IngameManager::AnnounceRoom() {
    const auto panel = GUIManager::Instance()->GetPanelIngame();
    if (m_LevelConfig) {
        ShowNewStage();
        panel->SetCurrentRoom(GetCurrentRoomID(), GetTotalRoom());
    } else {
        ShowNewStageEndless();
        panel->SetEndlessRoom(m_CurrentEndlessStateCount);
    }
}

void IngameManager::ShowStageBanner(int stage) {
    // Both banners use the same position, and a quick hero can reach the next room before the
    // clear banner's time is up.
    if (GO_ClearStage) GO_ClearStage->Destroy();
    GO_NewStage = ShowBanner(m_NextStage);
    GO_NewStage->GetComponent<NextStage>()->SetStage(stage);
}

void IngameManager::ShowClearStage() { GO_ClearStage = ShowBanner(m_ClearStage); }

Ref<Object> IngameManager::GetNearestUnSpawnedPoint(const Object& character) const {
    return m_CurrentRoom ? m_CurrentRoom->GetNearestUnSpawnedPoint(character) : nullptr;
}

Ref<Object> IngameManager::GetRoomGate() const { return m_CurrentRoom ? m_CurrentRoom->GetRoomGate() : nullptr; }

std::string IngameManager::GetCurrentRoomProgress() const {
    return fmt::format("{}/{}", GetCurrentRoomID(), GetTotalRoom());
}

int IngameManager::GetTotalRoom() const { return m_LevelConfig ? m_LevelConfig->TotalRoom() : 0; }

void IngameManager::SetMaxZ(float z) { m_CameraFollower->maxZ = z; }

void IngameManager::SetMinZ(float z) { m_CameraFollower->minZ = z; }

}  // namespace game
