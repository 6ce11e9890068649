/*
 * Turns a list of crafting inputs into rarity odds and a gold fee. Both go through RowsOf, so the
 * loaded weights and kFees must keep the same order: by rarity, then by rank. SetupCraftingData
 * has to run before the odds are asked for, while the fee needs no loaded table.
 */
#include <numeric>

#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GameTypes.h"
#include "profile/EquipmentItemData.h"

namespace game {
namespace {

constexpr int kRanks = EquipmentConfigData::kMaxRank;

/// The gold that one input costs, in the row order of the crafting table.
constexpr std::array kFees{
    1000,    2000,    3000,    4000,    5000,     // COMMON, ranks 1 to 5
    5000,    7500,    10000,   15000,   20000,    // RARE
    25000,   35000,   50000,   70000,   100000,   // EPIC
    1000000, 2000000, 3000000, 4000000, 5000000,  // LEGEND
};

/// The crafting table's row for each input that has one of the four rarities.
std::vector<int> RowsOf(const GameData::CraftingInputs& inputs) {
    std::vector<int> rows;
    for (const auto& input : inputs) {
        const Rarity rarity = input->GetRarity();
        // An input outside the four rarities is skipped before its rank is looked at, so it adds
        // neither odds nor fee.
        if (rarity < Rarity::COMMON || rarity > Rarity::LEGEND) continue;
        if (input->rk < 1 || input->rk > kRanks) detail::ThrowMissingKey("crafting rank", input->rk);
        // EPIC, as 3, with rank 2 gives (3 - 1) * 5 + 2 - 1 = 11, where kFees holds 35000.
        rows.push_back((static_cast<int>(rarity) - 1) * kRanks + input->rk - 1);
    }
    return rows;
}

}  // namespace

void GameData::SetupCraftingData() {
    ForEachRow("Crafting", [this](const TableRow& row) {
        constexpr int kFirstLegendRow = kFees.size() - kRanks;
        row.Whole("Rank");
        const RarityOdds weights{row.Decimal("Common", 0), row.Decimal("Rare", 0), row.Decimal("Epic", 0),
                                 row.Decimal("Legend", 0)};
        // Indexes from 15 on fold onto the five legend places: 22 gives 15 + 22 % 5 = 17.
        const int place = row.Index() < kFirstLegendRow ? row.Index() : kFirstLegendRow + row.Index() % kRanks;
        m_CraftingWeights.Add(place, weights);
    });
}

void GameData::LoadRecipe() {
    m_RecipeChanceTable = {
        {RecipeType::Weapon, 20}, {RecipeType::Helmet, 40}, {RecipeType::Armor, 35}, {RecipeType::Wing, 5}};
}

GameData::RarityOdds GameData::GetRarityDropRate(const CraftingInputs& inputs) const {
    RarityOdds odds{};
    for (const int row : RowsOf(inputs))
        std::ranges::transform(odds, m_CraftingWeights.At(row), odds.begin(), std::plus());
    // Summed weights of 30, 10, 0 and 0 become 75, 25, 0 and 0. A total of 0, as with no inputs,
    // is left alone to avoid dividing by it.
    if (const float total = std::accumulate(odds.begin(), odds.end(), 0.0f); total > 0) {
        for (float& share : odds) share = share / total * 100;
    }
    return odds;
}

BigNumber GameData::GetCraftingFee(const CraftingInputs& inputs) const {
    BigNumber fee;
    for (const int row : RowsOf(inputs)) fee = fee + BigNumber(kFees[row]);
    return fee;
}

}  // namespace game
