#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/Engine.h"
#include "core/GameEnums.h"
#include "core/IngameTypes.h"

namespace game {

class BossConfig;
class CameraFollower;
class Character;
class Courier;
class Creature;
class Drone;
class EndlessConfig;
class Enemy;
class GearData;
class IngameItem;
class ItemPackage;
class LevelConfig;
class MatchData;
class Player;
class Room;
struct CourierDataConfig;

/// Runs the match of a battle scene: it builds room after room, places the hero, drops the loot, and ends the match as
/// won or lost. Each scene brings a fresh one, which is started once.
class IngameManager : public Component {
public:
    using Rewards = std::vector<std::shared_ptr<ItemPackage>>;

    static void Describe(Fields<IngameManager>& fields);
    static Ref<IngameManager> Instance() { return m_Instance; }

    // Starting or resuming (IngameManager.cpp). The record must outlive the scene. A match whose content is missing is
    // closed, and leads back to the main menu.

    void StartGame(MatchData& matchData);
    void StartEndlessGame(MatchData& matchData);
    void StartBossMode(MatchData& matchData);
    /// Gives the hero the record's gears, and shows them.
    void LoadGearData();

    /// Empty before the start. A revive makes a new one.
    Ref<Character> CurrentCharacter() const;
    Ref<Player> GetPlayer() const { return m_Player; }
    bool IsPlayerDead() const;
    void ShowHeroHP();
    /// Throws before the start.
    MatchData& GetMatchData() const;
    void SetCharacterIngameLevel(int level);
    /// A living hero records at least 1.
    void SaveCharacterHPPercent(int per);
    void SaveCharacterShieldPercent(int per);

    int GetCurrentLevel() const { return m_CurrentLevel; }
    int GetCurrentEndlessStage() const { return m_CurrentEndlessStateCount; }
    /// The level's place within that world, from 1.
    int GetCurrentEnemyLevel(int world) const;
    static int GetCurrentEnemyLevel(int world, int currentLevel);
    void ClearStageTime() { m_StageTime = 0; }

    // Rooms (IngameManagerRooms.cpp). Between two rooms there is none for half a second.

    Ref<Room> CurrentRoom() const { return m_CurrentRoom; }
    void MarkKill(int amount);
    /// The room is cleared: in the campaign, and in the other modes.
    void ClearRoom();
    void NextEndLessRoom();
    /// The hero has walked into the gate.
    void PassRoom();
    void StartNewRoom();
    void StartNewEndlessRoom();
    void StartNewBossRoom();
    static void ClearIngameItem();
    /// Both are empty when there is nothing to point at.
    Ref<Object> GetNearestUnSpawnedPoint(const Object& character) const;
    Ref<Object> GetRoomGate() const;
    /// As in "3/5".
    std::string GetCurrentRoomProgress() const;
    int GetCurrentRoomID() const { return m_CurrentStageID + 1; }
    /// Of the campaign level; 0 in the other modes.
    int GetTotalRoom() const;
    void SetMaxZ(float z);
    void SetMinZ(float z);

    // The end (IngameManagerEnd.cpp). A match is won or lost once.

    void WinLevel();
    /// The hero has died: offers a revive, or loses.
    void PendingLose();
    void LoseLevel();
    void Revive();
    void Pause() { IsPause = true; }
    void Resume() { IsPause = false; }
    void SetMatchDone(bool isDone);
    bool IsWon() const { return m_Outcome == Outcome::Won; }
    /// The share of the enemies of the rooms entered that were killed, in whole percent.
    int GetKillPercent() const;

    // Loot and earnings (IngameManagerLoot.cpp). Whoever picks loot up pays the profile; the record only notes it.

    void ExecuteEnemyDeadDrop(Enemy& enemy);
    void DropGold(int piece, BigNumber amount, Vec3 pos, std::string_view ownerName);
    void DropFood(int piece, int amount, Vec3 pos, std::string_view ownerName);
    void DropGadium(int piece, int amount, Vec3 pos, std::string_view ownerName);
    void DropIngameItem(IngameItemType ingameItem, Vec3 pos, std::string_view ownerName);
    std::shared_ptr<GearData> GetRandomGearData() const;
    /// A gear as a match hands it out.
    static std::shared_ptr<GearData> MakeMatchGear(int gearDataID);
    void DelayDropGearStage();
    bool IsReadyToDropGear() const;
    void AddInstageEXP(int amount);
    void AddGearData(int gearDataID);
    void AddInstageEarningItem(const ItemPackage& ip);
    /// Answers the match's total of that kind.
    BigNumber AddInstageEarningItem(ItemType itemType, BigNumber amount);
    Rewards GetInstageRewards() const;
    int GetInstageEXP() const;

    // Effects and pets (IngameManagerServices.cpp). An unknown name or id gives an empty handle.

    Ref<Object> PutEffect(std::string_view name, Vec3 position);
    void PutHitStatusEffect(BigNumber damage, DamageType damageType, Vec3 position);
    void PutPowerUpEffect(Ref<Creature> owner, Vec3 position);
    /// Moves the marker of the hero's target.
    void SetTargetPosition(Vec3 position);
    Ref<Courier> SpawnCourier(CourierDataConfig& cd);
    Ref<Drone> GetDrone(int droneID);
    Ref<Drone> GetDroneByName(int droneID, std::string_view droneName);
    void ShowDronePickupPopup();
    static std::vector<int> GetRandomDroneIDs();

