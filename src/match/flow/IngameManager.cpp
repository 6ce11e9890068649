/*
 * Starts or resumes a match in one of three modes, then keeps its clocks and frame rate samples.
 * Each start function resets the state through Begin, copies its mode's fields from the match
 * record, rolls the loot plan and builds the first room; on success EnterHero places the hero and
 * fills the HUD, otherwise Abandon closes the match. The record is held by pointer and belongs to
 * the caller, so EachFrame does nothing until a start has set it.
 */
#include "match/flow/IngameManager.h"

#include <numeric>

#include "config/GameData.h"
#include "config/ItemPackage.h"
#include "config/PetRecords.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/PrefabManager.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "match/effects/BattleCamera.h"
#include "match/hero/Character.h"
#include "match/hero/Player.h"
#include "match/rooms/Room.h"
#include "profile/CharacterProfileData.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "ui/menus/hud/PanelIngame.h"
#include "ui/menus/hud/UI_Player.h"

namespace game {
namespace {

constexpr int kLevelsPerEnemyLevel = 3;
constexpr float kFirstPowerBoosterTime = 10;
constexpr Vec3 kHeroLift{0, 0.05f, 0};
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr size_t kFramesPerWindow = 300;

float Mean(const std::vector<float>& values) {
    // An empty list gives 0 rather than a division by zero.
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

void LogMode(const MatchData& match) {
    Log::Info("Mode = {}, dif = {}", engine::EnumName(match.gm), engine::EnumName(match.edf));
}

}  // namespace

void IngameManager::Describe(Fields<IngameManager>& fields) {
    fields("m_CameraFollower", &IngameManager::m_CameraFollower);
    fields("m_Player", &IngameManager::m_Player);
    fields("m_StartGatePrefab", &IngameManager::m_StartGatePrefab);
    fields("m_EndGatePrefab", &IngameManager::m_EndGatePrefab);
    fields("m_TargetCircle", &IngameManager::m_TargetCircle);
    fields("m_NextStage", &IngameManager::m_NextStage);
    fields("m_ClearStage", &IngameManager::m_ClearStage);
    fields("m_DefaultLight", &IngameManager::m_DefaultLight);
    fields("m_MaxReviveTime", &IngameManager::m_MaxReviveTime);
}

void IngameManager::StartGame(MatchData& matchData) {
    Begin(matchData);
    matchData.SetMaxReviveTime(m_MaxReviveTime);
    PlayerProfile& profile = ProfileManager::MyProfile();
    profile.IncreaseTryTime(matchData.lv);
    Log::Info("Pass Level {}", matchData.lv);
    // Tries are counted here only while the level lies above the profile's own; LogEndLevel
    // reports this number when the match ends.
    if (profile.lv < matchData.lv) profile.IncreaseTryTimeOnFirstWin(matchData.lv);

    // A record with world 0 is played in world 1, and one beyond the enabled worlds in the last of
    // them.
    m_CurrentWorld = std::clamp(matchData.w, 1, GameData::WORLD_ENABLED);
    m_CurrentLevel = matchData.lv;
    m_CurrentStageID = matchData.st;
    // Must follow the assignment of m_CurrentLevel, because the number of equipment drops is
    // rolled from that level.
    ClearInstageEarningItem();
    if (!InitLevel(m_CurrentLevel, m_CurrentWorld)) return Abandon();
    EnterHero();
}

void IngameManager::StartEndlessGame(MatchData& matchData) {
    LogMode(matchData);
    Begin(matchData);
    matchData.SetMaxReviveTime(m_MaxReviveTime);
    m_EndlessWorld = matchData.w;
    m_CurrentLevel = matchData.lv;
    m_CurrentEndlessStateCount = matchData.ste;
    ClearInstageEarningItem();
    if (!InitEndless()) return Abandon();
    EnterHero();
}

void IngameManager::StartBossMode(MatchData& matchData) {
    LogMode(matchData);
    Begin(matchData);
    m_CurrentBoss = matchData.cb;
    ClearInstageEarningItem();
    if (!InitBossMode()) return Abandon();
    EnterHero();
}

// Has to run before the rest of a start, since Abandon and EnterHero both work on the record it
// stores. The play time continues from the record, while kills and enemies count from zero again.
// m_Outcome is not reset, so a manager that has concluded one match cannot conclude another.
void IngameManager::Begin(MatchData& matchData) {
    m_MatchData = &matchData;
    m_FPSCountings.clear();
    m_FPSAverage10s.clear();
    IsEndGame = IsEndStage = IsClearRoom = false;
    m_PlayTime = static_cast<float>(matchData.plt);
    m_Kills = m_Enemies = 0;
    m_CurrentPowerDropRate = m_CurrentHpDropRate = kStartBoosterRate;
    m_NextPowerBoosterTime = kFirstPowerBoosterTime;
    PrepareGates();
}

// Needs m_CurrentRoom, whose spawn point places the hero, so it runs only after the room has been
// built. The hero exists from InitCharacter on; the camera, the gears and the HUD are set up after
// that.
void IngameManager::EnterHero() {
    PrefabManager::Instance()->InitIngamePrefab();
    PlayerProfile& profile = ProfileManager::MyProfile();
    // Building the hero overwrites the record with a fresh hero's state.
    const MatchData resumed = *m_MatchData;
    m_Player->InitCharacter(profile.GetSelectedCharacterID(), m_CurrentRoom->GetSpawnPos() + kHeroLift);
    m_Player->SetCharacterIngameLevel(resumed.inl);
    m_Player->SetCharacterHPPer(resumed.hp);
    m_Player->SetCharacterShieldPer(resumed.shd);
    m_CharLevel = profile.GetCharacterProfile(profile.sldc)->GetLevel();
    m_StageTime = 0;
    if (const auto courier = profile.GetEquipedCourierData()) m_Player->InitCourier(*courier);
    m_CameraFollower->target = CurrentCharacter()->GetObject();

    const auto panel = GUIManager::Instance()->GetPanelIngame();
    panel->UpdateIngameLevel();
    panel->m_UIPlayer->Setup();
    // A resumed match shows what it has collected so far, as its record holds it.
    const auto total = [&](ItemType kind) {
        const auto collected = resumed.GetItemPackage(kind);
        return collected ? BigNumber(collected->GetAmount()) : BigNumber();
    };
    panel->ShowCollected(total(ItemType::GOLD), total(ItemType::FOOD));
    AnnounceRoom();
    LoadGearData();
    // The record is marked as under way only now, after the hero and HUD have been set up from it.
    m_MatchData->SetIsNewMatch(false);
    AnalysticManager::Instance()->LogStartStage(m_CurrentLevel, 1);
}

// Closes the match as lost without the popup or the loss events of LoseLevel. Conclude comes first
// and takes the single outcome, so a later win or loss has no effect while the routine waits to
// leave the scene.
void IngameManager::Abandon() {
    Log::Error("The match cannot go on: its level or room is missing");
    Conclude(Outcome::Lost);
    SetMatchDone(true);
    ProfileManager::MyProfile().SaveDataToLocal(false);
    StartRoutine(ReturnToMenu());
}

Routine IngameManager::ReturnToMenu() {
    // The change of scene that started the match has yet to close its loading screen.
    co_await engine::NextFrame();
    GameManager::Instance()->ChangeToMainMenu();
}

void IngameManager::LoadGearData() {
    std::vector<GearData> gears;
    for (const int id : GetMatchData().gs) CurrentCharacter()->OnAddGear(gears.emplace_back(*MakeMatchGear(id)));
    GUIManager::Instance()->GetPanelIngame()->LoadGearDatas(gears);
}

void IngameManager::EachFrame() {
    if (!m_MatchData) return;
    // Keys are read ahead of the pause check, so they also work in a paused match.
    ReadDeveloperKeys();
    if (IsPause) return;
    // The play time stops with the match or while the hero is dying, and goes on after a revive.
    // The stage time also stops at the end of a room. The pause between power boosters runs down
    // regardless of both and may fall below zero, which RollPowerBooster treats as elapsed.
    if (!IsEndGame) m_MatchData->SetPlayTime(m_PlayTime += Time::Delta());
    if (!IsEndGame && !IsEndStage) m_MatchData->SetStageTime(m_StageTime += Time::Delta());
    m_NextPowerBoosterTime -= Time::Delta();
    SampleFrameRate();
}

void IngameManager::ReadDeveloperKeys() {
    const auto& input = engine::Use<engine::Input>();
    if (input.WasPressed(engine::Key::V)) NextEndLessRoom();
    if (input.WasPressed(engine::Key::W)) WinLevel();
    if (input.WasPressed(engine::Key::L)) LoseLevel();
}

void IngameManager::SampleFrameRate() {
    // Moves a tenth of the way towards the newest frame time: from 0.020 s, a frame of 0.030 s
    // gives 0.021 s. Unscaled time keeps slow motion out of the measurement.
    m_DeltaTime += (Time::UnscaledDelta() - m_DeltaTime) * kFrameTimeSmoothing;
    m_FPSCountings.push_back(1 / m_DeltaTime);
    // Each full window of 300 samples is boiled down to one average and then emptied, so the
    // sample list stays short in a long match.
    if (m_FPSCountings.size() < kFramesPerWindow) return;
    m_FPSAverage10s.push_back(GetAverageFPS());
    m_FPSCountings.clear();
}

float IngameManager::GetAverageFPS() const { return Mean(m_FPSCountings); }

// Averages the finished windows and leaves out the one being filled; before the first is finished
// it answers 0.
float IngameManager::GetAverageFPS10() const { return Mean(m_FPSAverage10s); }

GameMode IngameManager::Mode() { return GameManager::Instance()->GetGameMode(); }

Ref<Character> IngameManager::CurrentCharacter() const { return m_Player ? m_Player->GetCharacter() : nullptr; }

// Without a hero the answer is false, so "not dead" does not prove that there is one.
bool IngameManager::IsPlayerDead() const { return CurrentCharacter() && CurrentCharacter()->IsDead(); }

void IngameManager::ShowHeroHP() { m_Player->ShowHP(); }

MatchData& IngameManager::GetMatchData() const {
    if (!m_MatchData) throw std::logic_error("the match has not started");
    return *m_MatchData;
}

void IngameManager::SetCharacterIngameLevel(int level) { GetMatchData().SetIngameLevel(level); }

void IngameManager::SaveCharacterHPPercent(int per) {
    // Percentages may arrive cut to whole numbers, as from Revive: a living hero at 0.4 percent
    // comes in as 0 and is recorded as 1. Only a dead hero can be recorded with 0.
    GetMatchData().SetCharacterHpPer(IsPlayerDead() ? per : std::max(per, 1));
}

void IngameManager::SaveCharacterShieldPercent(int per) { GetMatchData().SetCharacterShieldPointPer(per); }

int IngameManager::GetCurrentEnemyLevel(int world) const {
    // In world 1 the level is returned as it is; each further world takes off one world's worth of
    // levels. The floor of 1 covers a level that lies before the given world.
    return std::max(1, m_CurrentLevel - GameData::kLevelsPerWorld * (world - 1));
}

int IngameManager::GetCurrentEnemyLevel(int world, int currentLevel) {
    // Enemies gain a level with every third level of the world: in world 1, levels 1 and 2 give 1,
    // levels 3 to 5 give 2, and level 7 gives 7 / 3 + 1 = 3.
    return std::max(0, currentLevel - GameData::kLevelsPerWorld * (world - 1)) / kLevelsPerEnemyLevel + 1;
}

}  // namespace game
