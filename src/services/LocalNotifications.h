#pragma once

#include <map>
#include <vector>

#include "services/NotificationService.h"

namespace game {

class SavedFields;

/// Keeps the schedule of notifications in a file of the data directory, and reports those that fall due while the game
/// runs. Nothing shows them while it is closed. A service.
class LocalNotifications final : public NotificationService {
public:
    static constexpr char kFile[] = "notifications.json";

    struct Entry {
        void DescribeSaved(SavedFields& fields);

        int id = 0;
        std::string channel;
        Notification notification;
        bool isReceived = false;
    };

    LocalNotifications();

    void RegisterChannel(NotificationChannel channel) override;
    int Schedule(Notification notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void Cancel(int id) override;
    void SetReceivedHandler(std::function<void(int id)> handler) override { m_ReceivedHandler = std::move(handler); }

    const std::map<std::string, NotificationChannel>& Channels() const { return m_Channels; }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    void DescribeSaved(SavedFields& fields);

private:
    void DeliverDue();
    void Commit();

    std::map<std::string, NotificationChannel> m_Channels;
    std::vector<Entry> m_Entries;
    std::function<void(int id)> m_ReceivedHandler;
    int m_LastId = 0;
    bool m_HasChanged = false;
};

}  // namespace game
