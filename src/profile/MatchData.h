#pragma once

#include <memory>
#include <vector>

#include "core/GameEnums.h"

namespace game {

class ItemPackage;
class SavedFields;

/// The match in progress. It is saved with the profile, under its own key, so that an interrupted match can resume.
class MatchData {
public:
    using Packages = std::vector<std::shared_ptr<ItemPackage>>;

    GameMode gm{};            ///< CAMPAIGN.
    int w = 0;                ///< World.
    int lv = 0;               ///< Level, counted across worlds.
    int st = 0;               ///< Room, from 0.
    int ste = 0;              ///< Endless stage, from 1.
    LevelDifficulty df{};     ///< NORMAL.
    EndlessDifficulty edf{};  ///< NORMAL.
    int e = 0;                ///< EXP earned.
    int isN = 0;              ///< 1 until the match has been started.
    int rv = 0;               ///< Revives used.
    int plt = 0;              ///< Seconds played in the match.
    int stt = 0;              ///< Seconds played in this room.
    int inl = 0;              ///< The hero's level inside the match.
    int isd = 0;              ///< 1 once won, lost or left.
    int hp = 100;             ///< Percent.
    int shd = 100;            ///< Shield, percent.
    int dg = 0;               ///< Room changes until a gear may drop.
    int cb = 0;               ///< Boss id.
    Packages its;             ///< Items earned, one bundle per kind.
    Packages eqs;             ///< Equipment earned, one bundle per item.
    std::vector<int> gs;      ///< Ids of the gears collected.

    void DescribeSaved(SavedFields& fields);

    // Starting and ending. What one of these does not name keeps its value from the match before.
    void InitNewMatch(int world, int level, int stage, LevelDifficulty difficulty, GameMode mode);
    void InitNewEndlessMatch(EndlessDifficulty difficulty, GameMode mode);
    void InitNewBossMatch(int boss, GameMode mode);
    /// For another try at the same place.
    void ResetMatch();
    void Clear();
    void Load() {}
    void SetIsNewMatch(bool isNew) { isN = isNew; }
    bool IsNewMatch() const { return isN == 1; }
    void SetDone(bool isDone) { isd = isDone; }
    bool IsDone() const { return isd == 1; }

    // Place and time.
    void SetWorld(int world) { w = world; }
    int GetWorld() const { return w; }
    void SetStage(int stage) { st = stage; }
    int GetStage() const { return st; }
    void SetEndlessStage(int stage) { ste = stage; }
    int GetEndlessStage() const { return ste; }
    void SetDifficultyType(LevelDifficulty difficulty) { df = difficulty; }
    /// What the rooms and enemies play on. Only the campaign has difficulties; a record of another mode saved by
    /// an older build may still hold the campaign's last one.
    LevelDifficulty GetLevelDifficulty() const;
    void SetPlayTime(float time);
    void SetStageTime(float time);

    // The hero.
    void SetIngameLevel(int level) { inl = level; }
    int GetIngameLevel() const { return inl; }
    void AddBooster(int amount);
    void AddEXP(int amount);
    void SetCharacterHpPer(int percent) { hp = percent; }
    int GetCharacterHPPer() const { return hp; }
    void SetCharacterShieldPointPer(int percent) { shd = percent; }
    int GetCharacterShieldPointPer() const { return shd; }
    void SetReviveTime(int count) { rv = count; }
    void SetMaxReviveTime(int count) { m_MaxReviveTime = count; }
    void ConsumeReviveTime(int amount);
    bool IsGoodToRevive() const { return rv < m_MaxReviveTime; }

    // Gears.
    void AddGear(int gearDataID) { gs.push_back(gearDataID); }
    void SetDropGearDelay(int rooms) { dg = rooms; }
    void ConsumeDropGearCooldown();
    bool IsActiveDropGear() const;

    // Loot.
    /// Both answer the bundle that holds the kind's total.
    std::shared_ptr<ItemPackage> AddItem(ItemType itemType, int amount);
    std::shared_ptr<ItemPackage> AddItem(std::shared_ptr<ItemPackage> item);
    std::shared_ptr<ItemPackage> GetItemPackage(ItemType itemType) const;
    Packages GetItemPackages() const { return its; }
    void AddEquipItem(std::shared_ptr<ItemPackage> equipItem) { eqs.push_back(std::move(equipItem)); }
    Packages GetEarningEquipItems() const { return eqs; }
    int GetTotalEquipItems() const { return static_cast<int>(eqs.size()); }

private:
    void Begin(GameMode mode);
    void ResetProgress();

    int m_MaxReviveTime = 0;
};

}  // namespace game
