#pragma once

#include "services/AnalyticsService.h"

namespace game {

/// Hands events to the analytics service, and keeps its failures away from the game.
class FirebaseAnalyticsManager {
public:
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) const;
    void LogEvent(std::string_view name, std::string parameterName, int value) const;
    void LogEvent(std::string_view name, std::string parameterName, double value) const;
    void SetUserProperty(std::string_view name, std::string_view value) const;
};

}  // namespace game
