/*
 * Plays a remote configuration service from the settings and two preset results. Fetch marks
 * itself pending and ends a frame later in FinishFetch; the values reach GetValue only once
 * ActivateFetched has copied them.
 */
#include "services/LocalRemoteConfig.h"

#include "core/EventManager.h"
#include "engine/app/Settings.h"
#include "engine/scene/World.h"

namespace game {
namespace {

constexpr double kThrottledHours = 1;

}  // namespace

void LocalRemoteConfig::CheckDependencies(engine::Owner owner, std::function<void(DependencyStatus)> answer) {
    EventManager::AddEventNextFrame(owner, [this, answer = std::move(answer)] { answer(dependencies); });
}

void LocalRemoteConfig::Fetch(engine::Owner owner, std::function<void(FetchOutcome)> done) {
    m_LastFetch.status = LastFetchStatus::Pending;
    EventManager::AddEventNextFrame(owner, [this, done = std::move(done)] { done(FinishFetch()); });
}

FetchOutcome LocalRemoteConfig::FinishFetch() {
    const engine::DateTime now = engine::Clock::Now();
    // Recorded for failures too, and before the caller's callback runs, so that it can read
    // LastFetch. A fetch throttled at 14:00 names 15:00 as the end.
    m_LastFetch = {.status = fetchResult, .fetchTime = now};
    if (fetchResult == LastFetchStatus::Throttled) m_LastFetch.throttledEndTime = now.AddHours(kThrottledHours);
    if (fetchResult == LastFetchStatus::Pending) return FetchOutcome::Canceled;
    if (fetchResult != LastFetchStatus::Success) return FetchOutcome::Faulted;
    // A failed fetch has returned by now, so the values of the last good one stay.
    m_Fetched = engine::Use<engine::Settings>().remoteConfig;
    return FetchOutcome::Completed;
}

std::optional<double> LocalRemoteConfig::GetValue(std::string_view key) const {
    // An activated value wins over a default: with 90 activated and 120 as the default, the answer
    // is 90.
    if (const auto active = m_Active.find(key); active != m_Active.end()) return active->second;
    if (const auto fallback = m_Defaults.find(key); fallback != m_Defaults.end()) return fallback->second;
    return std::nullopt;
}

}  // namespace game
