/*
 * Builds the schedule of reminders afresh whenever the component starts. WhenStarted registers the
 * channels, clears what is still waiting, then schedules the daily texts, full energy and the free
 * box, the last two from the player's profile. Calls to the notification service go through
 * Service(), which alone picks the concrete class.
 */
#include "services/PushNotificationManager.h"

#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/LocalNotifications.h"

namespace game {
namespace {

using engine::TimeSpan;

constexpr char kTitle[] = "Vextors: Quorblin";
constexpr char kFreeBoxChannel[] = "freebox";
constexpr char kEnergyChannel[] = "energy";
constexpr int kDayChannels = 20;
// Must not exceed kDayChannels: each day has a channel of its own, and scheduling on an
// unregistered one throws.
constexpr int kReminderDays = 10;
constexpr int kLowEnergy = 80;
constexpr int kHighImportance = 4;
constexpr int kPublicOnLockScreen = 1;

constexpr std::array kDailyTexts = {
    "Let's protect our planets!!!",
    "Aliens is coming. We need you come back!!!",
    "Come on back! Alien army is coming",
    "The enemy is here, Vextors need you!",
    "The hunt begins.",
};

NotificationService& Service() { return engine::Use<LocalNotifications>(); }

std::string DayChannel(int day) { return fmt::format("day-{}", day); }

void RegisterChannel(const std::string& id) {
    Service().RegisterChannel({.id = id,
                               .name = id,
                               .description = kTitle,
                               .importance = kHighImportance,
                               .canBypassDoNotDisturb = true,
                               .showsBadge = true,
                               .enablesLights = true,
                               .enablesVibration = true,
                               .lockScreenVisibility = kPublicOnLockScreen});
}

void Schedule(const std::string& channel, const char* text, TimeSpan delay) {
    // LocalNotifications compares fire times with this same clock, so the delay counts from the
    // moment of scheduling.
    Service().Schedule({kTitle, text, "icon_0", "icon_1", engine::Clock::Now() + delay}, channel);
}

}  // namespace

void PushNotificationManager::WhenStarted() {
    // Channels come first because the scheduling below needs them. The clearing has to precede the
    // new reminders, or it would remove them as well.
    RegisterChannels();

    Log::Info("Start schedule");
    ClearAllPush();
    ScheduleDailyReminders();
    ScheduleFullEnergy();
    ScheduledFreeBox();
    Log::Info("End schedule");

    // A player who is here needs no reminder. This outlives the component, which ends with its scene.
    Service().SetReceivedHandler([](int id) { Service().Cancel(id); });
}

void PushNotificationManager::ClearAllPush() { Service().CancelAllScheduled(); }

void PushNotificationManager::RegisterChannels() {
    for (int day = 1; day <= kDayChannels; ++day) RegisterChannel(DayChannel(day));
    RegisterChannel(kFreeBoxChannel);
    RegisterChannel(kEnergyChannel);
}

void PushNotificationManager::ScheduleDailyReminders() {
    for (int day = 1; day <= kReminderDays; ++day) {
        // Day 3 goes to channel day-3, three days from now. Each text is drawn on its own, so one
        // may come up on several days.
        Schedule(DayChannel(day), engine::Random::Pick(kDailyTexts), TimeSpan::FromDays(day));
    }
}

void PushNotificationManager::ScheduleFullEnergy() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    // At 80 or more there is no reminder; at 79 one is set for the moment the energy is full.
    if (profile.GetCurrentEnergy() >= kLowEnergy) return;
    Schedule(kEnergyChannel, "Your energy is full, let's come back and shoot Alien down.",
             TimeSpan::FromSeconds(profile.GetTimeToFullEnergy()));
}

void PushNotificationManager::ScheduledFreeBox() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    const double wait = profile.GetTimeToNextAddLootBox();
    // A wait of 0 would fall due at once, so it sets no reminder, and neither does a box video
    // that can be watched already.
    if (profile.IsGoodToWatchLootBoxVideo() || wait == 0) return;
    Schedule(kFreeBoxChannel, "Free Box! Free Box! Free Box! Let's get it, now!", TimeSpan::FromSeconds(wait));
}

}  // namespace game
