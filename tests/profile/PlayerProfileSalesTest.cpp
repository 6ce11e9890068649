/*
 * Walks a profile through its offers: super sales, starter packs, judge sales, and the quiet hours
 * after a purchase. A test moves the device's clock, has DateTimeManager take up the new time and
 * ticks, so that an offer that has run out gives way to the next. Where a whole start of the game
 * matters, it restarts the profile instead. Countdowns are compared with two or three neighbouring
 * texts, because the ticks themselves use up a little time.
 */
#include <set>

#include "config/GameData.h"
#include "core/GameManager.h"
#include "profile/DateTimeManager.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using engine::TimeSpan;

class SalesTest : public ProfileTest {
protected:
    /// Without a time server, asking again moves the network clock to the device's.
    void Pass(TimeSpan span) {
        // The clock has to move before LoadTimeCurrent asks for it, and the ticks come last so
        // that the profile works with the new time.
        engine::Clock::Advance(span);
        DateTimeManager::Instance()->LoadTimeCurrent();
        Tick(2);
    }
    // A second more than a day, so that a day's wait has run out and is not just about to.
    void PassADay() { Pass(TimeSpan::FromSeconds(86401)); }

    static std::string StarterPack(int index) {
        return GameData::Instance()->GetStarterPackages().at(index)->productID;
    }
};

TEST_F(SalesTest, ASuperSaleEndsAfterItsTwoDaysAndTheDailyOfferFollows) {
    const std::string sale = GameData::Instance()->GetSuperSalePackages().at(0)->productID;
    // As a saved or adopted profile holds one: on the full timer that older builds left it, reset as it began.
    for (const bool isSaved : {false, true}) {
        SCOPED_TRACE(isSaved ? "saved" : "begun");
        Tick();
        if (isSaved) {
            Profile().SSPID = sale;
            Profile().SSTRU.Reset();
            Restart();
        } else {
            Profile().ActiveSuperSale(sale);
        }
        Tick();
        EXPECT_THAT(Profile().GetSaleCooldownTime(),
                    testing::AnyOf("02D:00H:00M:00S", "01D:23H:59M:59S", "01D:23H:59M:58S"));
        // Two seconds short of the two days. The ticks since the sale began may have used up part
        // of those, hence 1 or 2 s left.
        Pass(TimeSpan::FromSeconds(2 * 86400 - 2));
        EXPECT_EQ(Profile().SSPID, sale);
        EXPECT_THAT(Profile().GetSaleCooldownTime(), testing::AnyOf("00D:00H:00M:01S", "00D:00H:00M:02S"));
        Pass(TimeSpan::FromSeconds(2));
        EXPECT_EQ(Profile().SSPID, "");
        // The daily offer may be held in either STID or SID, so it is missing only when both are
        // empty.
        EXPECT_FALSE(Profile().STID.empty() && Profile().SID.empty()) << "no daily offer follows";
        EXPECT_THAT(Profile().GetSaleCooldownTime(), testing::AnyOf("24H:00M:00S", "23H:59M:59S", "23H:59M:58S"));
    }
}

TEST_F(SalesTest, ASuperSaleThatRanOutWhileTheGameWasClosedIsOverAtTheStart) {
    const std::string sale = GameData::Instance()->GetSuperSalePackages().at(0)->productID;
    Tick();
    Profile().ActiveSuperSale(sale);
    Tick();
    m_World->NotifyQuit();
    engine::Clock::Advance(TimeSpan::FromSeconds(2 * 86400 + 3600));
    // As the game starts: the profile loads before the game manager listens to what its timers raise.
    GameManager::Instance()->GetObject().DestroyNow();
    Object::Create("GameManager")->AddComponent<GameManager>();
    StartProfile();
    Tick();
    EXPECT_EQ(Profile().SSPID, "");
    EXPECT_FALSE(Profile().STID.empty() && Profile().SID.empty()) << "no daily offer follows";
    EXPECT_THAT(Profile().GetSaleCooldownTime(), testing::AnyOf("24H:00M:00S", "23H:59M:59S", "23H:59M:58S"));
}

