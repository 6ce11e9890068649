/*
 * Checks how tables are read and how far a bad cell, row or file spreads. The tests put their own
 * rows under a sheet's name, run a reader or the whole load, and compare the values and the log
 * with what they expect. A bad row costs a log line and the rest goes on, while a file that is no
 * table ends the load. The last tests reload texts and gift calendars on a GameData that is
 * already filled.
 */
#include "config/ConfigTest.h"
#include "core/StatType.h"
#include "engine/app/Platform.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LoadingTest = ConfigTest;

// Rank_2 and Rank_3 hold two lines split by '|', which a weapon accepts and an outfit does not.
// Rank_4 names no known stat, so it reads as NONE with the value 1.
constexpr char kRanks[] =
    R"("Rank_1": "ATK:5", "Rank_2": "ATK:10|HP:1", "Rank_3": "HP:20|ATK:50", "Rank_4": "crit:1:9", "Rank_5": "ATK:1")";

std::string WeaponRow(std::string_view cells) { return fmt::format(R"({{{}, {}, "SubWeapons": 0}})", cells, kRanks); }

TEST_F(LoadingTest, EachColumnKindHasItsRules) {
    using Reader = double (*)(const TableRow&);
    const Reader whole = [](const TableRow& row) -> double { return row.Whole("A"); };
    const Reader wholeOr7 = [](const TableRow& row) -> double { return row.Whole("A", 7); };
    const Reader decimal = [](const TableRow& row) -> double { return row.Decimal("A"); };
    const Reader truncated = [](const TableRow& row) -> double { return row.Truncated("A", 0); };
    const Reader bigExponent = [](const TableRow& row) -> double { return row.Big("A").m; };
    const Reader listSize = [](const TableRow& row) -> double { return row.WholeList("A", '|').size(); };
    const Reader textSize = [](const TableRow& row) -> double { return row.Text("A").size(); };
    const std::optional<double> fails;
    // An empty optional means that the read must fail. A default covers a key that is absent, null
    // or empty, but not a value of the wrong kind: with 7 as the default, "" gives 7 while "x" and
    // [1] fail. As text, 1.50 keeps its spelling and so has four characters. M counts as two steps
    // of a thousand.
    const std::tuple<const char*, Reader, std::optional<double>> cases[] = {
        {R"("A": 120)", whole, 120},
        {R"("A": "-120")", whole, -120},
        {R"("A": 1.0)", whole, fails},
        {R"("A": 2147483648)", whole, fails},
        {R"("A": "")", whole, fails},
        {R"("A": [1])", wholeOr7, fails},
        {R"("A": "")", wholeOr7, 7},
        {R"("A": null)", wholeOr7, 7},
        {R"("a": 1)", wholeOr7, 7},
        {R"("B": {"A": 1})", wholeOr7, 7},
        {R"("A": "x")", wholeOr7, fails},
        {R"("A": 2.5)", decimal, 2.5},
        {R"("A": "2,5")", decimal, fails},
        {R"("A": -12.9)", truncated, -12},
        {R"("A": 1e20)", truncated, fails},
        {R"("A": "1.5M")", bigExponent, 2},
        {R"("A": "1.5Q")", bigExponent, fails},
        {R"("A": "1|2|3")", listSize, 3},
        {R"("A": "1|x")", listSize, fails},
        {R"("A": "")", listSize, fails},
        {R"("A": 1.50)", textSize, 4},
        {R"("B": 1)", textSize, 0},
    };
    for (const auto& [cells, read, expected] : cases) {
        PutTable("Sample", fmt::format("[{{{}}}]", cells));
        // The log runs on across the cases, so each one counts only what it added.
        const int failuresBefore = m_Log.Count("Erro  ");
        std::optional<double> value;
        ForEachRow("Sample", [&value, read = read](const TableRow& row) { value = read(row); });
        EXPECT_EQ(value, expected) << cells;
        EXPECT_EQ(m_Log.Count("Erro  ") - failuresBefore, expected ? 0 : 1) << cells;
    }
}

TEST_F(LoadingTest, AFileThatIsNoTableIsALoadFailure) {
    // Even an element that is not an object, as in [1], fails the whole file instead of being
    // skipped like a bad row.
    for (const char* text : {"", "[{]", "{}", "7", "[1]", "[[]]"}) {
        PutTable("Sample", text);
        EXPECT_THROW(ReadTableFile(TablePath("Sample")), engine::ContentError) << text;
    }
    EXPECT_THROW(ReadTableFile(TablePath("Absent")), engine::ContentError);
}

