/*
 * Puts a player profile through spending, refills, day and week changes, items, skills and
 * purchases, and checks what comes out. A test changes the profile through its calls or fields,
 * moves the time with Clock::Advance or just the device's setting with Clock::Shift, and then
 * ticks or restarts so that timers and saved text take part. After a restart the tests ask
 * Profile() again and use no reference taken before it. The last test works on a MatchData alone.
 */
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/SavedFields.h"
#include "core/StatType.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "profile/AdsPackage.h"
#include "profile/CharacterProfileData.h"
#include "profile/DateTimeManager.h"
#include "profile/EquipmentItemData.h"
#include "profile/Mail.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using engine::Clock;
using engine::TimeSpan;
using enum CharacterType;
using testing::ElementsAre;

// Added twice to a counter, this overflows an int unless the counter stops at its maximum.
constexpr int kMost = std::numeric_limits<int>::max();

class PlayerProfileTest : public ProfileTest {
protected:
    // Keeps the names in the order in which the events are raised, so a test can compare sequence
    // as well as content. The lambda stores the bare pointer, so the names passed must outlive the
    // listener, as literals and the Keys constants do.
    void Listen(std::initializer_list<const char*> events) {
        for (const char* name : events) {
            EventManager::StartListening(name, GameManager::Instance(), [this, name] { m_Events.push_back(name); });
        }
    }

    // Jumps the whole distance before a single tick, so the profile sees one change of day however
    // many days are passed. A test that needs each day counted calls this once per day.
    void PassDays(int days) {
        Clock::Advance(TimeSpan::FromDays(days));
        Tick();
    }
    /// The device's clock is set that far, and no time passes.
    void SetClockByDays(int days) {
        Clock::Shift(TimeSpan::FromDays(days));
        Tick();
    }

    // Tries the ids from 1 to 99 on the same object and returns it at the first match. Ids without
    // a config are skipped before their stat is asked for, and a stat that no gear has fails the
    // test by an exception.
    static std::shared_ptr<GearData> Gear(StatType stat, int level) {
        const auto gear = std::make_shared<GearData>();
        for (int id = 1; id < 100; ++id) {
            gear->Init(id, level);
            if (gear->GetGearDataConfig() && gear->GetGearStatType() == stat) return gear;
        }
        throw std::logic_error("no gear has that stat");
    }

    std::vector<std::string> m_Events;
};

TEST_F(PlayerProfileTest, SpendingTakesAllOrNothingAndCountersSaturate) {
    auto& profile = Profile();
    profile.AddGold(1500);
    Listen({Keys::UpdateGold});
    // One more than the 1500 held: nothing is taken, not even a part, yet the event is still
    // raised once.
    profile.ConsumeGold(1501);
    EXPECT_EQ(profile.ic, "1.5K");
    EXPECT_THAT(m_Events, ElementsAre(Keys::UpdateGold));

    profile.lb = 4;
    profile.lbk = 25;
    profile.ConsumeBoxLegend(10);
    EXPECT_EQ(std::pair(profile.lb, profile.lbk), std::pair(4, 5));

    // The first round reaches the maximum and the second tries to go beyond it. Both amounts are
    // read after a restart, so the capped values must also survive saving and loading.
    for (int i = 0; i < 2; ++i) {
        profile.AddGem(kMost);
        profile.AddGold(BigNumber(999, 30));
    }
    Restart();
    EXPECT_EQ(Profile().GetGem(), kMost);
    EXPECT_EQ(Profile().GetGold(), BigNumber(999, 30));
}

