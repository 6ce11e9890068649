#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Ref.h"

namespace game {

enum class DependencyStatus { Available, UnavailableOther };
enum class FetchOutcome { Completed, Canceled, Faulted };
enum class LastFetchStatus { Pending, Success, Throttled, Error, OtherFailure };

using ConfigDefaults = std::map<std::string, int, std::less<>>;

/// What the game needs of a remote-configuration service. Answers come in a later tick, unless their owner is gone.
class RemoteConfigService {
public:
    struct FetchInfo {
        LastFetchStatus status = LastFetchStatus::Pending;
        engine::DateTime fetchTime;
        engine::DateTime throttledEndTime;
    };

    virtual ~RemoteConfigService() = default;

    /// The start-up check, which speaks for the analytics service too.
    virtual void CheckDependencies(engine::Owner owner, std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetDefaults(const ConfigDefaults& defaults) = 0;
    /// Never served from a cache. What it brings counts only after `ActivateFetched`.
    virtual void Fetch(engine::Owner owner, std::function<void(FetchOutcome)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void ActivateFetched() = 0;
    /// Empty for a key with neither an activated value nor a default.
    virtual std::optional<double> GetValue(std::string_view key) const = 0;
};

}  // namespace game
