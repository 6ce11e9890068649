/*
 * Keeps the notifications in memory and works on them in two engine phases: DeliverDue marks and
 * reports what has fallen due, and Commit writes the list to the data folder. Changes only set
 * m_HasChanged, so several of them between two commits cost one write. Channels serve to check
 * Schedule and are not saved.
 */
#include "services/LocalNotifications.h"

#include "core/SavedFields.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

namespace game {

LocalNotifications::LocalNotifications() {
    // The file of the last run is not read: every start replaces the whole schedule.
    engine::World::Current().On(engine::Phase::Network, [this] { DeliverDue(); });
    engine::World::Current().On(engine::Phase::Commit, [this] { Commit(); });
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    const std::string id = channel.id;
    m_Channels[id] = std::move(channel);
}

int LocalNotifications::Schedule(Notification notification, const std::string& channelId) {
    if (!m_Channels.contains(channelId)) throw std::invalid_argument("no notification channel is named " + channelId);
    // Ids start at 1 and are not reused during a run. A refused channel uses none up.
    m_Entries.push_back({++m_LastId, channelId, std::move(notification)});
    m_HasChanged = true;
    return m_LastId;
}

void LocalNotifications::CancelAllScheduled() {
    // Received entries stay until Cancel removes them by id.
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.isReceived; });
    m_HasChanged = true;
}

void LocalNotifications::Cancel(int id) {
    // The |= keeps an earlier change that still waits to be written, and an unknown id causes no
    // write.
    m_HasChanged |= std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; }) > 0;
}

void LocalNotifications::DeliverDue() {
    const engine::DateTime now = engine::Clock::Now();
    std::vector<int> due;
    for (Entry& entry : m_Entries) {
        // A fire time equal to now counts as due. Marking the entry before the handler runs keeps
        // it from being reported twice.
        if (entry.isReceived || entry.notification.fireTime > now) continue;
        entry.isReceived = m_HasChanged = true;
        due.push_back(entry.id);
    }
    // Only after the walk: the handler changes the list.
    if (m_ReceivedHandler) std::ranges::for_each(due, m_ReceivedHandler);
}

void LocalNotifications::Commit() {
    // The flag is cleared before the write, so after a failure the list waits in memory for the
    // next change, which writes it whole.
    if (!std::exchange(m_HasChanged, false)) return;
    try {
        engine::Use<engine::DataFolder>().Write(kFile, ToSavedText(*this));
    } catch (const std::runtime_error& failure) {
        engine::Log::Warning("The notifications were not saved: {}", failure.what());
    }
}

void LocalNotifications::DescribeSaved(SavedFields& fields) { fields("notifications", m_Entries); }

void LocalNotifications::Entry::DescribeSaved(SavedFields& fields) {
    fields("id", id);
    fields("channel", channel);
    fields("title", notification.title);
    fields("text", notification.text);
    fields("smallIcon", notification.smallIcon);
    fields("largeIcon", notification.largeIcon);
    fields("fireTime", notification.fireTime);
    fields("isReceived", isReceived);
}

}  // namespace game
