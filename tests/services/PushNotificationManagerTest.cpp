/*
 * Checks the reminders that the push manager leaves in LocalNotifications, where they outlast the
 * manager itself. A test launches the manager to build the schedule from the profile, and then
 * compares the delays from the current clock or the text of the saved file.
 */
#include "services/PushNotificationManager.h"

#include "engine/storage/DataFolder.h"
#include "services/LocalNotifications.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using engine::Clock;
using engine::Use;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

class RemindersTest : public ProfileTest {
protected:
    /// The manager ends with the first scene.
    void Launch() {
        const auto object = Object::Create("Push");
        object->AddComponent<PushNotificationManager>();
        object->Destroy();
        Tick();
    }

    /// Seconds from now, by channel.
    static std::multimap<std::string, double> Delays() {
        // A multimap keeps two entries on one channel apart, so the sizes checked in the tests
        // count duplicates too.
        std::multimap<std::string, double> delays;
        for (const auto& entry : Use<LocalNotifications>().Entries()) {
            delays.emplace(entry.channel, (entry.notification.fireTime - Clock::Now()).TotalSeconds());
        }
        return delays;
    }
};

TEST_F(RemindersTest, EveryStartReplacesTheSchedule) {
    Profile().ET.cv = 79;
    Profile().ET.tta = 60;
    Profile().LBT.tta = 400;
    Launch();
    EXPECT_EQ(Use<LocalNotifications>().Channels().size(), 22u);
    EXPECT_EQ(Delays().size(), 12u);
    // Ten days of 86,400 seconds.
    EXPECT_THAT(Delays(), Contains(Pair("day-10", 864000)));
    EXPECT_THAT(Delays(), Contains(Pair("energy", 3060)));
    EXPECT_THAT(Delays(), Contains(Pair("freebox", 400)));
    EXPECT_THAT(Use<engine::DataFolder>().Read(LocalNotifications::kFile), HasSubstr("Your energy is full"));

    Profile().ET.cv = 80;
    Profile().LBT.cv = 1;
    Launch();
    // The changed profile needs two reminders fewer; had the second start added to the first
    // schedule, there would be 22.
    EXPECT_EQ(Delays().size(), 10u);
}

TEST_F(RemindersTest, OneThatFallsDueDuringPlayIsCancelled) {
    Launch();
    Clock::Advance(engine::TimeSpan::FromDays(2));
    Tick();
    EXPECT_EQ(Delays().size(), 8u);
    EXPECT_THAT(Use<engine::DataFolder>().Read(LocalNotifications::kFile), testing::Not(HasSubstr("day-2")));
}

}  // namespace
}  // namespace game