TEST_F(PlayerProfileTest, EachChangeIsAnnouncedToTheScreensThatShowIt) {
    PlayerProfile& profile = Profile();
    Listen({Keys::UpdateGem, Keys::key_energy_time, Keys::UpdateVipBenefits, Keys::UpdateVipStatus,
            Keys::UpdateVIPShopStatus, Keys::UpdateCharacterProfile, Keys::UpdateEXP});
    // Pairs a change with the events it must raise, in order. The cases run one after another on
    // the same profile, so each starts from what the earlier ones left.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { profile.AddGem(5); }, {Keys::UpdateGem}},
        // Also when there are too few to spend.
        {[&] { profile.ConsumeGem(1000); }, {Keys::UpdateGem}},
        {[&] { profile.ConsumeEnergy(10); }, {Keys::key_energy_time}},
        {[&] { profile.AddEnergy(3, true); }, {Keys::key_energy_time}},
        {[&] { profile.AddEnergyToMax(); }, {Keys::key_energy_time}},
        {[&] { profile.AddVipPoint(1); }, {Keys::UpdateVipBenefits, Keys::UpdateVipStatus, Keys::UpdateVIPShopStatus}},
        {[&] { profile.SelectCharacter(LARZ); }, {Keys::UpdateCharacterProfile}},
        {[&] { profile.AddExpToCharacter(static_cast<int>(LARZ), 1); }, {Keys::UpdateEXP}},
    };
    for (const auto& [change, expected] : cases) {
        m_Events.clear();
        change();
        // The energy counter announces itself too, and a screen may hear a change twice.
        m_Events.erase(std::ranges::unique(m_Events).begin(), m_Events.end());
        // Only neighbouring repeats were dropped, so an event that comes back after a different
        // one still counts as a difference here.
        EXPECT_EQ(m_Events, expected) << expected.front();
    }
}

TEST_F(PlayerProfileTest, EnergyRefillsAcrossARestartUpToTheVipMaximum) {
    Profile().ConsumeEnergy(10);
    // A step of energy takes 150 s. In 1000 s six steps are paid, which brings 90 to 96, and 100 s
    // of the seventh have passed, which leaves 50 s.
    Restart(1000);
    EXPECT_EQ(Profile().GetCurrentEnergyProgress(), "96/100");
    EXPECT_EQ(Profile().GetTimeToNextAddEnergy(), "00:00:50");

    // This may go over the maximum: 96 and 30 make 126 while the limit is still 100. The rank
    // added next raises the limit to 160 and leaves the amount alone.
    Profile().AddEnergy(30, false);
    Profile().AddVipPoint(GameData::Instance()->GetVipPoint(3));
    Restart();
    EXPECT_EQ(Profile().GetCurrentEnergyProgress(), "126/160");
    // A day holds 576 steps of 150 s, far more than the 34 missing, so the refill has to stop at
    // 160.
    Restart(86400);
    EXPECT_EQ(Profile().GetCurrentEnergy(), 160);
}

TEST_F(PlayerProfileTest, TheVipLinesGiveTheBonusesThatEachRankApplies) {
    const auto data = GameData::Instance();
    // Taken before any rank is reached, so that the bonus of a rank can be told as the difference
    // from it.
    const int plainLimit = Profile().GetMaxEnery();
    for (int rank = 1; rank <= GameData::kMaxVipRank; ++rank) {
        // The points of a rank are a total from zero, so only the difference to what the profile
        // already has is added.
        Profile().AddVipPoint(data->GetVipPoint(rank) - Profile().vp);
        ASSERT_EQ(Profile().GetVipRank(), rank);
        const auto& lines = data->GetVIPdata(rank)->m_listInfors;
        // Looks for a whole line equal to the text with the figure filled in; a line with the
        // right words and another number does not count.
        const auto shows = [&](int textID, int figure) {
            return std::ranges::find(lines, engine::Format(GameText(textID), figure)) != lines.end();
        };
        EXPECT_TRUE(shows(111, Profile().GetBonusGoldByVip())) << "rank " << rank;
        const int cost = Profile().GetReduceCostFromVIP();
        // Compared as two booleans, so a rank without a reduction must not show the line at all.
        EXPECT_EQ(shows(113, cost), cost > 0) << "rank " << rank;
        EXPECT_TRUE(shows(328, Profile().GetMaxEnery() - plainLimit)) << "rank " << rank;
        EXPECT_EQ(shows(114, 2), Profile().IsGoodToDoubleDailyQuestReward()) << "rank " << rank;
        // The count is compared with a boolean: one such line where the last quest is active, none
        // where it is not, and never two.
        EXPECT_EQ(std::ranges::count(lines, GameText(115)), Profile().IsActiveLastQuest()) << "rank " << rank;
    }
}