TEST_F(LoadingTest, BadRowsAndItemsAreLoggedAndSkipped) {
    // Two of the five enemies stay: the first row has no ID, the third repeats ID 1 and the fourth
    // has no Attacks. The x in "3,x,5" drops only that item, so its row lives on with 3 and 5.
    PutTable("Enemy", R"([{"Attacks": 1}, {"ID": 1, "Attacks": "3,x,5", "Health": "1K", "IncreaseHealth": 50},
                          {"ID": 1, "Attacks": 9}, {"ID": 2}, {"ID": 3, "Attacks": 1}])");
    PutTable("SkillBoard",
             R"([{"ID": 1, "SkillID": "x,13"}, {"ID": 2, "SkillID": "12,13"}, {"ID": 3, "SkillID": "12,13,14"}])");
    const GameData& data = Load();

    EXPECT_EQ(data.Enemies().size(), 2u);
    EXPECT_THAT(data.GetEnemyData(1)->attacks, ElementsAre(3, 5));
    // Level 11 adds ten increases to the base: 1000 + 10 × 50 = 1500, held as 1.5 with one step of
    // a thousand.
    EXPECT_EQ(data.GetEnemyData(1)->GetHP(11), BigNumber(1.5, 1));
    EXPECT_EQ(data.GetCharacterSkill(1)->GetSkillStatType(), StatType::NONE);
    EXPECT_EQ(data.GetCharacterSkill(3)->m_SkillConfig, data.GetSkillConfig(12));
    EXPECT_EQ(m_Log.Count("Erro  "), 3);
    for (const char* line : {"Errr 0 e ", "Errr 1 e ", "Errr 2 e "}) EXPECT_EQ(m_Log.Count(line), 1) << line;
}

TEST_F(LoadingTest, ABadEnemyAttackNamesTheLastColumnBegun) {
    PutTable("EnemyAttack", R"([{}, {"ID": 1, "Damage": 12.9}, {"ID": 1}, {"ID": 2, "BulletAmount": 2.5}, {}])");
    EXPECT_EQ(Load().GetEnemyAttackData(1)->damage, 12);

    std::vector<std::string> columns;
    for (const auto& line : m_Log.Lines()) {
        if (line.text.starts_with("Error Column :")) columns.push_back(line.text.substr(line.text.find(':') + 1));
    }
    // The column name is carried from row to row. The last row is empty and fails before it begins
    // a column, so it reports the BulletAmount at which the row before it stopped.
    EXPECT_THAT(columns, ElementsAre("", "BulletPrefab", "BulletAmount", "BulletAmount"));
}

TEST_F(LoadingTest, ABrokenTableEndsTheLoadAndTheGame) {
    PutTable("Enemy", "[{");
    const GameData& data = Load();

    EXPECT_THAT(data.GetLoadFailure(), HasSubstr("tables/Enemy.json"));
    EXPECT_THAT(engine::Use<engine::Device>().fatalError, HasSubstr("tables/Enemy.json"));
    // Tables read before Enemy stay usable, so the weapon is found, while the packages that come
    // later were never filled.
    EXPECT_NE(data.GetWeaponConfigData(51), nullptr);
    EXPECT_TRUE(data.GetIAPPackages().empty());
    EXPECT_EQ(m_Log.Count("Load Data Enemy"), 1);
}

TEST_F(LoadingTest, ASecondCopyDestroysItself) {
    const GameData& first = Load();
    EXPECT_EQ(&Load(), &first);
    EXPECT_EQ(m_Log.Count("Load Data Enemy Done"), 1);
}

TEST_F(LoadingTest, EquipmentGoesIntoThePoolsOfItsHero) {
    PutTable("LarzWeapon",
             "[" + WeaponRow(R"("ID": 7, "Character": 1, "Damage": 100, "incDamage": 10, "SpecID": 1)") + "]");
    PutTable("HankWeapon", "[" + WeaponRow(R"("ID": 7, "Character": 2)") + "]");
    PutTable("SubWeapon", "[" + WeaponRow(R"("ID": 8, "Character": 1)") + "]");
    PutTable("HelmetHank", fmt::format(R"([{{"ID": 1, {}}}])", kRanks));
    const GameData& data = Load();

    const WeaponConfigData& weapon = data.GetWeaponDataConfig(7);
    // At level 10 the base is 100 + 9 × 10 = 190. Rank 1 gives 5% and rank 2 gives 10%, so 190 ×
    // 1.15 = 218.5. Rank 3 opens with HP, so its ATK:50 adds nothing.
    EXPECT_FLOAT_EQ(weapon.GetAttackDamage(10, 3), 218.5f) << "only a rank's first line counts";
    EXPECT_EQ(weapon.GetStatConfigByRank(4), (StatConfig{StatType::NONE, 1}));
    EXPECT_EQ(weapon.GetSpecialAbility(), data.GetSpecialAbilityConfig(1));
    EXPECT_THAT(data.GetLarz_WeaponDataConfig(), ElementsAre(&weapon, data.GetWeaponConfigData(8)));
    EXPECT_THAT(data.Weapons().Dropping(DropGate::Under20), ElementsAre(&weapon));
    EXPECT_EQ(data.GetHank_WeaponDataConfig().size(), 1u) << "a duplicate stays with its own hero";
    EXPECT_TRUE(data.GetActiveHank_WeaponDataConfig().empty());
    EXPECT_TRUE(data.GetActiveAda_WeaponDataConfig().empty());
    EXPECT_EQ(data.Helmets().Find(1), nullptr) << "an outfit's rank has one line";
    // One line is for the repeated ID 7, the other for the helmet.
    EXPECT_EQ(m_Log.Count("Erro  "), 2);
}

