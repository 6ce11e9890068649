/*
 * Checks the services' dependencies at creation, then opens the way to analytics and remote
 * configuration. `IsLoaded` is the gate: it is set once the check reports success, and until then
 * analytics calls do nothing.
 */
#include "services/FirebaseManager.h"

#include "core/EventManager.h"
#include "engine/base/Enum.h"
#include "engine/scene/World.h"
#include "services/LocalRemoteConfig.h"

namespace game {

void FirebaseManager::WhenCreated() {
    m_Instance = this;
    GetObject().KeepAcrossScenes();
    Log::Info("Start Config");
    RemoteConfigService& service = engine::Use<LocalRemoteConfig>();
    service.CheckDependencies(this, [this](DependencyStatus status) { OnDependenciesChecked(status); });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (dependencyStatus != DependencyStatus::Available) {
        Log::Error("Could not resolve all dependencies of the services: {}", engine::EnumName(dependencyStatus));
        // Leaving here keeps `IsLoaded` false and starts no fetch, so config reads go on without
        // fetched values from this launch.
        return;
    }
    IsLoaded = true;
    // The defaults go in before the fetch is started. `UpdateRemoteConfigs` is triggered only
    // after a successful fetch, so its listeners can read the new values at once.
    m_FirebaseRemoteConfigManager.SetupDefaultConfigs();
    FetchData([] { EventManager::TriggerEvent(Keys::UpdateRemoteConfigs); });
}

void FirebaseManager::FetchData(std::function<void()> successCallback) {
    m_FirebaseRemoteConfigManager.FetchData(std::move(successCallback));
}

void FirebaseManager::LogAnalyticsEvent(std::string_view eventName, const AnalyticsParameters& parameters) const {
    if (IsLoaded) m_FirebaseAnalyticsManager.LogEvent(eventName, parameters);
}

void FirebaseManager::LogAnalyticsEvent(std::string_view eventName, std::string eventParamete,
                                        double eventValue) const {
    if (IsLoaded) m_FirebaseAnalyticsManager.LogEvent(eventName, std::move(eventParamete), eventValue);
}

void FirebaseManager::SetUserProperty(std::string_view propertyName, std::string_view property) const {
    if (IsLoaded) m_FirebaseAnalyticsManager.SetUserProperty(propertyName, property);
}

}  // namespace game
