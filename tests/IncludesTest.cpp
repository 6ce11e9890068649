#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/base/Content.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The game's folders, lowest first, as docs/architecture.md has them. A file includes from its own folder and from
/// those before it; the two files at the top of src/ include from all.
constexpr std::string_view kLayers[] = {"engine", "core",    "config", "profile", "services",
                                        "match",  "enemies", "ui",     "dev"};

/// The source files (never headers) that reach upwards, because one manager drives what lies above it.
constexpr struct {
    std::string_view from, to;  ///< A folder; the start of an included path.
} kReachesUp[] = {
    {"core", "config/"},
    {"core", "profile/"},
    {"core", "services/"},
    {"core", "match/"},
    {"core", "ui/"},
    {"config", "profile/"},
    {"profile", "services/"},
    {"match", "enemies/framework/"},
    {"match", "ui/menus/hud/"},
    {"match", "ui/popups/"},
    {"enemies", "ui/menus/hud/"},
};

int LayerOf(std::string_view folder) {
    const auto found = std::ranges::find(kLayers, folder);
    return found == std::end(kLayers) ? -1 : static_cast<int>(found - std::begin(kLayers));
}

bool MayReachUp(std::string_view from, std::string_view included) {
    return std::ranges::any_of(kReachesUp,
                               [&](const auto& way) { return way.from == from && included.starts_with(way.to); });
}

/// "core/GUIManager.cpp: ui/menus/main/HUDManager.h" for each include that breaks the rule.
std::vector<std::string> WrongIncludes(const fs::path& sources) {
    const std::regex include(R"re(^\s*#\s*include\s*"(([a-z]+)/[^"]*)")re");
    std::vector<std::string> wrong;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path file = fs::relative(entry.path(), sources);
        const int layer = LayerOf(file.begin()->string());
        if (layer < 0 || !entry.is_regular_file()) continue;
        const bool isHeader = file.extension() == ".h";
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const int target = LayerOf(match[2].str());
            if (target <= layer || (!isHeader && MayReachUp(kLayers[layer], match[1].str()))) continue;
            wrong.push_back(fmt::format("{}: {}", file.string(), match[1].str()));
        }
    }
    std::ranges::sort(wrong);
    return wrong;
}

TEST(IncludesTest, EachFolderIncludesOnlyFromThoseBelowItSaveTheWaysThatTheManagersReachUp) {
    const fs::path sources = fs::path(engine::Content::Root()) / "../src";
    ASSERT_TRUE(fs::is_directory(sources / "core"));
    EXPECT_EQ(WrongIncludes(sources), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
