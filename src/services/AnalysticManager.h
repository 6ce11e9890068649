#pragma once

#include <string_view>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "services/WatchVideoRewardType.h"

namespace game {

enum class AdsPackageType;

/// Reports what the player does, with one operation per analytics event. Nobody waits for or learns the outcome.
/// A `stage` is a room's number, a `time` is whole seconds, and a `result` is 1 for won and 0 for lost.
class AnalysticManager : public Component {
public:
    /// Makes one when there is none.
    static Ref<AnalysticManager> Instance();

    // Matches

    void LogSelectCharacter(CharacterType characterType, int level);
    void LogStartStage(int level, int stage);
    void LogEndStage(int level, int stage, int result, int time);
    void LogFirstDie(int level, int stage);
    void LogLevelUp(int level);
    void LogWinLevelForFunnel(int level);
    void LogWinLevel(int level, int tryTime);
    void LogLoseLevel(int level, int stage);
    void LogAverageFPS(float fps, int level);
    void EndLevel(int level, int result, int totalLoseOnFirstWin, int time);
    void LogPlayEndless();
    void LogEndlessStage(int stage, int time, CharacterType characterType, int characterLevel, int weaponID,
                         int weaponLevel);

    // Heroes, equipment and pets

    void LogUnlockCharacter(CharacterType characterType);
    void LogLearnSkillPoint(int level, int skillID);
    void LogEnhanceItem(int itemID, EquipmentType et, Rarity rarity, int rank);
    void LogCraftingItem(int itemID, EquipmentType et, Rarity rarity);
    void LogOpenBox(BoxType boxType);
    void LogOpenX10Box(BoxType boxType);
    void LogUnlockPet(int id);
    void LogUpgradePet(int pet);
    void LogEquipUnEquipPet(int id, bool equip);

    // Energy, ads and the shop

    void LogOutOfEnergy(int level);
    /// 1 after a video, 2 for gems.
    void LogBuyEnergy(int type);
    void LogAskWatchVideo(WatchVideoRewardType type);
    void LogWatchVideo(WatchVideoRewardType type);
    void LogShowInterstital();
    void LogWatchAdsPackage(AdsPackageType adsPackageType);
    void LogTradingGoldPackage(std::string_view packageID);
    void LogSubscribe(std::string_view productID);

private:
    void WhenCreated() override;

    static inline Ref<AnalysticManager> m_Instance;
};

}  // namespace game
