#pragma once

#include "services/RemoteConfigService.h"

namespace game {

/// The tuning values that can change without a new build: their in-app defaults, and the fetch that replaces them.
class FirebaseRemoteConfigManager : public engine::Tracked {
public:
    void SetupDefaultConfigs();
    void SetupDefaultConfigs(const ConfigDefaults& defaults);
    /// The action runs once the fetched values are in force, and not at all when the fetch fails.
    void FetchData(std::function<void()> fetchSuccessCallback);
    double GetValues(std::string_view key) const;

private:
    void FetchComplete(FetchOutcome outcome);

    std::function<void()> m_FetchSuccessCallback;
};

}  // namespace game
