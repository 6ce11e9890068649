#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/base/Content.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The game's folders, lowest first, as docs/architecture.md has them. A file includes from its own folder and from
/// those before it; the two files at the top of src/ include from all.
constexpr std::string_view kLayers[] = {"engine", "core",    "config", "profile", "services",
                                        "match",  "enemies", "ui",     "dev"};

/// The source files (never headers) that reach upwards, because a manager low down drives what lies above it. A way
/// names one file, and the start of the paths that it may include: a new file of the same manager reaches up only with
/// a way of its own.
constexpr struct {
    std::string_view from, to;
} kReachesUp[] = {
    {"core/GameManager.cpp", "match/combat/Buff.h"},
    {"core/GameManager.cpp", "match/flow/IngameManager.h"},
    {"core/GameManager.cpp", "profile/"},
    {"core/GameManager.cpp", "services/"},
    {"core/GameManagerSettings.cpp", "profile/"},
    {"core/GameManagerRewards.cpp", "config/RewardPackage.h"},
    {"core/GameManagerRewards.cpp", "ui/menus/main/HUDManager.h"},
    {"core/GameManagerRewards.cpp", "ui/menus/widgets/PanelReward.h"},
    {"core/GameManagerRewards.cpp", "ui/popups/boxes/PopupBox.h"},
    {"core/GameManagerRewards.cpp", "ui/popups/rewards/Flyer.h"},
    {"core/GUIManager.cpp", "services/VideoCard.h"},
    {"core/GUIManager.cpp", "ui/menus/hud/PanelIngame.h"},
    {"core/GUIManagerServices.cpp", "config/GameData.h"},
    {"core/GUIManagerServices.cpp", "ui/menus/widgets/UIToolTip.h"},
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
    {"config/GameDataCrafting.cpp", "profile/"},
    {"config/GameDataLootBoxes.cpp", "profile/"},
    {"config/GameDataPicks.cpp", "profile/"},
    {"config/RewardRecords.cpp", "profile/"},
    {"profile/PlayerProfileHeroes.cpp", "services/AnalysticManager.h"},
    {"profile/PlayerProfileProgress.cpp", "services/FirebaseManager.h"},
    {"profile/ProfileManagerOnline.cpp", "services/"},
    {"profile/ProfileManagerRewards.cpp", "services/"},
    {"match/flow/IngameManager.cpp", "ui/menus/hud/"},
    {"match/flow/IngameManagerLoot.cpp", "enemies/framework/"},
    {"match/flow/IngameManagerLoot.cpp", "ui/menus/hud/"},
    {"match/flow/IngameManagerRooms.cpp", "ui/menus/hud/"},
    {"match/flow/IngameManagerEnd.cpp", "ui/popups/match/"},
    {"match/flow/IngameManagerServices.cpp", "ui/popups/match/"},
    {"match/hero/CharacterParts.cpp", "enemies/framework/"},
    {"match/hero/CharacterPickUps.cpp", "ui/menus/hud/"},
    {"match/hero/CharacterVitals.cpp", "ui/menus/hud/"},
    {"match/hero/Player.cpp", "ui/menus/hud/"},
    {"match/rooms/SpawnPoint.cpp", "enemies/framework/"},
    {"match/rooms/SpawnPointKinds.cpp", "enemies/framework/"},
    {"match/bullets/BulletDroneChain.cpp", "enemies/framework/"},
    {"match/items/Loot.cpp", "ui/menus/hud/"},
    {"match/items/Pickup.cpp", "ui/menus/hud/"},
    {"enemies/framework/EnemyDamage.cpp", "ui/menus/hud/InGameHealthBar.h"},
    {"enemies/minibosses/MiniBoss2.cpp", "ui/menus/hud/InGameHealthBarManager.h"},
    {"enemies/minibosses/MiniBoss5.cpp", "ui/menus/hud/InGameHealthBarManager.h"},
};

int LayerOf(std::string_view folder) {
    const auto found = std::ranges::find(kLayers, folder);
    return found == std::end(kLayers) ? -1 : static_cast<int>(found - std::begin(kLayers));
}

/// The way that lets the file include the path, or none.
const auto* WayUp(std::string_view file, std::string_view included) {
    const auto found = std::ranges::find_if(
        kReachesUp, [&](const auto& way) { return file == way.from && included.starts_with(way.to); });
    return found == std::end(kReachesUp) ? nullptr : &*found;
}

/// "core/GUIManager.cpp: ui/menus/main/HUDManager.h" for each include that breaks the rule, and "unused way: ..." for
/// each way that no include takes, which would let a new one through unseen.
std::vector<std::string> WrongIncludes(const fs::path& sources) {
    std::set<const void*> taken;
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
            if (LayerOf(match[2].str()) <= layer) continue;
            const auto* way = isHeader ? nullptr : WayUp(file.generic_string(), match[1].str());
            if (way) {
                taken.insert(way);
            } else {
                wrong.push_back(fmt::format("{}: {}", file.string(), match[1].str()));
            }
        }
    }
    for (const auto& way : kReachesUp) {
        if (!taken.contains(&way)) wrong.push_back(fmt::format("unused way: {}: {}", way.from, way.to));
    }
    std::ranges::sort(wrong);
    return wrong;
}

TEST(IncludesTest, EachFolderIncludesOnlyFromThoseBelowItSaveTheFilesNamedToReachUpAndEachWayIsTaken) {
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