TEST_F(LoadingTest, ALanguageChangeRefillsTheTextsAndTellsTheScreens) {
    engine::Prefs::SetInt("key_language", static_cast<int>(LANGUAGE_ID::JP));
    engine::Content::Put(TextsPath("FR"), R"([{"ID": 0, "Fallback": "EN"}, {"ID": 125, "Text": "Oui"}])");
    engine::Content::Put(TextsPath("DE"), R"([{"ID": 125, "Text": "Ja"}, {"ID": 111, "Text": "+{0}% Gold"}])");
    engine::Content::Put(TextsPath("IT"), R"([{"ID": 125, "Text": "Sì"}, {"ID": 125}, {"ID": 126, "Text": "OK"}])");
    GameData& data = Load();
    EXPECT_EQ(data.GetCurrentLanguage(), LANGUAGE_ID::EN);
    const VIPClass& vip = *data.GetVIPdata(1);
    ASSERT_EQ(vip.m_listInfors.size(), 2u);
    EXPECT_EQ(vip.m_listInfors[0], "+25% gold in battle");
    std::vector<std::string> events;
    for (const char* name : {"UpdateShopInfo", "UpdateText"}) {
        // Listening starts after the load, so only the later changes are recorded. UpdateShopInfo
        // is registered first, so the order expected below is that of the firing.
        EventManager::StartListening(name, &data, [&events, name] { events.push_back(name); });
    }

    data.LoadGameText(LANGUAGE_ID::FR);
    // Text 126 comes from EN through the Fallback row. The DE texts have no such row, so there 126
    // is empty, and so is the second VIP line.
    EXPECT_EQ(GameText(125) + GameText(126), "OuiOK");
    EXPECT_THAT(events, ElementsAre("UpdateText", "UpdateShopInfo"));

    data.LoadGameText(data.GetLanguageInfo("de")->languageID);
    EXPECT_EQ(GameText(125) + GameText(126), "Ja");
    EXPECT_THAT(vip.m_listInfors, ElementsAre("+25% Gold", ""));

    events.clear();
    // The second IT row stops the reading: 125 is already replaced, 126 is not reached, the
    // language stays the one set before and no event goes out.
    EXPECT_THROW(data.LoadGameText(LANGUAGE_ID::IT), engine::ContentError);
    EXPECT_EQ(GameText(125) + GameText(126), "Sì");
    EXPECT_EQ(data.GetCurrentLanguage(), LANGUAGE_ID::GR);
    EXPECT_TRUE(events.empty());
}

TEST_F(LoadingTest, GiftCalendarsAlternate) {
    PutTable("DG_Month_1", R"([{"Day": 4}])");
    PutTable("DG_Month_2", R"([{"Day": 1, "Item": 12, "ID2": 53, "Amount": 1, "Rarity": 3}])");
    GameData& data = Load();
    EXPECT_TRUE(data.GetDailyGiftPack().empty());

    // Month 3 reads DG_Month_1 and month 4 reads DG_Month_2. The second load refills the list
    // instead of extending it, and the gift held from the first stays readable. Its absent Amount
    // reads as -1.
    data.LoadDailyGiftPack(3);
    const auto held = data.GetDailyGiftPack().at(0);
    data.LoadDailyGiftPack(4);
    EXPECT_EQ(held->m_ItemPack->am, -1);
    ASSERT_EQ(data.GetDailyGiftPack().size(), 1u);
    EXPECT_EQ(data.GetDailyGiftPack()[0]->m_ItemPack->i2, 53);
}

}  // namespace
}  // namespace game
