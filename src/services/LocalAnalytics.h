#pragma once

#include "services/AnalyticsService.h"

namespace game {

/// Analytics that stay on the machine: one JSON line per event, in a file of the data directory. A service.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr char kFile[] = "analytics.jsonl";
    /// Rather than grow beyond this, the file loses its older half.
    static constexpr size_t kMaxBytes = 512 << 10;

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
};

}  // namespace game