TEST_F(PlayerProfileTest, AClockSetBackKeepsEveryRefillWaitWithinItsPeriod) {
    using Timer = RefillCounter& (*)();
    // Functions rather than references, so that the counter is looked up anew on each use and none
    // is held across a restart.
    const std::pair<const char*, Timer> timers[] = {
        {"energy", []() -> RefillCounter& { return Profile().ET; }},
        {"free box", []() -> RefillCounter& { return Profile().LBT; }},
        {"boxes after a win", []() -> RefillCounter& { return Profile().WBT; }},
        {"video gems", []() -> RefillCounter& { return Profile().AG; }},
        {"daily sale", []() -> RefillCounter& { return Profile().JSTRU; }},
        {"endless season", []() -> RefillCounter& { return Profile().EL; }},
        {"end-of-match video", []() -> RefillCounter& { return Profile().ER; }},
    };
    Tick();
    // A full counter has no wait to check, and the loop below asserts that none is full, so
    // something is taken from several of them first.
    Profile().ConsumeEnergy(10);
    Profile().ConsumeWinningBox();
    Profile().ConsumeAdsGem();
    Profile().ConsumeEndGameReward();
    Profile().ga->BoughtPackage();
    Restart();  // The saved text keeps whole seconds.
    std::vector<engine::DateTime> lastSteps;
    for (const auto& [what, timer] : timers) lastSteps.push_back(timer().ltc);
    // Picks the ladder's timer out of its saved text: the ladder is written out, and its field "r"
    // is read back into this struct.
    struct LadderWait {
        TimeRefillUnit r;
        void DescribeSaved(SavedFields& fields) { fields("r", r); }
    };
    const engine::DateTime epoch{1970, 1, 1};
    // Both distances are worked out before the first pass moves the clock, so the second move,
    // back to about 1970, comes on top of the day already taken off.
    for (const double away : {-86400.0, (epoch - Clock::Now()).TotalSeconds()}) {
        SCOPED_TRACE(away);
        Restart(away);
        Tick();
        for (size_t i = 0; i < std::size(timers); ++i) {
            const auto& [what, timer] = timers[i];
            ASSERT_FALSE(timer().IsMaxValue()) << what;
            EXPECT_LE(timer().tta, timer().ta) << what;
            EXPECT_EQ(timer().ltc, lastSteps[i]) << what << ": the saved last step stays";
        }
        LadderWait ladder;
        ReadSavedText(ToSavedText(*Profile().ga), ladder);
        EXPECT_LE(ladder.r.tta, ladder.r.ta) << "a ladder's wait";
    }
    const int energy = Profile().GetCurrentEnergy();
    // One step of 150 s and a second to spare: after both moves back, the next energy must still
    // come within its normal period.
    RunFor(151);
    EXPECT_EQ(Profile().GetCurrentEnergy(), energy + 1);
}

TEST_F(PlayerProfileTest, EachLadderKeepsItsOwnWaitAndHighLevelsUseTheLastBand) {
    Tick();
    Profile().ga->BoughtPackage();
    // One of the eight minutes passes during the restart, so seven are left. The other ladder,
    // where nothing was bought, must not be waiting.
    Restart(60);
    EXPECT_EQ(Profile().ga->GetCurrentReloadTime(), "07M:00S");
    EXPECT_FALSE(Profile().fa->IsWaitingTime());

    // The new day renews the ladder: its count of bought packages is 0 again, and the amounts are
    // taken for the new level. Level 81 gets the same gold as level 80.
    Profile().SetPassedLevel(81);
    PassDays(1);
    EXPECT_EQ(Profile().ga->GetTotalBoughtPackage(), 0);
    EXPECT_EQ(Profile().ga->GetAdsSalePackages().at(1).ip->GetAmount(), GameData::GetAdsGoldList(80).at(1).ToInt());
}

