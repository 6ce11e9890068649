#pragma once

#include "core/BigNumber.h"
#include "core/Engine.h"
#include "core/GameTypes.h"
#include "core/IngameTypes.h"

namespace game {

class Character;
class Courier;
class Creature;
class Drone;
class Enemy;
class GearData;
class ItemPackage;
struct CourierDataConfig;
class MatchData;
class Player;

/// Runs the match of a battle scene.
class IngameManager : public Component {
public:
    static Ref<IngameManager> Instance() { return m_Instance; }

    // TODO(#10): the match itself.
    void StartGame(MatchData&) {}
    void StartEndlessGame(MatchData&) {}
    void StartBossMode(MatchData&) {}
    Ref<Character> CurrentCharacter() const { return nullptr; }
    bool IsPlayerDead() const { return false; }
    MatchData& GetMatchData() const { throw std::logic_error("no match"); }
    int GetCurrentEnemyLevel(int) const { return 1; }
    int GetCurrentEndlessStage() const { return 1; }
    Ref<Object> PutEffect(std::string_view, Vec3) { return nullptr; }
    void PutHitStatusEffect(BigNumber, DamageType, Vec3) {}
    void AddInstageEXP(int) {}
    void ExecuteEnemyDeadDrop(Enemy&) {}
    void MarkKill(int) {}
    void PassRoom() {}
    void PendingLose() {}
    void ShowHeroHP() {}
    void SetTargetPosition(Vec3) {}
    void SetCharacterIngameLevel(int) {}
    void SaveCharacterHPPercent(int) {}
    void SaveCharacterShieldPercent(int) {}
    int GetCurrentLevel() const { return 5; }
    Ref<Object> GetRoomGate() const { return nullptr; }
    Ref<Object> GetNearestUnSpawnedPoint(const Object&) const { return nullptr; }
    Ref<Courier> SpawnCourier(CourierDataConfig&) { return nullptr; }
    Ref<Drone> GetDrone(int) { return nullptr; }
    Ref<Drone> GetDroneByName(int, std::string_view) { return nullptr; }
    void PutPowerUpEffect(Ref<Creature>, Vec3) {}
    void AddGearData(int) {}
    void AddInstageEarningItem(const ItemPackage&) {}
    BigNumber AddInstageEarningItem(ItemType, BigNumber amount) { return amount; }
    static std::shared_ptr<GearData> MakeMatchGear(int) { return nullptr; }
    Ref<Player> GetPlayer() const { return nullptr; }
    int GetInstageEXP() const { return 0; }
    std::string GetCurrentRoomProgress() const { return "2/5"; }
    int GetCurrentRoomID() const { return 2; }
    int GetTotalRoom() const { return 5; }
    void WinLevel() {}
    void LoseLevel() {}
    void Revive() {}
    void Pause() { IsPause = true; }
    void Resume() { IsPause = false; }
    void SetMatchDone(bool) {}
    bool IsClearRoom = false;
    bool IsPause = false;
    bool IsEndGame = false;
    bool IsFirstPass = false;
    int m_CharLevel = 0;

    // The borders of the current room: x, then z.
    float m_MapMinX = 0;
    float m_MapMaxX = 0;
    float m_MapBottomY = 0;
    float m_MapTopY = 0;

private:
    void WhenCreated() override { m_Instance = this; }

    static inline Ref<IngameManager> m_Instance;
};

}  // namespace game
