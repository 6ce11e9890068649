#pragma once

#include "core/Engine.h"

namespace game {

/// Schedules the reminders that call the player back: ten daily ones, full energy and the free box. Every start
/// replaces the whole schedule.
class PushNotificationManager : public Component {
public:
    void ClearAllPush();

private:
    void WhenStarted() override;

    static void RegisterChannels();
    static void ScheduleDailyReminders();
    static void ScheduleFullEnergy();
    static void ScheduledFreeBox();
};

}  // namespace game