TEST_F(PlayerProfileTest, TheDayChangesOnceAndOnlyForwards) {
    // The game starts at 10:00, so 14 hours are left until midnight.
    EXPECT_EQ(Profile().GetDayResetTime(), "14:00:00");
    Tick();
    EXPECT_EQ(Profile().cod, "05/06/2024 10:00:00");
    // A day back and a day forward end on the day already counted, so td stays 1.
    SetClockByDays(-1);
    SetClockByDays(1);
    EXPECT_EQ(Profile().td, 1);

    Profile().ClaimDailyGift(1);
    Profile().ClaimOnlineReward(1);
    // Five days in one jump count as a single change: td goes from 1 to 2, and CDGI moves from the
    // claimed gift 1 to 2. As gift 2 is not claimed, the next day raises td alone.
    PassDays(5);
    EXPECT_EQ(std::pair(Profile().td, Profile().CDGI), std::pair(2, 2));
    EXPECT_FALSE(Profile().IsClaimedOnlineRewards(1));
    Restart(86400);
    EXPECT_EQ(std::pair(Profile().td, Profile().CDGI), std::pair(3, 2)) << "an unclaimed gift stays current";

    // The argument also sets CDGI to 28 before the call. After that gift the next day wraps CDGI
    // round to 1, raises cm to 2 and starts the count of claimed gifts from 0.
    Profile().ClaimDailyGift(Profile().CDGI = 28);
    PassDays(1);
    EXPECT_EQ(std::tuple(Profile().CDGI, Profile().cm, Profile().GetTotalDailyClaimed()), std::tuple(1, 2, 0));
}

TEST_F(PlayerProfileTest, AClockFarBehindChangesTheDayAtEachMidnightOfTheGamesClock) {
    Tick();
    // Only the device's setting moves, by a year. The game's clock stays at 6 May 2024, so the
    // restart does not count as another day.
    Clock::Shift(TimeSpan::FromDays(-365));
    Restart();
    EXPECT_EQ(Profile().td, 1);
    // The time passes between the two notices, with no tick to see it, so the game's clock has to
    // catch up on the return.
    const auto away = [this](double hours) {
        m_World->NotifyPaused(true);
        Clock::Advance(TimeSpan::FromHours(hours));
        m_World->NotifyPaused(false);
        Tick();
    };
    // From 10:00, 14 hours lead exactly to midnight: the day changes at that instant by the game's
    // clock, though the device shows a date a year earlier.
    away(14);
    EXPECT_EQ(std::pair(Profile().td, *Profile().cod), std::pair(2, std::string("05/07/2024 00:00:00")));
    SetClockByDays(-1);
    // The game's clock reaches 23:00 on 7 May. Setting the device forward again must not bring the
    // change of day early; the hour that follows does.
    away(23);
    SetClockByDays(1);
    EXPECT_EQ(Profile().td, 2) << "the device's clock passes the same midnight again";
    away(1);
    EXPECT_EQ(std::pair(Profile().td, *Profile().cod), std::pair(3, std::string("05/08/2024 00:00:00")));
}

TEST_F(PlayerProfileTest, TheSeasonsCountdownRunsToTheNextWeeklyKey) {
    // From a Monday at 10:00 to the Friday's midnight; rounded up.
    EXPECT_EQ(Profile().GetTimeToEndSeason(), "03D:14H:00M:00S");
    // Leaves 3 days, 13:57:59.5, which is shown rounded up to 58 minutes.
    RunFor(120.5);
    EXPECT_EQ(Profile().GetTimeToEndSeason(), "03D:13H:58M:00S");
    const std::string week = PlayerProfile::GetWeekFromYearString();
    // Leaves half a second, still shown as 1 s and still in the old week. The next half second
    // reaches midnight, where the countdown and the week's key must change together.
    Clock::Advance(TimeSpan::FromSeconds(3 * 86400 + 13 * 3600 + 57 * 60 + 59));
    EXPECT_EQ(Profile().GetTimeToEndSeason(), "00D:00H:00M:01S");
    EXPECT_EQ(PlayerProfile::GetWeekFromYearString(), week);
    Clock::Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Profile().GetTimeToEndSeason(), "07D:00H:00M:00S");
    EXPECT_NE(PlayerProfile::GetWeekFromYearString(), week);
}

