/*
 * Forwards events and user properties to the local analytics service. The calls end in
 * `CallService`, which logs a standard exception and carries on, so a failed event is lost, not
 * retried.
 */
#include "services/FirebaseAnalyticsManager.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "services/LocalAnalytics.h"

namespace game {
namespace {

template <class Call>
void CallService(Call call) {
    try {
        // The lookup sits inside the try as well, so a failure to obtain the service is handled
        // like a failed call.
        AnalyticsService& service = engine::Use<LocalAnalytics>();
        call(service);
    } catch (const std::exception& failure) {
        engine::Log::Info("EX {}", failure.what());
    }
}

}  // namespace

void FirebaseAnalyticsManager::LogEvent(std::string_view name, const AnalyticsParameters& parameters) const {
    CallService([&](AnalyticsService& service) { service.LogEvent(name, parameters); });
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, std::string parameterName, int value) const {
    // The braces make a one-element list, which selects the overload above.
    LogEvent(name, {{std::move(parameterName), value}});
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, std::string parameterName, double value) const {
    LogEvent(name, {{std::move(parameterName), value}});
}

void FirebaseAnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) const {
    CallService([&](AnalyticsService& service) { service.SetUserProperty(name, value); });
}

}  // namespace game
