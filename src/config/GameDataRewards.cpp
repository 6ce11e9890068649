/*
 * Sets up the rewards for time online, passed levels, daily gifts, quest streaks and endless
 * stages, along with the loot box rows and the tutorial steps. Some come from sheets and others
 * from constants in the code. The getters at the end only read what the loaders have stored, so
 * the loaders must run first. Several loaders append to their list and are meant to fill it once,
 * while the daily gifts can be loaded again for another month.
 */
#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/TutorialType.h"

namespace game {
namespace {

struct OnlineGift {
    int seconds;
    int gold;
};

// Seconds and gold: the first gift takes 600 seconds and gives 10 gold, the last takes 3600 and
// gives 50.
constexpr OnlineGift kOnlineGifts[] = {{600, 10}, {1200, 20}, {1800, 30}, {2700, 40}, {3600, 50}};

struct StageReward {
    int gold;
    int gadium;

    // Each call makes new packages, gold first and gadium second.
    ItemPackages Bundles() const {
        return {ItemPackage::Make(ItemType::GOLD, gold), ItemPackage::Make(ItemType::GADIUM, gadium)};
    }
};

struct StagePack {
    int number;
    StageReward normal;
    StageReward heroic;
};

// In each pack the heroic gold is ten times the normal gold, but the gadium follows no fixed
// ratio: pack 1 gives 200 or 300, pack 10 gives 5000 or 8000.
constexpr StagePack kStagePacks[] = {
    {1, {10000, 200}, {100000, 300}},    {2, {15000, 350}, {150000, 500}},   {3, {20000, 500}, {200000, 750}},
    {4, {25000, 700}, {250000, 1000}},   {5, {30000, 1000}, {300000, 1500}}, {6, {35000, 1250}, {350000, 2000}},
    {7, {40000, 1500}, {400000, 2800}},  {8, {45000, 2000}, {450000, 3500}}, {9, {50000, 3000}, {500000, 5000}},
    {10, {55000, 5000}, {550000, 8000}},
};

}  // namespace

void GameData::LoadOnlinePackage() {
    // Raised before use, so the IDs run from 1 to 5 in the order of kOnlineGifts.
    int id = 0;
    for (const auto& [seconds, gold] : kOnlineGifts) {
        m_OnlineRewardPackages.push_back({++id, static_cast<double>(seconds), ItemPackage::Make(ItemType::GOLD, gold)});
    }
}

void GameData::LoadPassLevelRewards() {
    ForEachRow("PassLevel", [this](const TableRow& row) {
        const PassLevelReward reward{.level = row.Whole("ID"),
                                     .rewards = {ItemPackage::Make(ItemType::GOLD, row.Whole("Amount", -1))}};
        m_PassedLevelRewards.Add(reward.level, reward);
    });
}

// Adds to the box without clearing it, so a second load would list every row twice. RollLootBox
// later uses chance as the weight of a row.
void GameData::LoadLootBoxData(std::string_view sheet, std::vector<LootBoxData>& box) {
    ForEachRow(sheet, [&](const TableRow& row) {
        box.push_back({
            .id = row.Whole("ID"),
            .type = row.Numbered<ItemType>("ItemID", -1),
            .amount = row.Whole("Amount", -1),
            .chance = row.Whole("Chance", -1),
            .rarity = row.Numbered<Rarity>("Rarity", 1),
        });
    });
}

void GameData::LoadAchievementData() {
    ForEachRow("Achievement", [this](const TableRow& row) {
        m_AchievementInfos.push_back({row.Whole("ID"), row.Whole("DesID", -1)});
    });
}

// Two sheets take turns: month 7 is odd and reads the first, month 8 reads the second. The old
// gifts are cleared first so that two months do not mix.
void GameData::LoadDailyGiftPack(int month) {
    m_DailyGiftPacks.clear();
    ForEachRow(month % 2 != 0 ? "DG_Month_1" : "DG_Month_2", [this](const TableRow& row) {
        auto gift = std::make_shared<DailyGiftPack>();
        gift->m_DayIndex = row.Whole("Day", -1);
        gift->m_ItemPack->it = row.Numbered<ItemType>("Item", -1);
        gift->m_ItemPack->i2 = row.Whole("ID2", 0);
        gift->m_ItemPack->am = row.Whole("Amount", -1);
        gift->m_Rarity = row.Numbered<Rarity>("Rarity", 0);
        m_DailyGiftPacks.push_back(std::move(gift));
    });
}

// The position is the streak: GetDailyQuestBonusStreak(1) gives 250 gadium and 4 gives the legend
// key. Reordering the list changes which streak earns what.
void GameData::LoadDailyQuestStreakBonus() {
    m_DailyQuestStreakRewards = {
        ItemPackage::Make(ItemType::GADIUM, 250),
        ItemPackage::Make(ItemType::GADIUM, 500),
        ItemPackage::Make(ItemType::EPIC_BOX, 1),
        ItemPackage::Make(ItemType::LEGEND_KEY, 1),
    };
}

// Takes every TutorialType in the order EnumEntries lists them, so a new entry in the enum joins
// the process by itself.
void GameData::LoadTutorialDefaultProcess() {
    for (const auto& hint : engine::EnumEntries<TutorialType>())
        m_TutorialProcess.push_back(static_cast<TutorialType>(hint.value));
}

void GameData::LoadEndlessReward() {
    for (const StagePack& pack : kStagePacks) {
        m_EndlessNormalReward.Add(pack.number, pack.normal.Bundles());
        m_EndlessHeroicReward.Add(pack.number, pack.heroic.Bundles());
    }
}

const ItemPackages& GameData::GetPassedLevelRewards(int level) const { return m_PassedLevelRewards.At(level).rewards; }

// Packs are numbered from 1 to 10. Null is returned only for a difficulty without a case; a wrong
// pack number is left to At.
const ItemPackages* GameData::GetEndlessItemPackage(EndlessDifficulty difficulty, int pack) const {
    switch (difficulty) {
        case EndlessDifficulty::NORMAL: return &m_EndlessNormalReward.At(pack);
        case EndlessDifficulty::HEROIC: return &m_EndlessHeroicReward.At(pack);
    }
    return nullptr;
}

// Streaks count from 1 and the list from 0. A num of 0 or above 4 is out of range, and at()
// throws. The package returned is the stored one, so a change to it would affect later calls.
std::shared_ptr<ItemPackage> GameData::GetDailyQuestBonusStreak(int num) const {
    return m_DailyQuestStreakRewards.at(num - 1);
}

}  // namespace game
