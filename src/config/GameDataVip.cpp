/*
 * Holds the VIP ranks and privilege card rewards as constant tables and turns them into the data
 * the game looks up. LoadVipPointBoard must run before GetVipRank, which climbs the board one rank
 * at a time. LoadVIPRewardPacks stores the rewards and then has LoadVipBenefitLines write the
 * texts, which LoadGameText repeats whenever a language is loaded. The bonus getters read the
 * constant table directly and need no loading.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "engine/base/Text.h"

namespace game {
namespace {

using RecipeCounts = std::array<int, 4>;
// Gives the meaning of each position in a RecipeCounts: {2, 1} is two weapon recipes and one armor
// recipe. Reordering it changes the rewards of both tables below.
constexpr std::array kRecipeOrder{RecipeType::Weapon, RecipeType::Armor, RecipeType::Helmet, RecipeType::Wing};

struct VipRank {
    int rank;
    int points;
    // Percentages.
    int goldBonus;
    int expBonus;
    int costReduction;
    int energyBonus;  ///< Added to the energy limit.
    // The one-time reward.
    int gems;
    // Zeros may stand only at the end, because the loaders stop at the first one.
    RecipeCounts recipes;
};

// Rows must run from rank 1 upwards without gaps, since BonusAt takes rank - 1 as the index. The
// points must rise too, or GetVipRank would stop early.
constexpr VipRank kRanks[GameData::kMaxVipRank] = {
    {1, 100, 25, 0, 0, 20, 50, {}},
    {2, 500, 25, 15, 0, 40, 100, {}},
    {3, 2000, 35, 20, 10, 60, 150, {}},
    {4, 10000, 50, 25, 10, 60, 200, {1}},
    {5, 30000, 65, 30, 15, 60, 250, {2, 1}},
    {6, 50000, 80, 35, 15, 60, 300, {2, 2, 1}},
    {7, 100000, 100, 40, 20, 60, 350, {2, 2, 2, 1}},
    {8, 200000, 120, 45, 20, 60, 400, {2, 2, 2, 2}},
    {9, 500000, 150, 50, 25, 60, 450, {2, 2, 2, 2}},
    {10, 1000000, 200, 60, 25, 60, 500, {2, 2, 2, 2}},
};

/// What the senior privilege card sends each day.
struct SeniorDailyReward {
    int rank;
    std::array<int, 2> gems;
    RecipeCounts recipes;
};

constexpr SeniorDailyReward kSeniorDailyRewards[] = {
    {1, {1000}, {}},
    {2, {1000, 100}, {}},
    {3, {150, 1000}, {}},
    {4, {1000, 200}, {1}},
    {5, {1000, 250}, {2, 1}},
    {6, {1000, 300}, {2, 2, 1}},
    {7, {1000, 350}, {2, 2, 2, 1}},
    {8, {1000, 400}, {2, 2, 2, 2}},
    {9, {1000, 450}, {3, 3, 3, 2}},
    {10, {1000, 450}, {3, 3, 3, 3}},
};

// The member pointer names the column. Rank 0 and ranks past the maximum give 0 instead of reading
// outside the table.
int BonusAt(int rank, int VipRank::*bonus) {
    return rank >= 1 && rank <= GameData::kMaxVipRank ? kRanks[rank - 1].*bonus : 0;
}

/// The figures are the bonuses that the rank applies, and each line stands from the rank on that gives it.
std::vector<std::string> BenefitLines(const VipRank& vip) {
    constexpr int kGoldText = 111, kExpText = 112, kCostText = 113, kQuestRewardText = 114, kQuestsText = 115;
    constexpr int kEnergyText = 328;
    constexpr int kQuestRewardFactor = 2;

    std::vector<std::string> lines;
    const auto add = [&](int textID, auto... value) { lines.push_back(engine::Format(GameText(textID), value...)); };
    add(kGoldText, vip.goldBonus);
    // Bonuses of 0 get no line: rank 1 shows neither experience nor cost reduction, rank 2 adds
    // experience and rank 3 adds cost reduction.
    if (vip.expBonus > 0) add(kExpText, vip.expBonus);
    if (vip.costReduction > 0) add(kCostText, vip.costReduction);
    add(kEnergyText, vip.energyBonus);
    if (vip.rank >= GameData::kVipRankOfQuestBonus) {
        add(kQuestRewardText, kQuestRewardFactor);
        add(kQuestsText);
    }
    return lines;
}

std::shared_ptr<RewardPackage> GemPack(const char* title, std::span<const int> gems) {
    auto pack = std::make_shared<RewardPackage>(RewardPackage{title, title});
    for (const int amount : gems) {
        // A row such as {1000} leaves the second element at 0, which must not become an empty gem
        // item.
        if (amount > 0) pack->m_ItemPackages.push_back(ItemPackage::Make(ItemType::GEM, amount));
    }
    return pack;
}

}  // namespace

void GameData::LoadVipPointBoard() {
    for (const VipRank& vip : kRanks) m_VipPointBoard.Add(vip.rank, vip.points);
}

void GameData::LoadVIPRewardPacks() {
    for (const VipRank& vip : kRanks) {
        ItemPackages reward{ItemPackage::Make(ItemType::GEM, vip.gems)};
        // For rank 5, {2, 1} adds two weapon recipes and one armor recipe after the 250 gems, then
        // stops at the 0 for helmets.
        for (size_t kind = 0; kind < kRecipeOrder.size() && vip.recipes[kind] > 0; ++kind) {
            reward.push_back(ItemPackage::Make(*ItemTypeOf(kRecipeOrder[kind]), vip.recipes[kind]));
        }
        // The lines stay empty here and are filled by the call after the loop, which needs the
        // entries in place.
        m_VIPData.Add(vip.rank, {vip.rank, std::move(reward), {}});
    }
    LoadVipBenefitLines();
}

// May run before or after the rewards are loaded, because LoadGameText also calls it.
void GameData::LoadVipBenefitLines() {
    for (const VipRank& vip : kRanks) {
        const VIPClass* data = m_VIPData.Find(vip.rank);
        // No rewards are loaded yet for this rank; LoadVIPRewardPacks will write the lines itself
        // later.
        if (!data) continue;
        // Find gives read-only access, so the entry is copied, given new lines and put back, with
        // its reward unchanged.
        VIPClass relabelled = *data;
        relabelled.m_listInfors = BenefitLines(vip);
        m_VIPData.Set(vip.rank, std::move(relabelled));
    }
}

void GameData::LoadPrivilegePack() {
    m_PrivilegeInstantlyPack = GemPack("Priority card reward", std::array{750});
    m_PrivilegePack = GemPack("Priority card daily reward", std::array{375});
    m_SPrivilegeInstantlyPack = GemPack("Super priority card reward", std::array{2000});
    for (const SeniorDailyReward& daily : kSeniorDailyRewards) {
        auto pack = GemPack("Super priority card daily reward", daily.gems);
        // The same stop at the first 0 as for the VIP rewards. Rank 4 ends up with gems of 1000
        // and 200 and one weapon recipe.
        for (size_t kind = 0; kind < kRecipeOrder.size() && daily.recipes[kind] > 0; ++kind) {
            auto& recipes = *pack->m_ItemPackages.emplace_back(std::make_shared<ItemPackage>());
            recipes.initRecipe(kRecipeOrder[kind], CharacterType::ALL, daily.recipes[kind]);
        }
        m_SeniorPrivilegeData.Add(daily.rank, {daily.rank, std::move(pack)});
    }
}

// With 99 points the rank is 0, with 100 it is 1 and with 2500 it is 3, as rank 4 needs 10000. The
// limit is tested before the points, so the board is not asked for a rank above the last.
int GameData::GetVipRank(int vipPoint) const {
    int rank = 0;
    while (rank < kMaxVipRank && vipPoint >= GetVipPoint(rank + 1)) ++rank;
    return rank;
}

int GameData::GetVipPoint(int vipRank) const { return m_VipPointBoard.At(vipRank); }

int GameData::GetVIPUpperBound(int rank) const { return GetVIPLowerBound(rank == 0 ? 1 : rank); }

// Rank 0 is not on the board, so it gives 0, as does any unknown rank.
int GameData::GetVIPLowerBound(int rank) const {
    const int* points = m_VipPointBoard.Find(rank);
    return points ? *points : 0;
}

const VIPClass* GameData::GetVIPdata(int viprank) const { return m_VIPData.Find(viprank); }

int GameData::GetBonusGoldByVip(int vip) { return BonusAt(vip, &VipRank::goldBonus); }

int GameData::GetBonusEXPByVip(int vip) { return BonusAt(vip, &VipRank::expBonus); }

int GameData::GetBonusReduceCostByVip(int vip) { return BonusAt(vip, &VipRank::costReduction); }

int GameData::GetBonusEnergyByVip(int vip) { return BonusAt(vip, &VipRank::energyBonus); }

// Hands out the pack that the table itself holds, not a copy, so a change made by the caller would
// show up on later days. Null for a rank without a row.
std::shared_ptr<RewardPackage> GameData::GetSeniorPrivilegeDailyPack(int VIP) const {
    const PrivilegeData* daily = m_SeniorPrivilegeData.Find(VIP);
    return daily ? daily->m_rewardPackage : nullptr;
}

}  // namespace game
