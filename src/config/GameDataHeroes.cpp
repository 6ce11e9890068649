/*
 * Fills the game's tables of heroes, stats, levels and talents, partly from constants in the code
 * and partly row by row from table sheets through ForEachRow, and answers lookups on them. The
 * loaders have to run before the getters that read their tables. Talents need a further order:
 * each cell of the skill board is linked to its talent while it loads, so the talents must be in
 * place first. Getters that return a pointer can give null for an unknown key, and callers must
 * test for it.
 */
#include "config/FindFirst.h"
#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GameTypes.h"
#include "core/StatType.h"

namespace game {
namespace {

/// How the tables spell a stat, and the text that describes it.
struct StatCode {
    // GetStatTypeByName compares the whole code and its case, so "hp" does not find "HP".
    std::string_view code;
    StatType type;
    // Empty for a stat without a text: LoadStatDescription then skips it, and
    // GetStatDescriptionFormat finds no entry and gives an empty string.
    std::optional<int> descriptionID;
};

// Each code must be unique, because the search in GetStatTypeByName stops at the first match and
// would never reach a later entry with the same code.
constexpr StatCode kStatCodes[] = {
    {"HP", StatType::HP, 49},
    {"ATK", StatType::ATK, 50},
    {"SPEED", StatType::MOVE_SPEED, 51},
    {"ROF", StatType::RATE_OF_FIRE, 52},
    {"PUSH", StatType::PUSH_BACK, 53},
    {"ICE", StatType::ICE, 54},
    {"FIRE", StatType::FIRE, 55},
    {"PIER", StatType::PIERCING, 56},
    {"GRD", StatType::GROUND_DAMAGE, 57},
    {"FLY", StatType::AIR_DAMAGE, 58},
    {"BURST", StatType::BURST_FIRE, 59},
    {"POI", StatType::POISON, 60},
    {"DEATH", StatType::DEATH_TOUCH, 61},
    {"EXP", StatType::EXPLOSIVE_ROUNDS, 62},
    {"RICH", StatType::RICOCHET_SHOT, 63},
    {"CRIT", StatType::CRITICAL, 64},
    {"CRITD", StatType::CRITICAL_DAMAGE, 65},
    {"AR", StatType::ALL_DAMAGE_REDUCE, 67},
    {"IR", StatType::IMPACT_DAMAGE_REDUCE, 68},
    {"BR", StatType::BULLET_DAMAGE_REDUCE, 69},
    {"AD", StatType::ALL_DAMAGE, 70},
    {"EV", StatType::EVADE, 71},
    {"SHIELD", StatType::SHIELD, 72},
    {"BOSS", StatType::DAMAGE_TO_BOSS, 73},
    {"EXT", StatType::EXTRA_LIFE, 74},
    {"DB_SHOT", StatType::DOUBLE_SHOT, std::nullopt},
};

/// A cell may name two talents, but only the first is used.
int ReadCellTalent(const TableRow& row) {
    // For a cell "12,7,9" the result is 12: the 7 at place 1 is read and dropped, and the 9 at
    // place 2 reaches the limit and is reported.
    constexpr size_t kTalentsPerCell = 2;
    const auto items = row.List("SkillID", ',');
    // A first item that is not a whole number becomes talent 0, even if the second one can be
    // read. The call to front() relies on List giving at least one item.
    const int first = row.WholeItem(items.front()).value_or(0);
    for (size_t place = 1; place < items.size(); ++place) {
        if (row.WholeItem(items[place]) && place >= kTalentsPerCell)
            row.ReportBadItem("a cell holds two talents at most");
    }
    return first;
}

}  // namespace

void GameData::LoadStatDescription() {
    for (const StatCode& stat : kStatCodes) {
        if (stat.descriptionID) m_StatDecriptionConfigs.Add(stat.type, {stat.type, *stat.descriptionID});
    }
}

// Every rule is stored under its own characterType, so key and content cannot disagree. LARZ costs
// nothing, and ADA is the one hero here whose row turns isActive off.
void GameData::LoadUnlockCharacterCondition() {
    using enum CharacterType;
    using Rule = UnlockCharacterCondition;
    constexpr Rule kRules[] = {
        // hero, how, levels passed, gold, gems
        {LARZ, Rule::kGoldAtLevelOrGems, 0, 0, 0},
        {HANK, Rule::kFreeAtLevel, 10, 50000, 500},
        {FENRIR, Rule::kGoldAtLevelOrGems, 20, 150000, 1000},
        {ADA, Rule::kGemsOnly, 0, 0, 3000, /*isActive=*/false},
    };
    for (const Rule& rule : kRules) m_UnlockCharacterConditions.Add(rule.characterType, rule);
}

// One number serves as weapon, helmet and armor ID alike, so the item with that ID must exist in
// all three tables. HANK, for example, starts with weapon 1, helmet 1 and armor 1.
void GameData::LoadCharacterBaseEquipment() {
    using enum CharacterType;
    // The first entry spells out std::pair so that the bare braces after it can take the same
    // type; without it the list has no type to deduce.
    for (const auto& [hero, id] : {std::pair{HANK, 1}, {LARZ, 51}, {FENRIR, 101}, {ADA, 151}}) {
        m_CharacterBaseEquipmentConfig.Add(hero, {.characterType = hero, .weapon = id, .helmet = id, .armor = id});
    }
}

// The ID column is the key. Heroes are also looked up by the number of their CharacterType, so the
// IDs in the sheet must equal the values of that enum.
void GameData::LoadCharacter() {
    ForEachRow("Character", [this](const TableRow& row) {
        const CharacterDataConfig hero{
            .id = row.Whole("ID"),
            .baseHealthPoint = row.Whole("HP", 0),
            .increaseHP = row.Whole("IncHP", 0),
            .attack = row.Whole("Attack", 0),
            .increaseAttack = row.Whole("IncAttack", 0),
            .baseShieldPoint = row.Whole("Shield", 0),
            .increaseShield = row.Whole("IncShield", 0),
            .baseEnergyPoint = row.Whole("Energy", 0),
            .moveSpeed = row.Decimal("MoveSpeed", 0),
            .minSpeed = row.Decimal("MinSpeed", 0),
            .maxSpeed = row.Decimal("MaxSpeed", 0),
            .accelSpeed = row.Decimal("AccelSpeed", 0),
            .detectRange = row.Decimal("DetectRange", 0),
        };
        m_CharacterDataConfigs.Add(hero.id, hero);
    });
}

void GameData::LoadEXPRequirement() {
    ForEachRow("Experience", [this](const TableRow& row) {
        const LevelRequirement step{.level = row.Whole("Level"), .experience = row.Whole("EXP", 1)};
        m_LevelEXPRequirements.Add(step.level, step);
    });
}

// The ID column is taken as the level, which is the key that GetTalentUpgradePrice searches for.
void GameData::LoadTalentUpgradeCost() {
    ForEachRow("TalentTreeUpgradeCost", [this](const TableRow& row) {
        const TalentUpgradePrice cost{.level = row.Whole("ID"), .price = row.Big("Gold"), .point = row.Whole("Point")};
        m_TalentUpgradePrice.Add(cost.level, cost);
    });
}

// The order matters: LoadSkillTreeData asks GetSkillConfig for the talent of each cell, and with
// the two calls swapped those lookups would run before the talents are there.
void GameData::LoadSkillTree() {
    LoadSkillTreeConfig();
    LoadSkillTreeData("SkillBoard", m_TalenSkillBoard);
}

// This sheet names a stat by its number in StatID, not by the text codes of kStatCodes.
void GameData::LoadSkillTreeConfig() {
    ForEachRow("TalentSkillDetails", [this](const TableRow& row) {
        const SkillConfig talent{
            .id = row.Whole("ID"),
            .statType = row.Numbered<StatType>("StatID"),
            .descriptionID = row.Whole("DesID", -1),
            .values = row.Levels(SkillConfig::kMaxLevel),
        };
        m_SkillTreeConfig.Add(talent.id, talent);
    });
}

// Appends to the given board without clearing it, so loading the same sheet into it twice ends in
// a duplicate key error.
void GameData::LoadSkillTreeData(std::string_view sheet, std::vector<SkillOnBoard>& board) const {
    ForEachRow(sheet, [&](const TableRow& row) {
        SkillOnBoard cell{
            .id = row.Whole("ID"),
            .col = row.Whole("Col", -1),
            .row = row.Whole("Row", -1),
            .skillID1 = ReadCellTalent(row),
            .skillSpriteName = row.Text("SkillImage"),
        };
        // The board is a plain vector that accepts repeated IDs, so each new one is checked by
        // hand before the cell goes in.
        if (std::ranges::count(board, cell.id, &SkillOnBoard::id)) detail::ThrowDuplicateKey("cell", cell.id);
        // The cell takes a pointer to the talent's entry, so that entry has to stay where it is
        // for as long as the board is used.
        cell.m_SkillConfig = GetSkillConfig(cell.skillID1);
        board.push_back(std::move(cell));
    });
}

// An unknown code gives NONE instead of an error, so a misspelt stat in a table shows up only if
// the caller checks for it.
StatType GameData::GetStatTypeByName(std::string_view name) {
    const auto stat = std::ranges::find(kStatCodes, name, &StatCode::code);
    return stat != std::end(kStatCodes) ? stat->type : StatType::NONE;
}

std::string GameData::GetStatDescriptionFormat(StatType statType) const {
    const StatDescription* description = m_StatDecriptionConfigs.Find(statType);
    return description ? description->GetDescriptionFormat() : std::string();
}

std::string GameData::GetCharacterName(CharacterType characterType) {
    switch (characterType) {
        case CharacterType::ALL: return "All";
        case CharacterType::LARZ: return "Larz";
        case CharacterType::HANK: return "Hank";
        case CharacterType::FENRIR: return "Fenrir";
        case CharacterType::ADA: return "Ada";
        default: return {};
    }
}

const CharacterDataConfig& GameData::GetCharacterDataConfig(int charID) const {
    return m_CharacterDataConfigs.At(charID);
}

const CharacterDataConfig& GameData::GetCharacterDataConfig(CharacterType characterType) const {
    // Works only while the enum's numbers match the ID column that LoadCharacter used as key.
    return GetCharacterDataConfig(static_cast<int>(characterType));
}

// The entry goes under the id argument, which is not compared with the id inside the config;
// callers should keep the two equal.
void GameData::SetCharacterDataConfig(int id, CharacterDataConfig characterDataConfig) {
    m_CharacterDataConfigs.Set(id, std::move(characterDataConfig));
}

const CharacterBaseEquipment& GameData::GetCharacterBaseEquipment(CharacterType characterType) const {
    return m_CharacterBaseEquipmentConfig.At(characterType);
}

const UnlockCharacterCondition& GameData::GetUnlockCharacterCondition(CharacterType characterType) const {
    return m_UnlockCharacterConditions.At(characterType);
}

// Makes a new package on each call, so a caller may change the result freely. A hero without a
// case, such as LARZ, gets a package of 0 gold and not null.
std::shared_ptr<ItemPackage> GameData::GetUnlockPrice(CharacterType characterType) {
    const auto price = [](ItemType currency, int amount) {
        return std::make_shared<ItemPackage>(currency, amount, "");
    };
    switch (characterType) {
        case CharacterType::HANK: return price(ItemType::GOLD, 50000);
        case CharacterType::FENRIR: return price(ItemType::GEM, 1500);
        case CharacterType::ADA: return price(ItemType::GEM, 3000);
        default: return price(ItemType::GOLD, 0);
    }
}

int GameData::GetLevelRequireEXP(int level) const { return m_LevelEXPRequirements.At(level).experience; }

// Searches all rows for the highest level, so their order in the sheet does not matter. Without
// any rows the answer is 1.
int GameData::GetMaxHeroLevel() const {
    int highest = 1;
    for (const LevelRequirement& step : m_LevelEXPRequirements) highest = std::max(highest, step.level);
    return highest;
}

const SkillConfig* GameData::GetSkillConfig(int id) const { return m_SkillTreeConfig.Find(id); }

const SkillOnBoard* GameData::GetCharacterSkill(int id) const {
    return FindFirst(m_TalenSkillBoard, [id](const SkillOnBoard& cell) { return cell.id == id; });
}

const TalentUpgradePrice* GameData::GetTalentUpgradePriceConfig(int level) const {
    return m_TalentUpgradePrice.Find(level);
}

// At kMaxLevel there is no next level to buy, so the answer is -1 without a look at the table.
// Callers must check for that before they treat the result as a cost.
BigNumber GameData::GetTalentUpgradePrice(int level) const {
    return level == SkillConfig::kMaxLevel ? BigNumber(-1) : m_TalentUpgradePrice.At(level).price;
}

}  // namespace game
