#include <limits>
#include <map>

#include "config/ConfigTest.h"
#include "core/GameTypes.h"

namespace game {
namespace {

using enum CharacterType;

constexpr std::array kRarities{Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGEND};
constexpr std::array kKinds{EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR, EquipmentType::WING};

/// What the code takes for granted about the tables. A lookup that throws fails the test too.
class ShippedTablesTest : public ConfigTest {
protected:
    static void ExpectFormat(const std::string& text, int owner) {
        EXPECT_THAT(text, testing::HasSubstr("{0}")) << owner;
    }

    template <class Config>
    void ExpectHeroItems(const EquipmentTable<Config>& table, int count) {
        for (const CharacterType hero : {LARZ, HANK, FENRIR, ADA}) {
            const int first = data.GetCharacterBaseEquipment(hero).weapon;
            for (int id = first; id < first + count; ++id) EXPECT_EQ(table.At(id).characterType, hero) << id;
            for (const Rarity rarity : kRarities) table.Pick(table.OfHero(hero), rarity);
        }
        ExpectDescribed(table);
    }

    template <class Config>
    void ExpectDescribed(const EquipmentTable<Config>& table) {
        for (const Config* item : table.All()) {
            EXPECT_NE(item->name, "") << item->id;
            if (item->specialAbilityID != 0) {
                ASSERT_TRUE(item->GetSpecialAbility()) << item->name;
                EXPECT_NE(item->GetSpecialAbility()->GetName(), "");
                EXPECT_NE(item->GetSpecialAbility()->GetDescription(), "");
            }
            for (int rank = 1; rank <= Config::kMaxRank; ++rank) {
                ExpectFormat(data.GetStatDescriptionFormat(item->GetStatConfigByRank(rank).statType), item->id);
            }
        }
    }

    GameData& data = Load();
};

TEST_F(ShippedTablesTest, EveryRowAndLanguageLoads) {
    for (const LanguageInfo& language : data.GetLanguageList()) {
        data.LoadGameText(language.languageID);
        for (int tip = 140; tip < 150; ++tip) EXPECT_NE(GameText(tip), "") << language.name;
        for (const IAPPackage* pack : data.GetIAPPackages()) EXPECT_NE(pack->GetTitle(), "") << pack->GetID();
    }
    for (const int month : {1, 2}) {
        data.LoadDailyGiftPack(month);
        int day = 0;
        for (const auto& gift : data.GetDailyGiftPack()) {
            const ItemPackage& bundle = *gift->m_ItemPack;
            EXPECT_EQ(gift->m_DayIndex, ++day);
            EXPECT_GT(bundle.GetAmount(), 0);
            EXPECT_TRUE(!EquipmentTypeOf(bundle.it) || data.GetEquipmentConfigData(bundle.i2, bundle.it)) << day;
        }
        EXPECT_EQ(day, 28);
    }
    EXPECT_EQ(data.GetLoadFailure(), "");
    for (const char* failure : {"Erro  ", "Errr ", "Error Column"}) EXPECT_EQ(m_Log.Count(failure), 0) << failure;
}

TEST_F(ShippedTablesTest, EquipmentIsComplete) {
    ExpectHeroItems(data.Weapons(), 4);
    ExpectHeroItems(data.Helmets(), 5);
    ExpectHeroItems(data.Armors(), 5);
    ExpectDescribed(data.Wings());
    for (int id = 1; id <= 5; ++id) data.GetWingDataConfig(id);
    for (const Rarity rarity : kRarities) data.Wings().Pick(data.Wings().Dropping(DropGate::Open), rarity);

    const auto obtainable = data.Weapons().Dropping(DropGate::Open);
    for (const WeaponConfigData* weapon : obtainable) EXPECT_TRUE(weapon->id < 1001 || weapon->id > 1003);
    for (const WeaponConfigData* weapon : data.Weapons().All()) {
        EXPECT_GT(weapon->GetRateOfFire(120), 0) << weapon->name;
        for (const int id : weapon->subWeaponIDs)
            EXPECT_TRUE(id == 0 || data.GetWeaponDataConfig(id).characterType == NONE) << id;
    }
}

TEST_F(ShippedTablesTest, EveryUpgradeHasAPrice) {
    for (const EquipmentType kind : kKinds) {
        for (int level = 1; level <= 120; ++level) EXPECT_GT(data.GetEquipmentPrice(kind, 0, level, Rarity::COMMON), 0);
    }
    for (const Rarity rarity : kRarities) {
        for (int rank = 1; rank <= 5; ++rank) {
            EXPECT_GT(data.GetFuseValue(rarity, rank, 1), 0);
            EXPECT_TRUE(data.GetFuseCostData(rarity, rank));
        }
    }
    for (int level = 1; level <= 20; ++level)
        EXPECT_TRUE(data.GetGearCost(level) && data.GetTalentUpgradePriceConfig(level));
    EXPECT_FALSE(data.GetTalentUpgradePriceConfig(21));
    EXPECT_EQ(ReadTableFile(TablePath("Crafting")).size(), 20u);
    EXPECT_GE(std::ranges::count_if(data.GetCourierDataByID(1)->m_Foods, [](int food) { return food > 0; }), 9);
    for (int level = 1; level <= data.GetMaxHeroLevel(); ++level) EXPECT_GT(data.GetLevelRequireEXP(level), 0);
    for (int level = 1; level <= 100; ++level) EXPECT_GT(data.GetPassedLevelRewards(level).at(0)->GetAmount(), 0);
}

TEST_F(ShippedTablesTest, GearsTalentsAndAchievementsAreThereAndDescribed) {
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 10, 28, 29, 30, 31}) EXPECT_TRUE(data.GetGearConfigData(id)) << id;
    for (const GearDataConfig& gear : data.Gears()) ExpectFormat(GameText(gear.descriptionID), gear.id);
    for (const EquipmentType kind : kKinds) {
        const auto canBeDrawn = [kind](const auto& gear) {
            return gear.ratePoint > 0 && gear.IsGoodForEquipmentType(kind);
        };
        EXPECT_GE(std::ranges::count_if(data.Gears(), canBeDrawn), 5);
    }
    for (const int id : {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34}) {
        const SkillOnBoard* cell = data.GetCharacterSkill(id);
        ASSERT_TRUE(cell && cell->m_SkillConfig) << id;
        ExpectFormat(cell->m_SkillConfig->GetDescriptionFormat(), id);
    }
    ASSERT_EQ(data.GetAchievementInfos().size(), 12u);
    int id = 0;
    for (const DescriptionInfo& achievement : data.GetAchievementInfos()) {
        EXPECT_EQ(achievement.id, ++id);
        ExpectFormat(achievement.GetDesFormat(), id);
    }
}

