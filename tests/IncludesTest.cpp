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

/// The source files (never headers) that reach upwards, because a manager low down drives what lies above it. A way
/// names a file, or the start of the names of one manager's files ("core/GameManager" is GameManager.cpp,
/// GameManagerRewards.cpp and GameManagerSettings.cpp), and the start of the paths that it may include.
constexpr struct {
    std::string_view from, to;
} kReachesUp[] = {
    {"core/GameManager", "config/RewardPackage.h"},
    {"core/GameManager", "match/combat/Buff.h"},
    {"core/GameManager", "match/flow/IngameManager.h"},
    {"core/GameManager", "profile/"},
    {"core/GameManager", "services/"},
    {"core/GameManager", "ui/menus/main/HUDManager.h"},
    {"core/GameManager", "ui/menus/widgets/PanelReward.h"},
    {"core/GameManager", "ui/popups/boxes/PopupBox.h"},
    {"core/GameManager", "ui/popups/rewards/Flyer.h"},
    {"core/GUIManager", "config/GameData.h"},
    {"core/GUIManager", "services/VideoCard.h"},
    {"core/GUIManager", "ui/menus/hud/PanelIngame.h"},
    {"core/GUIManager", "ui/menus/widgets/UIToolTip.h"},
    {"core/IngameEntityManager.cpp", "match/items/"},
    {"core/PrefabManager.cpp", "match/effects/"},
    {"core/UtilssWorld.cpp", "match/flow/IngameManager.h"},
    {"core/SpriteManager.cpp", "config/"},
    {"core/SpriteManager.cpp", "profile/"},
    {"core/UIGameText.cpp", "config/GameData.h"},
    {"core/PopupLoading.cpp", "config/GameData.h"},
    {"core/PopupMessage.cpp", "config/GameData.h"},
    {"core/PopupTutorial.cpp", "profile/"},
    {"core/UIIngameNotification.cpp", "profile/Achievement.h"},
    {"core/UIIngameNotification.cpp", "ui/menus/widgets/UIItemReward.h"},
    {"config/GameData", "profile/"},
    {"config/RewardRecords.cpp", "profile/"},
    {"profile/PlayerProfile", "services/AnalysticManager.h"},
    {"profile/PlayerProfile", "services/FirebaseManager.h"},
    {"profile/ProfileManager", "services/"},
    {"match/flow/IngameManager", "enemies/framework/"},
    {"match/flow/IngameManager", "ui/menus/hud/"},
    {"match/flow/IngameManager", "ui/popups/match/"},
    {"match/hero/Character", "enemies/framework/"},
    {"match/hero/Character", "ui/menus/hud/"},
    {"match/hero/Player.cpp", "ui/menus/hud/"},
    {"match/rooms/SpawnPoint", "enemies/framework/"},
    {"match/bullets/BulletDroneChain.cpp", "enemies/framework/"},
    {"match/items/Loot.cpp", "ui/menus/hud/"},
    {"match/items/Pickup.cpp", "ui/menus/hud/"},
    {"enemies/framework/EnemyDamage.cpp", "ui/menus/hud/InGameHealthBar.h"},
    {"enemies/minibosses/MiniBoss", "ui/menus/hud/InGameHealthBarManager.h"},
};

int LayerOf(std::string_view folder) {
    const auto found = std::ranges::find(kLayers, folder);
    return found == std::end(kLayers) ? -1 : static_cast<int>(found - std::begin(kLayers));
}

bool MayReachUp(std::string_view file, std::string_view included) {
    return std::ranges::any_of(
        kReachesUp, [&](const auto& way) { return file.starts_with(way.from) && included.starts_with(way.to); });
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
            if (target <= layer || (!isHeader && MayReachUp(file.generic_string(), match[1].str()))) continue;
            wrong.push_back(fmt::format("{}: {}", file.string(), match[1].str()));
        }
    }
    std::ranges::sort(wrong);
    return wrong;
}

TEST(IncludesTest, EachFolderIncludesOnlyFromThoseBelowItSaveTheFilesNamedToReachUp) {
    const fs::path sources = fs::path(engine::Content::Root()) / "../src";
    ASSERT_TRUE(fs::is_directory(sources / "core"));
    EXPECT_EQ(WrongIncludes(sources), std::vector<std::string>{});
}

/// "core/GameManager: profile/" for each pair of the table in docs/architecture.md, a row standing for each of its
/// files with each of its paths.
std::vector<std::string> DocumentedReaches(const fs::path& doc) {
    const std::regex named("`([^`]+)`");
    const auto names = [&](const std::string& cell) {
        std::vector<std::string> found;
        for (std::sregex_iterator it(cell.begin(), cell.end(), named), end; it != end; ++it) found.push_back((*it)[1]);
        return found;
    };
    std::vector<std::string> reaches;
    std::ifstream in(doc);
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "| from | to | why |") {
            inTable = true;
            continue;
        }
        if (!inTable || line.starts_with("|---")) continue;
        if (!line.starts_with('|')) break;
        const size_t second = line.find(" | "), third = line.find(" | ", second + 3);
        if (third == std::string::npos) {
            ADD_FAILURE() << "A row without three cells: " << line;
            break;
        }
        for (const std::string& from : names(line.substr(0, second))) {
            for (const std::string& to : names(line.substr(second, third - second))) {
                reaches.push_back(fmt::format("{}: {}", from, to));
            }
        }
    }
    std::ranges::sort(reaches);
    return reaches;
}

TEST(IncludesTest, TheArchitectureNamesTheSameReachesUpAsTheTest) {
    std::vector<std::string> tested;
    for (const auto& way : kReachesUp) tested.push_back(fmt::format("{}: {}", way.from, way.to));
    std::ranges::sort(tested);
    EXPECT_EQ(DocumentedReaches(fs::path(engine::Content::Root()) / "../docs/architecture.md"), tested);
}

}  // namespace
}  // namespace game
