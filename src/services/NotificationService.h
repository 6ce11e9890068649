#pragma once

#include <functional>
#include <string>

#include "engine/base/Clock.h"

namespace game {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool enablesLights = false;
    bool enablesVibration = false;
    int lockScreenVisibility = 0;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;  ///< The device's local time.
};

/// What the game needs of a device's local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// Replaces a channel of the same id.
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    /// Answers the notification's id. Throws for a channel that is not registered.
    virtual int Schedule(Notification notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Whether it is still waiting or already received.
    virtual void Cancel(int id) = 0;
    /// The one handler of notifications that fall due while the game runs. It is kept for the whole run.
    virtual void SetReceivedHandler(std::function<void(int id)> handler) = 0;
};

}  // namespace game