TEST_F(PlayerProfileTest, AnOnlineGoalIsAnnouncedOnce) {
    Tick();
    Listen({Keys::OnlineTimeGoal});
    // Just short of the first goal, so that the ticks carry it across. The ticks after that must
    // not announce it again.
    Profile().cot = GameData::Instance()->GetOnlineRewardPackages().at(0).requiredTime - 0.01;
    Tick(5);
    EXPECT_THAT(m_Events, ElementsAre(Keys::OnlineTimeGoal));
}

TEST_F(PlayerProfileTest, ACardSendsThirtyDailyMailsAndOneAtOnce) {
    Tick();
    // The purchase sends two mails: the first daily one, which leaves 29 to come, and at index 1
    // the one with the instant reward.
    ProfileManager::Instance()->BuyIAP("priority");
    EXPECT_EQ(Profile().GetJuniorRemaining(), 29);
    EXPECT_EQ(Profile().mls.at(1)->rewardPackage, GameData::Instance()->GetPrivilegeInstantlyPack());
    // The days are passed one by one, as one long jump would count as a single day. 29 of them
    // bring the remaining mails and six bring none: 30 daily mails and the instant one make 31.
    for (int day = 0; day < 35; ++day) PassDays(1);
    EXPECT_EQ(Profile().mls.size(), 31u);
    EXPECT_EQ(Profile().GetJuniorRemaining(), 0);
}

TEST_F(PlayerProfileTest, WeeklyRewardsOpenAgainEveryFriday) {
    // On a device that has never run the game.
    DateTimeManager::Instance()->GetObject().DestroyNow();
    // The game's clock does not follow the device's clock backwards, so with its saved time still
    // there it could not begin in 2022.
    engine::Prefs::DeleteKey(DateTimeManager::kKey);
    // A Friday, the first day of the week whose key begins with "2022_2".
    Clock::Set({2022, 1, 7});
    Profile().SetEndlessHighScore(35);
    // A lower score must not replace the 35. With it, of the levels claimed next only 3 is
    // accepted, and once: 0 and 4 are refused, and the second 3 adds no entry.
    Profile().SetEndlessHighScore(20);
    for (const int level : {0, 3, 3, 4}) Profile().ClaimEndlessReward(EndlessDifficulty::NORMAL, level);
    Profile().ClaimEndlessReward(EndlessDifficulty::HEROIC, 1);
    EXPECT_THAT(Profile().elrw, ElementsAre("2022_2_Nm_3"));

    // Measures the way from the game's clock, not the device's, and advances both by it. It can
    // only lead forwards.
    const auto passTo = [](engine::DateTime time) { Clock::Advance(time - DateTimeManager::UtcNow()); };
    // Thursday's last minute still belongs to the old week; the Friday reached next opens the
    // reward again.
    passTo({2022, 1, 13, 23, 59});
    EXPECT_TRUE(Profile().IsClaimedEndlessReward(EndlessDifficulty::NORMAL, 3));
    passTo({2022, 1, 14});
    EXPECT_FALSE(Profile().IsClaimedEndlessReward(EndlessDifficulty::NORMAL, 3));

    // A clock set back to an earlier week pays nothing again, also after a restart.
    Profile().ClaimEndlessReward(EndlessDifficulty::NORMAL, 1);
    // The second date lies in an earlier year as well. In both passes the claim must land on the
    // key of the latest week reached, so the list keeps two entries.
    for (const engine::DateTime back : {engine::DateTime{2022, 1, 13}, engine::DateTime{2021, 12, 30}}) {
        Clock::Set(back);
        Restart();
        Profile().ClaimEndlessReward(EndlessDifficulty::NORMAL, 1);
        EXPECT_TRUE(Profile().IsClaimedEndlessReward(EndlessDifficulty::NORMAL, 1)) << back.ToString();
    }
    EXPECT_THAT(Profile().elrw, ElementsAre("2022_2_Nm_3", "2022_3_Nm_1"));
}

