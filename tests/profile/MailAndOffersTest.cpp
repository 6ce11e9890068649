/*
 * Checks mail ids, the wait between a ladder's offers and the grant of a daily gift. The fixture
 * loads the config data, stops the clock and creates a ProfileManager, whose profile the gift then
 * changes. The ladder's time passes through RunFor, so its wait can be checked to within a second
 * or two.
 */
#include "config/ConfigTest.h"
#include "core/GameTypes.h"
#include "profile/AdsPackage.h"
#include "profile/MailHandler.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using testing::ElementsAre;

class MailAndOffersTest : public ConfigTest {
protected:
    MailAndOffersTest() {
        // On a stopped clock, which the ticks move on.
        engine::Clock::Set(engine::Clock::UtcNow());
        Object::Create("ProfileManager")->AddComponent<ProfileManager>();
    }

    // As a member, this is initialised before the constructor's body runs, so the config data are
    // loaded by the time ProfileManager is added.
    GameData& data = Load();
};

TEST_F(MailAndOffersTest, MailIdsAreNeverReused) {
    const auto send = [&] {
        MailHandler::SendMail(
            std::make_shared<Mail>(MailType::Client, engine::Clock::UtcNow(), "Hi", "", data.GetPrivilegeDailyPack()));
    };
    send();
    send();
    std::vector<std::string> events;
    for (const char* name : {"OnMailReceived", "UpdateMailNotification", "CheckMailBox"}) {
        EventManager::StartListening(name, &data, [&events, name] { events.push_back(name); });
    }
    // Mail 2 is the newest, so an id taken from the list's size or its last entry would be 2
    // again; the next mail must get 3.
    MailHandler::DeleteMail(2);
    send();

    EXPECT_THAT(events, ElementsAre("CheckMailBox", "UpdateMailNotification", "CheckMailBox", "UpdateMailNotification",
                                    "OnMailReceived"));
    ASSERT_EQ(MailHandler::GetMailList().size(), 2u);
    EXPECT_EQ(MailHandler::GetMailList().back()->m_Id, 3);
}

TEST_F(MailAndOffersTest, ALadderWaitsEightMinutesBetweenOffers) {
    using enum AdsPackageState;
    AdsPackage ladder;
    ladder.Init("ladder", std::vector<AdsSalePackage>(2));
    const auto states = [&] { return std::array{ladder.GetState(0), ladder.GetState(1)}; };
    EXPECT_THAT(states(), ElementsAre(ACTIVE, LOCKED));

    ladder.BoughtPackage();
    // 479 s is one second short of the eight minutes; two more make 481 s, past the end of the
    // wait.
    RunFor(479);
    ladder.Update();
    EXPECT_THAT(states(), ElementsAre(BOUGHT, WAITING));
    RunFor(2);
    ladder.Update();
    EXPECT_THAT(states(), ElementsAre(BOUGHT, ACTIVE));

    ladder.BoughtPackage();
    EXPECT_FALSE(ladder.IsWaitingTime());
}

TEST_F(MailAndOffersTest, ADailyGiftIsMarkedAndGranted) {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    const size_t itemsBefore = profile.eqi.size();
    auto armor = std::make_shared<ItemPackage>();
    armor->initEquipItem(ItemType::ARMOR, 52, 1, 1);
    DailyGiftPack{7, Rarity::RARE, armor}.OnClaim();

    EXPECT_THAT(profile.CaDG, ElementsAre(7));
    EXPECT_EQ(profile.eqi.size(), itemsBefore + 1);
}

}  // namespace
}  // namespace game
