/*
 * Reads the price, fuse and gear tables and answers what upgrades cost and yield. The Load methods
 * fill keyed tables or plain row lists, and the getters depend on them having run. Fuse rows are
 * searched by rarity and rank together, gear costs by level. The surcharge by rarity, the
 * conversion costs and the rarity of a gear level come from code instead of tables, so they work
 * before anything is loaded.
 */
#include "config/FindFirst.h"
#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GameTypes.h"
#include "core/StatType.h"

namespace game {
namespace {

// A fraction of the base price, not a percentage: 0.15 adds 15 percent. Rarities without a case
// add nothing.
float PriceSurcharge(Rarity rarity) {
    switch (rarity) {
        case Rarity::RARE: return 0.15f;
        case Rarity::EPIC: return 0.3f;
        case Rarity::LEGEND: return 0.5f;
        default: return 0;
    }
}

struct ConversionCost {
    int gold;
    int gadium;
};

ConversionCost GearConversionCost(Rarity rarity) {
    switch (rarity) {
        case Rarity::COMMON: return {1000, 200};
        case Rarity::RARE: return {5000, 500};
        case Rarity::EPIC: return {20000, 1000};
        case Rarity::LEGEND: return {30000, 2000};
        // A rarity without a row still gets a price, so a conversion is not free by accident.
        default: return {1000, 1000};
    }
}

}  // namespace

void GameData::LoadPriceTable(std::string_view sheet, KeyedTable<PriceData>& prices) {
    // The ID column holds the level, which becomes the key of the table.
    ForEachRow(sheet, [&](const TableRow& row) {
        const PriceData price{.level = row.Whole("ID"), .price = row.Whole("Price", 1)};
        prices.Add(price.level, price);
    });
}

void GameData::LoadPrice() {
    LoadPriceTable("WeaponPrice", m_WeaponPrice);
    LoadPriceTable("HelmetPrice", m_HelmetPrice);
    LoadPriceTable("ArmorPrice", m_ArmorPrice);
    LoadPriceTable("WingPrice", m_WingPrice);
}

void GameData::LoadFuseValue() {
    ForEachRow("Fuse", [this](const TableRow& row) {
        // The value is not kept, since rows are found by rarity and rank; the call only has the
        // cell read as a whole number.
        row.Whole("ID");
        m_FuseDataConfigs.push_back({
            .rarity = row.Numbered<Rarity>("Rarity", 1),
            .rank = row.Whole("Rank", 0),
            .rarityValue = row.Whole("RarityValue", 0),
            .rankBonus = row.Whole("RankBonus", 0),
            .levelBonus = row.Whole("LevelBonus", 0),
        });
    });
}

// Rows are appended in table order, and GetFuseCostData takes the first that matches, so a later
// row with the same rarity and rank has no effect.
void GameData::LoadFuseCost() {
    ForEachRow("FuseCost", [this](const TableRow& row) {
        row.Whole("ID");
        m_FuseCosts.push_back({
            .rarity = row.Numbered<Rarity>("Rarity", 1),
            .rank = row.Whole("Rank", 0),
            .cost = row.Whole("Cost", 0),
        });
    });
}

void GameData::LoadGearConfig() {
    ForEachRow("GearStat", [this](const TableRow& row) {
        GearDataConfig gear{
            .id = row.Whole("ID"),
            .statType = row.Numbered<StatType>("StatType", 0),
            .values = row.Levels(GearDataConfig::kMaxLevel),
            .descriptionID = row.Whole("DesID", 0),
            .ratePoint = row.Whole("RatePoint", 0),
        };
        // One gear can fit several kinds of equipment: the cell lists their enum values, separated
        // by commas.
        for (const int type : row.WholeList("EquipmentType", ','))
            gear.equipmentTypes.push_back(static_cast<EquipmentType>(type));
        m_GearDataConfigs.Add(gear.id, gear);
    });
}

void GameData::LoadGearCostConfig() {
    ForEachRow("GearCost", [this](const TableRow& row) {
        m_GearCosts.push_back({
            .level = row.Whole("ID"),
            .gold = row.Whole("Gold", 0),
            .convertGold = row.Whole("CvGold", 0),
            .dust = row.Whole("Dust", 0),
            .convertDust = row.Whole("CvDust", 0),
            .gem = row.Whole("Gem", 0),
        });
    });
}

// The equipment id plays no part: two weapons of the same level and rarity cost the same. A type
// without a price table starts from a default BigNumber.
BigNumber GameData::GetEquipmentPrice(EquipmentType type, int /*id*/, int level, Rarity rarity) const {
    BigNumber base;
    switch (type) {
        case EquipmentType::WEAPON: base = m_WeaponPrice.At(level).price; break;
        case EquipmentType::HELMET: base = m_HelmetPrice.At(level).price; break;
        case EquipmentType::ARMOR: base = m_ArmorPrice.At(level).price; break;
        case EquipmentType::WING: base = m_WingPrice.At(level).price; break;
        default: break;
    }
    const float surcharge = PriceSurcharge(rarity);
    // A base of 1000 becomes about 1150 for RARE, 1300 for EPIC and 1500 for LEGEND. Without a
    // surcharge the base is returned untouched, with no float arithmetic.
    return surcharge > 0 ? base + base * BigNumber(surcharge) : base;
}

// Both rarity and rank must match; null means that the table has no such row. The pointer refers
// to the stored row, so it should not be kept across a reload.
const FuseCost* GameData::GetFuseCostData(Rarity rarity, int rank) const {
    return FindFirst(m_FuseCosts, [=](const FuseCost& row) { return row.rarity == rarity && row.rank == rank; });
}

// The level does not affect which row is chosen. It comes in later, when GetFuseValue passes it to
// the row.
const FuseDataConfig* GameData::GetFuseDataConfig(Rarity rarity, int rank, int /*level*/) const {
    return FindFirst(m_FuseDataConfigs,
                     [=](const FuseDataConfig& row) { return row.rarity == rarity && row.rank == rank; });
}

int GameData::GetFuseCost(Rarity rarity, int rank) const {
    const FuseCost* row = GetFuseCostData(rarity, rank);
    // 0 can mean a free fuse or a missing row; call GetFuseCostData to tell them apart.
    return row ? row->cost : 0;
}

int GameData::GetFuseValue(Rarity rarity, int rank, int level) const {
    const FuseDataConfig* row = GetFuseDataConfig(rarity, rank, level);
    // The row works out the value for the level; a missing row contributes 0.
    return row ? row->GetFuseValue(level) : 0;
}

const GearDataConfig* GameData::GetGearConfigData(int id) const { return m_GearDataConfigs.Find(id); }

// Gives null for a level that the GearCost table does not list, so callers have to check.
const GearCost* GameData::GetGearCost(int level) const {
    return FindFirst(m_GearCosts, [level](const GearCost& row) { return row.level == level; });
}

// The upper limits are inclusive: level 5 is COMMON, 6 is RARE, 11 is EPIC and 16 is LEGEND.
// Levels of 0 or less count as COMMON, and there is no upper end to LEGEND.
Rarity GameData::GetGearRarityByLevel(int level) {
    if (level <= 5) return Rarity::COMMON;
    if (level <= 10) return Rarity::RARE;
    return level <= 15 ? Rarity::EPIC : Rarity::LEGEND;
}

BigNumber GameData::GetConvertGearGoldCost(Rarity rarity) { return GearConversionCost(rarity).gold; }

int GameData::GetConvertGearGadiumCost(Rarity rarity) { return GearConversionCost(rarity).gadium; }

}  // namespace game