TEST_F(PlayerProfileTest, LevelsAndStarsOnlyRise) {
    Profile().SetPassedLevel(19);
    EXPECT_FALSE(Profile().IsUnlockedWorldByID(2));
    EXPECT_TRUE(Profile().WinLevelByWorld(25));
    // Level 20 is below the 25 already passed, so it is no progress.
    EXPECT_FALSE(Profile().WinLevelByWorld(20));
    EXPECT_TRUE(Profile().IsUnlockedWorldByID(2));

    using enum LevelDifficulty;
    // A win adds one star at most: the first on CRAZY gives 1, not 3. HARD raises it to 2, NORMAL
    // adds nothing to that, and the second win on CRAZY gives the third.
    for (const auto& [difficulty, stars] : {std::pair{CRAZY, 1}, {HARD, 2}, {NORMAL, 2}, {CRAZY, 3}}) {
        Profile().IncreaseStarByLevel(4, difficulty);
        EXPECT_EQ(Profile().GetStarByLevel(4), stars);
    }
}

TEST_F(PlayerProfileTest, TheThreeListsOfItemsStayInStep) {
    auto& profile = Profile();
    // The id alone does not decide: with a kind that does not match, nothing is removed.
    profile.RemoveEquipmentItem(2, EquipmentType::ARMOR);
    EXPECT_EQ(profile.eqi.size(), 3u) << "item 2 is a helmet";
    profile.RemoveHelmet(2);
    EXPECT_THAT(profile.GetHelmets(LARZ), testing::IsEmpty());
    EXPECT_EQ(profile.GetCharacterProfile(LARZ)->GetEquippedHelmetID(), CharacterProfileData::kNoItem);

    EXPECT_THROW(profile.AddNewWeapon(9999, 1, 1), std::out_of_range);
    EXPECT_THROW(profile.AddNewWing(9999, 1, 1), std::out_of_range);
    // The refused items used up no id, and the removed helmet's id is not given out again, so the
    // wing gets 4 although two items are left.
    const int wing = profile.AddNewWing(1, 1, 1);
    EXPECT_EQ(wing, 4);
    // Equipped through one hero and read from another: the wing is shared between them.
    profile.EquipItem(EquipmentType::WING, HANK, wing);
    EXPECT_EQ(profile.GetCharacterProfile(LARZ)->wg, wing);

    const int weapon = profile.AddRandomLarzWeapon(std::array{0.009f, 0.0f, 0.5f, 0.0f});
    profile.EquipItem(EquipmentType::WEAPON, LARZ, weapon);
    Restart();
    EXPECT_EQ(Profile().GetSelectedWeaponByCharacter(1)->GetRarity(), Rarity::EPIC);
    EXPECT_THAT(Profile().GetAllUnUsingWeapons(), ElementsAre(Profile().eqi.at(0)));
    EXPECT_EQ(Profile().GetCharacterEquipmentGroup(1)->GetTotalItems(), 3);
}

TEST_F(PlayerProfileTest, ImprovingAnItemCountsForItsKindAlone) {
    auto& profile = Profile();
    // Set above what ranking up the weapon reaches, to show that this record never falls. The
    // armor's starts lower and rises to 2.
    profile.hwr = 5;
    profile.RankUpItem(1, EquipmentType::WEAPON);
    profile.RankUpItem(3, EquipmentType::ARMOR);
    profile.LevelUpItem(2, EquipmentType::HELMET);
    profile.MarkCraftWing();
    EXPECT_THAT((std::array{profile.hwr, profile.hhr, profile.har, profile.hwgr}), ElementsAre(5, 0, 2, 0));
    EXPECT_THAT((std::array{profile.tuw, profile.tuh, profile.tua, profile.tuwg}), ElementsAre(0, 1, 0, 0));
    EXPECT_THAT((std::array{profile.tcw, profile.tch, profile.tca, profile.tcwg}), ElementsAre(0, 0, 0, 1));
}