    bool IsClearRoom = false;  ///< The gate is open.
    bool IsPause = false;
    bool IsEndGame = false;    ///< The match is over, or the hero is dying.
    bool IsFirstPass = false;  ///< The win was the first of its level and difficulty.
    bool IsEndStage = false;   ///< The room's clock stands still.
    int m_CharLevel = 0;       ///< The hero's level in the profile when the match began.
    int m_CurrentWorld = 1;
    int m_CurrentLevel = 1;  ///< Counted across worlds.
    int m_CurrentBoss = 0;
    Ref<CameraFollower> m_CameraFollower;

    // The borders of the current room: x, then z.
    float m_MapMinX = 0;
    float m_MapMaxX = 0;
    float m_MapBottomY = 0;
    float m_MapTopY = 0;

private:
    enum class Outcome { Open, Won, Lost };

    /// What is left to drop once an enemy's rare loot has been rolled for.
    struct Loot {
        int pieces = 1;
        int gadium = 0;
        bool mayHaveBooster = true;
    };

    static constexpr int kEndlessWorlds = 4;
    // Percent.
    static constexpr float kStartBoosterRate = 15;
    static constexpr float kStartGearRate = 50;

    void WhenCreated() override { m_Instance = this; }
    void EachFrame() override;
    void ReadDeveloperKeys();
    void SampleFrameRate();
    float GetAverageFPS() const;
    float GetAverageFPS10() const;
    static GameMode Mode();

    void Begin(MatchData& matchData);
    void EnterHero();
    void Abandon();
    Routine ReturnToMenu();

    // These answer false when content is missing.
    bool InitLevel(int level, int world);
    bool InitEndless();
    bool InitBossMode();
    bool GenerateNextRoom(int nextRoomID);
    bool GenerateNextEndlessRoom(int wave);
    bool GenerateBossRoom(int wave);
    bool GenerateRoomOf(GameMode mode);
    bool OpenRoom(Template room);

    void PrepareGates();
    void LightRoom();
    void OpenWayOut();
    bool LeaveRoom();
    void AdvanceEndlessStage();
    Routine EnterNextRoom(GameMode mode);
    void AnnounceRoom();
    void ShowNewStage() { ShowStageBanner(GetCurrentRoomID()); }
    void ShowNewStageEndless() { ShowStageBanner(m_CurrentEndlessStateCount); }
    void ShowStageBanner(int stage);
    void ShowClearStage();

    bool Conclude(Outcome outcome);
    Rewards CreditLevel();
    Rewards GrantLevelRewards() const;
    void LogLoss() const;
    void LogEndLevel(int result) const;

    void ClearInstageEarningItem();
    Loot RollLoot(const Enemy& enemy);
    Loot RollMediumLoot(Vec3 pos, std::string_view ownerName);
    void RollGear(Vec3 pos, std::string_view ownerName);
    bool RollPowerBooster(Vec3 pos, std::string_view ownerName);
    void RollHealthBooster(Vec3 pos, std::string_view ownerName);
    void DropRecipe(Vec3 pos, std::string_view ownerName);
    void DropEquipment(Vec3 pos, std::string_view ownerName);
    void DropGear(Vec3 pos, std::string_view ownerName);

    static inline Ref<IngameManager> m_Instance;

    Ref<Player> m_Player;
    Template m_StartGatePrefab;
    Template m_EndGatePrefab;
    Ref<Object> m_TargetCircle;
    Template m_NextStage;
    Template m_ClearStage;
    Ref<Object> m_DefaultLight;
    int m_MaxReviveTime = 1;

    MatchData* m_MatchData = nullptr;
    Outcome m_Outcome = Outcome::Open;
    Ref<LevelConfig> m_LevelConfig;
    Ref<EndlessConfig> m_CurEndlessConfig;
    Ref<BossConfig> m_CurBossConfig;
    Ref<Room> m_CurrentRoom;
    int m_CurrentStageID = 0;            ///< The room's index in its level or endless world.
    int m_CurrentEndlessStateCount = 1;  ///< Rooms played across endless worlds, this one included.
    int m_EndlessWorld = 1;
    Ref<Object> m_StartGate;
    Ref<Object> m_EndGate;
    Ref<Object> m_BakedLight;
    Ref<Object> GO_ClearStage;
    Ref<Object> GO_NewStage;

    // Seconds.
    float m_PlayTime = 0;
    float m_StageTime = 0;
    float m_NextPowerBoosterTime = 30;
    float m_DeltaTime = 0;  ///< Of a frame, smoothed.
    std::vector<float> m_FPSCountings;
    std::vector<float> m_FPSAverage10s;

    float m_CurrentPowerDropRate = kStartBoosterRate;
    float m_CurrentHpDropRate = kStartBoosterRate;
    float m_CurrentGearDropRate = kStartGearRate;
    // Of the rooms entered since the match was started or resumed.
    int m_Kills = 0;
    int m_Enemies = 0;
    int m_TotalRecipe = 0;  ///< Planned for this match.
    int m_TotalDroppedRecipe = 0;
    int m_TotalEquip = 0;
    int m_TotalDroppedEquip = 0;
};

}  // namespace game
