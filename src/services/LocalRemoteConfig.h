#pragma once

#include "services/RemoteConfigService.h"

namespace game {

/// Remote configuration whose server is the `remoteConfig` setting. A service.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    void CheckDependencies(engine::Owner owner, std::function<void(DependencyStatus)> answer) override;
    void SetDefaults(const ConfigDefaults& defaults) override { m_Defaults = defaults; }
    void Fetch(engine::Owner owner, std::function<void(FetchOutcome)> done) override;
    FetchInfo LastFetch() const override { return m_LastFetch; }
    void ActivateFetched() override { m_Active = m_Fetched; }
    std::optional<double> GetValue(std::string_view key) const override;

    /// How the start-up check and a fetch turn out.
    DependencyStatus dependencies = DependencyStatus::Available;
    LastFetchStatus fetchResult = LastFetchStatus::Success;

private:
    using Values = std::map<std::string, double, std::less<>>;

    FetchOutcome FinishFetch();

    ConfigDefaults m_Defaults;
    Values m_Fetched;
    Values m_Active;
    FetchInfo m_LastFetch;
};

}  // namespace game