TEST_F(PlayerProfileTest, FuseWorthFollowsRarityRankAndLevel) {
    // A row holds the rank before the level, while init takes the level first.
    for (const auto& [helmetID, rank, level, worth] :
         {std::tuple{51, 0, 1, 250}, {52, 2, 10, 4200}, {53, 1, 5, 1575}, {54, 4, 3, 15575}}) {
        HelmetData helmet;
        helmet.init(helmetID, level, rank);
        EXPECT_EQ(helmet.GetFuseWorth(), worth) << helmetID;
    }
}

TEST_F(PlayerProfileTest, AHeroGainsAPointPerLevelUpToTheLastRow) {
    const auto data = GameData::Instance();
    const auto hero = Profile().GetCharacterProfile(LARZ);
    // Enough for levels 2 and 3 with 30 left over. The previous level is the one before the whole
    // gain, so 1 and not 2, and two levels give two points.
    Profile().AddExpToCharacter(1, data->GetLevelRequireEXP(2) + data->GetLevelRequireEXP(3) + 30);
    EXPECT_EQ(std::tuple(hero->lv, hero->exp, hero->GetPreviousLevel(), Profile().sp), std::tuple(3, 30, 1, 2));

    // Twice the largest int would overflow a plain sum. The level has to stop at the last row,
    // with its progress shown as full.
    for (int i = 0; i < 2; ++i) Profile().AddExpToCharacter(1, kMost);
    EXPECT_EQ(hero->lv, data->GetMaxHeroLevel());
    EXPECT_EQ(hero->GetCurrentEXPProgress(), 1);
    Restart();
    EXPECT_EQ(Profile().sp, data->GetMaxHeroLevel() - 1);
}

TEST_F(PlayerProfileTest, AnItemUsesItsFirstGearOfAStatAndTheHeroAllOfThem) {
    const auto hero = Profile().GetCharacterProfile(LARZ);
    const auto weapon = hero->GetEquippedWeaponData();
    // Without talents, the hero's and his weapon's attack before any percentage.
    const double base = Profile().GetAttackFromCharacter(LARZ).ToDouble();
    const double plain = hero->GetTotalAttack().ToDouble();
    const auto first = Gear(StatType::ATK, 1);
    const auto second = Gear(StatType::ATK, 9);
    weapon->ApplyGear(first, 1);
    // Applied at 3, this gear is read back at 2 below.
    weapon->ApplyGear(second, 3);
    hero->UpdateGearData();

    EXPECT_EQ(weapon->GetGearData(2), second);
    EXPECT_EQ(weapon->GetGearValue(StatType::ATK), first->GetGearValue());
    // The percentages of the two gears are added first and then taken of the base alone, so
    // neither gear multiplies the other. The weapon by itself reports only its first gear of the
    // stat.
    const double percent = first->GetGearValue() + second->GetGearValue();
    EXPECT_NEAR(hero->GetTotalAttack().ToDouble(), plain + base * percent / 100, 1e-3);
    EXPECT_NEAR(Profile().GetAttackFromCharacter(LARZ).ToDouble(), base, 1e-3);
}

TEST_F(PlayerProfileTest, ASkillOpensTheNextOfItsChainAndStopsAtTwenty) {
    // Skill 12 is still closed, and a refused upgrade returns 0. Otherwise the call returns the
    // skill's new points, so 11 counts from 1 to 20 and its next upgrade gives 0.
    EXPECT_EQ(Profile().UpgradeSkillDataByID(12), 0);
    for (int points = 1; points <= 20; ++points) EXPECT_EQ(Profile().UpgradeSkillDataByID(11), points);
    EXPECT_EQ(Profile().UpgradeSkillDataByID(11), 0);
    // One point in a skill is enough to open the next, so the order of the ids matters here.
    for (const int id : {12, 13, 14}) EXPECT_EQ(Profile().UpgradeSkillDataByID(id), 1);
    EXPECT_EQ(Profile().sds.size(), 6u);
}

