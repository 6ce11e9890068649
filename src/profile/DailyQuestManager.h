#pragma once

#include <memory>
#include <vector>

#include "core/ChanceTable.h"
#include "core/Subject.h"
#include "engine/base/Ref.h"

namespace game {

class DailyQuest;
class ItemPackage;

/// Draws the day's eight quests, passes mission reports to them and pays their claims. It shares the quests with the
/// profile's saved list, and hears its events only for as long as it lives.
class DailyQuestManager : public Subject, public engine::Tracked {
public:
    using QuestList = std::vector<std::shared_ptr<DailyQuest>>;
    using QuestPool = ChanceTable<std::shared_ptr<DailyQuest>>;

    DailyQuestManager();

    /// Takes up the saved list, and brings it to its full length.
    void Load() { LoadDailyQuest(); }
    void CreateNewQuestList();
    void UpdateQuest() { UpdateDailyQuestReward(); }
    /// Doubles the rewards of a high VIP rank.
    void UpdateDailyQuestReward();
    void ClaimDailyQuest(int subID);
    void SaveDailyQuestToUser();

    const QuestList& GetDailyQuests() const { return m_CurrentDailyQuests; }
    /// Those that are completed and claimed.
    int GetTotalCompletedQuest() const;
    bool HasAnyQuestToClaim() const;
    /// The rewards for claiming two, four, six and eight quests in a day.
    static const std::vector<std::shared_ptr<ItemPackage>>& GetBonusRewards();

    /// What the player's progress has opened up so far.
    static QuestPool GetNormalQuests();
    static QuestPool GetHardQuests();
    static QuestPool GetCrazyQuests();
    static bool IsContainQuest(int id, const QuestList& questList);

    void CreateRewards();
    std::shared_ptr<ItemPackage> GetRewardsByDifficulty(int difficultRate);

private:
    using RewardTable = ChanceTable<std::shared_ptr<ItemPackage>>;

    static constexpr size_t m_CommonQuestCount = 8;
    static constexpr size_t m_EpicQuestCount = 8;

    void ListenWhileLive(const char* event, void (DailyQuestManager::*action)());
    void LoadDailyQuest();
    static QuestList DrawQuests();
    static void DrawNewKinds(const QuestPool& pool, size_t length, QuestList& quests);
    void Clear();
    void Append(std::shared_ptr<DailyQuest> quest, std::shared_ptr<ItemPackage> reward);
    void AppendVideoQuest(int gems);

    void CreateNormalReward();
    void CreateHardReward();
    void CreateCrazyReward();
    void CreateBonusReward();

    RewardTable m_NormalRewards;
    RewardTable m_HardRewards;
    RewardTable m_CrazyRewards;
    RewardTable m_BonusRewards;
    QuestList m_CurrentDailyQuests;
};

}  // namespace game
