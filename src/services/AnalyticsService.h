#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// What the game needs of an analytics service. Either operation may throw.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace game
