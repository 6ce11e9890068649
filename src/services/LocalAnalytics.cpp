/*
 * Writes analytics as JSON lines to a file in the data folder. LogEvent and SetUserProperty build
 * one object per call and pass it to AppendLine, which stamps the UTC time, makes room if needed
 * and appends.
 */
#include "services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

namespace game {
namespace {

using engine::Json;

void DropOlderHalf(engine::DataFolder& folder) {
    constexpr size_t kKeptBytes = LocalAnalytics::kMaxBytes / 2;
    const std::string lines = folder.Read(LocalAnalytics::kFile);
    // The search starts kKeptBytes from the end, or at the start of a shorter file, and the cut
    // falls after the next newline so that no half line stays. At most 262143 bytes remain.
    const size_t lineEnd = lines.find('\n', lines.size() - std::min(lines.size(), kKeptBytes));
    folder.Write(LocalAnalytics::kFile, lineEnd == lines.npos ? "" : lines.substr(lineEnd + 1));
}

void AppendLine(Json entry) {
    entry["at"] = engine::Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
    // Without an indent an entry stays on one line. Bytes that are not UTF-8 are replaced, where
    // dump would otherwise throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    auto& folder = engine::Use<engine::DataFolder>();
    if (folder.Size(LocalAnalytics::kFile) + line.size() > LocalAnalytics::kMaxBytes) DropOlderHalf(folder);
    folder.Append(LocalAnalytics::kFile, line);
}

}  // namespace

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    AppendLine({{"event", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    AppendLine({{"property", name}, {"value", value}});
}

}  // namespace game