TEST_F(ShippedTablesTest, EnemiesAndDronesNameRowsThatExist) {
    for (const EnemyDataConfig& enemy : data.Enemies()) {
        for (int world = 1; world <= GameData::WORLD_ENABLED; ++world)
            EXPECT_GT(data.GetGoldDropByEnemy(enemy.igcDrop, world), 0);
        EXPECT_GT(enemy.health, 0) << enemy.id;
        for (const int id : enemy.attacks) {
            ASSERT_TRUE(data.GetEnemyAttackData(id)) << id;
            EXPECT_GT(data.GetEnemyAttackData(id)->rateOfFire, 0) << id;
        }
    }
    for (int id = 0; id <= 10; ++id) {
        ASSERT_TRUE(data.GetDroneConfigData(id)) << id;
        for (const int weapon : data.GetDroneConfigData(id)->weapons)
            EXPECT_TRUE(weapon == 0 || data.GetDroneWeaponConfigData(weapon)) << id;
    }
}

/// Every enemy whose attack reaches further than the shortest of the heroes' weapons, and why it may. Attack i fires
/// once the hero is within its range and within that of the enemy's first attack. What homes in on the hero, as the
/// tank's rockets do, cannot be stepped out of, so it reaches no further than every hero fires back.
TEST_F(ShippedTablesTest, EnemiesThatOutrangeTheHeroesAreTheOnesThatMay) {
    enum class Why {
        Tower,   ///< It never moves: the hero walks up to it.
        Lobs,    ///< Its shells fall on a mark on the ground, which the hero steps off.
        Dodged,  ///< Its shots fly straight at the speed of a walk or so, and the hero steps aside as he closes in.
        Beam,    ///< It aims and stands still before its beam lasts, which the hero steps out of.
        Minion,  ///< It comes with its mini-boss, in the lair.
        Boss,    ///< It holds the lair, and the hero fights it at the range it keeps.
    };
    using enum Why;
    const std::map<int, Why> kMay{
        {3, Dodged},   {4, Dodged},   {5, Lobs},     {12, Tower},   {14, Minion},  {50, Boss},    {51, Boss},
        {52, Minion},  {53, Boss},    {54, Boss},    {90, Boss},    {103, Dodged}, {104, Dodged}, {105, Tower},
        {106, Dodged}, {108, Dodged}, {109, Dodged}, {110, Dodged}, {150, Boss},   {151, Boss},   {152, Boss},
        {153, Boss},   {154, Boss},   {190, Boss},   {201, Dodged}, {203, Tower},  {204, Dodged}, {205, Dodged},
        {206, Dodged}, {208, Lobs},   {210, Minion}, {211, Minion}, {250, Boss},   {251, Boss},   {252, Boss},
        {253, Boss},   {254, Boss},   {255, Boss},   {305, Dodged}, {307, Dodged}, {308, Beam},   {311, Dodged},
        {350, Boss},   {351, Boss},   {352, Boss},   {353, Boss},   {399, Boss},
    };
    float shortest = std::numeric_limits<float>::max();
    for (const WeaponConfigData* weapon : data.Weapons().All()) shortest = std::min(shortest, weapon->GetAttackRange());
    EXPECT_EQ(shortest, 6.5f);

    std::map<int, Why> outranging;
    for (const EnemyDataConfig& enemy : data.Enemies()) {
        const float first = data.GetEnemyAttackData(enemy.attacks.front())->attackRange;
        for (const int id : enemy.attacks) {
            const EnemyAttackDataConfig& attack = *data.GetEnemyAttackData(id);
            if (std::min(first, attack.attackRange) <= shortest) continue;
            EXPECT_NE(attack.bulletPrefab, "BulletEnemy_Rocket") << "enemy " << enemy.id << ", attack " << id;
            const auto may = kMay.find(enemy.id);
            if (may == kMay.end()) {
                ADD_FAILURE() << "enemy " << enemy.id << " reaches " << attack.attackRange << " with attack " << id;
            } else {
                outranging.insert(*may);
            }
        }
    }
    EXPECT_EQ(outranging, kMay) << "a listed enemy no longer outranges the heroes";
}

