/*
 * Supplies tuning values by key, preferring the remote service's and falling back to a built-in
 * table. A fetch stores the caller's action, and `FetchComplete` activates the new values before
 * running it. `GetValues` checks the range at every read, so an unusable remote value never
 * reaches the game.
 */
#include "services/FirebaseRemoteConfigManager.h"

#include <limits>

#include "core/Keys.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "services/LocalRemoteConfig.h"

namespace game {
namespace {

using engine::Log;

// These values skip the check in `IsUsable`, so an entry added here must itself fit an `int`, and
// a difficulty point must be at least 1.
const ConfigDefaults kDefaults = {
    {Keys::key_remote_interstitial, 0},
    {Keys::key_remote_interstitial_time, 240},
    {Keys::key_remote_blood, 0},
    {Keys::key_remote_level_length, 0},
    {Keys::key_remote_difficulty_point, 100},
    {Keys::key_remote_difficulty_point1, 100},
    {Keys::key_remote_difficulty_point2, 100},
    {Keys::key_remote_difficulty_point3, 100},
};

RemoteConfigService& Service() { return engine::Use<LocalRemoteConfig>(); }

/// Every caller truncates to an `int`, and a difficulty point that came out as 0 would give enemies no health.
bool IsUsable(std::string_view key, double value) {
    // A remote difficulty point of 0.5 is below 1 and gives way to the default of 100. NaN fails
    // both comparisons and is refused too.
    const int least = key.starts_with(Keys::key_remote_difficulty_point) ? 1 : std::numeric_limits<int>::min();
    return value >= least && value <= std::numeric_limits<int>::max();
}

const char* Describe(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Canceled: return "Fetch canceled.";
        case FetchOutcome::Faulted: return "Fetch encountered an error.";
        default: return "Fetch completed successfully!";
    }
}

}  // namespace

void FirebaseRemoteConfigManager::SetupDefaultConfigs() { SetupDefaultConfigs(kDefaults); }

// `GetValues` falls back on `kDefaults`, not on this argument, so other defaults take effect only
// through the service.
void FirebaseRemoteConfigManager::SetupDefaultConfigs(const ConfigDefaults& defaults) {
    try {
        Service().SetDefaults(defaults);
    } catch (const std::exception&) {
        // `GetValues` knows the in-app defaults without the service.
    }
}

void FirebaseRemoteConfigManager::FetchData(std::function<void()> fetchSuccessCallback) {
    // Only the latest action is kept: a second fetch started before the first completes replaces
    // its action.
    m_FetchSuccessCallback = std::move(fetchSuccessCallback);
    Service().Fetch(this, [this](FetchOutcome outcome) { FetchComplete(outcome); });
}

void FirebaseRemoteConfigManager::FetchComplete(FetchOutcome outcome) {
    Log::Info("{}", Describe(outcome));
    // The outcome passed in is only logged; the status read here decides whether anything is
    // activated.
    const RemoteConfigService::FetchInfo info = Service().LastFetch();
    switch (info.status) {
        case LastFetchStatus::Success:
            // Activation comes before the action, which may read the new values straight away.
            Service().ActivateFetched();
            Log::Info("Remote data loaded and ready (last fetch time {0}).", info.fetchTime.ToString());
            // A copy: the action may start another fetch.
            if (const auto action = m_FetchSuccessCallback) action();
            break;
        case LastFetchStatus::Throttled: Log::Info("Fetch throttled until {}", info.throttledEndTime.ToString()); break;
        case LastFetchStatus::Error: Log::Info("Fetch failed for unknown reason"); break;
        case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
        case LastFetchStatus::OtherFailure: break;
    }
}

double FirebaseRemoteConfigManager::GetValues(std::string_view key) const {
    if (const auto value = Service().GetValue(key); value && IsUsable(key, *value)) return *value;
    const auto fallback = kDefaults.find(key);
    return fallback == kDefaults.end() ? 0 : fallback->second;
}

}  // namespace game
