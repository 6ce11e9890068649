#pragma once

#include "core/Engine.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/FirebaseRemoteConfigManager.h"

namespace game {

/// Starts the remote configuration and the analytics at launch, and is the game's way to both.
class FirebaseManager : public Component {
public:
    /// Empty before the first scene.
    static Ref<FirebaseManager> Instance() { return m_Instance; }

    /// The fetched value once there is one, until then the in-app default; 0 for an unknown key. It always fits an
    /// `int`, and a difficulty point is never below 1.
    double GetConfigValue(std::string_view key) const { return m_FirebaseRemoteConfigManager.GetValues(key); }
    void FetchData(std::function<void()> successCallback);

    /// Until it is, the three operations below drop what they are given.
    bool IsFirebaseReady() const { return IsLoaded; }
    void LogAnalyticsEvent(std::string_view eventName, const AnalyticsParameters& parameters) const;
    void LogAnalyticsEvent(std::string_view eventName, std::string eventParamete, double eventValue) const;
    void SetUserProperty(std::string_view propertyName, std::string_view property) const;

private:
    void WhenCreated() override;
    void OnDependenciesChecked(DependencyStatus status);

    static inline Ref<FirebaseManager> m_Instance;

    bool IsLoaded = false;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    FirebaseAnalyticsManager m_FirebaseAnalyticsManager;
    FirebaseRemoteConfigManager m_FirebaseRemoteConfigManager;
};

}  // namespace game