/// Plays the campaign on paper: Larz spends only first-win gold, fuses at each level cap, and wears a common set in
/// world 1, a rare one in world 2 and an epic one after that.
TEST_F(ShippedTablesTest, SpendingWhatLevelsPayKeepsUpAndSpendingNothingDoesNot) {
    constexpr std::array kWorn{EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR};
    const CharacterDataConfig& hero = data.GetCharacterDataConfig(LARZ);
    const auto setWorn = [](int level) { return 51 + std::min((level - 1) / 20, 2); };
    // How many of the level's reference enemies the hero kills before one, hitting every second, kills him.
    const auto strength = [&](int level, int itemLevel) {
        const int heroLevel = 1 + level * 3 / 4, enemyLevel = (level - 1) % 20 + 1;
        const EnemyDataConfig& enemy = *data.GetEnemyData((level - 1) / 20 * 100 + 1);
        const WeaponConfigData& weapon = data.GetWeaponDataConfig(setWorn(level));
        const int rank = std::clamp((itemLevel - 1) / 20, 1, 5);
        const double dps = (weapon.GetAttackDamage(itemLevel, rank) + hero.GetAttack(heroLevel).v) * weapon.rateOfFire *
                           weapon.spreadAmount;
        const double hp = hero.GetHP(heroLevel).v + data.GetHelmetDataConfig(setWorn(level)).GetBaseHP(itemLevel) +
                          data.GetArmorDataConfig(setWorn(level)).GetBaseHP(itemLevel);
        return dps / enemy.GetHP(enemyLevel).ToDouble() * hp /
               data.GetEnemyAttackData(enemy.attacks[0])->GetDamage(enemyLevel);
    };

    double gold = 0;
    int itemLevel = 1;
    for (int level = 1; level <= 80; ++level) {
        EXPECT_GT(strength(level, itemLevel), 3.5) << "level " << level << " with items of level " << itemLevel;
        gold += 2 * data.GetPassedLevelRewards(level)[0]->GetAmount();
        const Rarity rarity = data.GetWeaponDataConfig(setWorn(level)).rarity;
        while (itemLevel < 120) {
            double price = 0;
            for (const auto kind : kWorn) price += data.GetEquipmentPrice(kind, 0, itemLevel, rarity).ToDouble();
            if (price > gold) break;
            gold -= price;
            ++itemLevel;
        }
    }
    EXPECT_LT(strength(18, 1), 1.1);
}

}  // namespace
}  // namespace game