TEST_F(PlayerProfileTest, ABundleIsGrantedAtTheAmountThatIsShown) {
    const auto manager = ProfileManager::Instance();
    ItemPackage gold(ItemType::GOLD, 0);
    gold.k = 2;
    gold.initRandomAmount(10, 20);
    // Fixes the draw between 10 and 20 at 13; doubled by k, that grants 26.
    const engine::ScriptedRandom random{13};
    EXPECT_EQ(manager->ProcessItemPack(gold)->GetAmount(), 26);
    EXPECT_EQ(Profile().GetGold().ToInt(), 26);

    ItemPackage weapons(ItemType::WEAPON, 3);
    weapons.initEquipItem(ItemType::WEAPON, 52, 4, 50);
    manager->ProcessItemPack(weapons);
    ASSERT_EQ(Profile().eqi.size(), 4u);
    EXPECT_EQ(Profile().eqi.back()->GetLevelProgressString(), "1/40");

    // Recipes of one kind add up in one amount: 3 and 2 make 5.
    for (const int amount : {3, 2}) manager->ProcessItemPack({ItemType::HELMET_RECIPE, amount});
    EXPECT_EQ(Profile().GetRecipeAmount(RecipeType::Helmet, ALL), 5);
}

TEST_F(PlayerProfileTest, AShopPackIsGrantedAtOnceAndAnUnknownOneNotAtAll) {
    Listen({Keys::TurnOffLoading, Keys::BuyIAPSuccess, Keys::UpdateShop});
    const auto onSuccess = [this] { m_Events.push_back("callback"); };
    // Comparing the whole profile as text shows that an unknown id changes nothing at all,
    // whichever field it might touch.
    const std::string before = Profile().ToJsonString();
    ProfileManager::Instance()->BuyIAP("no_such_pack", onSuccess);
    EXPECT_EQ(Profile().ToJsonString(), before);
    EXPECT_THAT(m_Events, testing::IsEmpty());

    ProfileManager::Instance()->BuyIAP("gempack2", onSuccess);
    const auto* pack = GameData::Instance()->GetIAPPackageByProductID("gempack2");
    EXPECT_EQ(std::tuple(Profile().cc, Profile().vp, Profile().ra), std::tuple(pack->GetGemEarn(), pack->vipPoint, 1));
    // The callback comes last, so it runs when the three events have already been raised.
    EXPECT_THAT(m_Events, ElementsAre(Keys::TurnOffLoading, Keys::BuyIAPSuccess, Keys::UpdateShop, "callback"));

    for (const char* id : {"double_gold_quarter", "double_gold_week"}) ProfileManager::Instance()->BuyIAP(id);
    EXPECT_EQ(Profile().GetPremiumMemberProductID(), "double_gold_week");
}

TEST(MatchDataTest, LootMergesByKindAndANewMatchKeepsWhatItDoesNotName) {
    MatchData match;
    match.InitNewMatch(2, 25, 0, LevelDifficulty::HARD, GameMode::CAMPAIGN);
    // The second call returns the same entry and raises its amount to 100, so a kind of item has
    // one entry.
    const auto gold = match.AddItem(ItemType::GOLD, 50);
    EXPECT_EQ(match.AddItem(ItemType::GOLD, 50), gold);
    EXPECT_EQ(gold->GetAmount(), 100);

    EXPECT_FALSE(match.IsActiveDropGear());
    // Two rooms use up the cooldown of the new match; the five gears added after that close the
    // drop again.
    for (int room = 0; room < 2; ++room) match.ConsumeDropGearCooldown();
    EXPECT_TRUE(match.IsActiveDropGear());
    for (int id = 1; id <= 5; ++id) match.AddGear(id);
    EXPECT_FALSE(match.IsActiveDropGear());

    // The boss match does not name a world or level, so w and lv keep 2 and 25, while df goes back
    // to NORMAL and the loot is emptied.
    match.InitNewBossMatch(3, GameMode::BOSS);
    EXPECT_EQ(std::tuple(match.w, match.lv, match.df), std::tuple(2, 25, LevelDifficulty::NORMAL));
    EXPECT_TRUE(match.its.empty() && match.gs.empty() && match.IsNewMatch());
    // Clear resets the level but keeps the mode and cb.
    match.Clear();
    EXPECT_EQ(std::tuple(match.gm, match.cb, match.lv, match.isN), std::tuple(GameMode::BOSS, 3, 0, 0));
}

}  // namespace
}  // namespace game