TEST_F(SalesTest, StarterPacksComeDayByDayOrOnPurchase) {
    Tick();
    EXPECT_THAT(Profile().SIDL, testing::ElementsAre(StarterPack(0)));
    PassADay();
    EXPECT_EQ(Profile().STID, StarterPack(1));

    Pass(TimeSpan::FromHours(5));
    // The next pack comes at once but does not begin a new day: 24 h less the 5 h already passed
    // leaves 19 h.
    Profile().CreatStarterSale();
    Tick();
    EXPECT_EQ(Profile().STID, StarterPack(2));
    EXPECT_THAT(Profile().GetSaleCooldownTime(), testing::AnyOf("19H:00M:00S", "18H:59M:59S"));

    Restart(86400);
    EXPECT_EQ(Profile().STID, StarterPack(3));
}

TEST_F(SalesTest, JudgeSalesFollowWithoutRepeats) {
    Tick();
    // The first tick brought pack 0 and three days bring packs 1 to 3. The fourth day finds the
    // starter packs used up, so STID turns to "done" and the offers are then read from SID.
    for (int day = 0; day < 4; ++day) PassADay();
    EXPECT_EQ(Profile().STID, "done");
    EXPECT_EQ(Profile().STD, 4);

    const size_t packs = GameData::Instance()->GetSalePackages().size();
    // A round of as many days as there are packs must show each pack once. The check after
    // PassADay also covers the seam between two rounds, where the last offer of one could come
    // again as the first of the next.
    for (int pass = 0; pass < 20; ++pass) {
        std::set<std::string> seen;
        for (size_t day = 0; day < packs; ++day) {
            const std::string offer = Profile().SID;
            seen.insert(offer);
            PassADay();
            ASSERT_NE(Profile().SID, offer);
        }
        ASSERT_EQ(seen.size(), packs);
    }
}

TEST_F(SalesTest, APurchaseQuietsThePopupsForEightHours) {
    EXPECT_TRUE(Profile().IsReadyShowSale());
    Profile().SaveTimeBuySale();
    // 479 minutes, then one more to make 480: the popups return as the eighth hour is complete.
    Pass(TimeSpan::FromMinutes(8 * 60 - 1));
    EXPECT_FALSE(Profile().IsReadyShowSale());
    Pass(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Profile().IsReadyShowSale());

    // A purchase time that cannot be read as a date must not keep the popups quiet.
    Profile().TSS = "not a date";
    EXPECT_TRUE(Profile().IsReadyShowSale());
}

TEST_F(SalesTest, AClockSetBackCountsTheQuietHoursOnAcrossRestarts) {
    Profile().SaveTimeBuySale();
    const auto bought = Profile().TSS;
    Restart(-3 * 86400.0);
    EXPECT_FALSE(Profile().IsReadyShowSale());
    EXPECT_EQ(Profile().TSS, bought) << "the purchase time stays";
    // 28740 s and then 60 s make up the whole eight hours. The three days that the clock was set
    // back neither lengthen the wait nor count towards it.
    Restart(8 * 3600 - 60);
    EXPECT_FALSE(Profile().IsReadyShowSale());
    Restart(60);
    EXPECT_TRUE(Profile().IsReadyShowSale()) << "a wait longer than its eight hours";
}

TEST_F(SalesTest, AnOrdinaryJudgeSaleEndsTheDoubleGems) {
    const auto& packs = GameData::Instance()->GetIAPPackages();
    Profile().SetDoubleGemPack(true);
    Profile().CheckSaleDoublePack();
    // Checks both directions: the gem packs are doubled, and packs of other types are not.
    for (const IAPPackage* pack : packs) EXPECT_EQ(pack->isDouble, pack->iapType == IAP_TYPE::GEM_PACK);

    Profile().CreatJudgeSale();
    Profile().CheckSaleDoublePack();
    EXPECT_TRUE(std::ranges::none_of(packs, &IAPPackage::isDouble));
}

}  // namespace
}  // namespace game
