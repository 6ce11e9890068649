#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "config/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rooms/GridRoom.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "match/effects/BattleCamera.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/LevelConfigs.h"
#include "match/rooms/Room.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using engine::Template;
using engine::Vec3;

constexpr int kWorlds = 4;

/// Every room that the three modes play. A level's rooms are parts of it, so they are looked at while it lives.
void ForEachShippedRoom(const std::function<void(const engine::Object&)>& look) {
    for (int level = 1; level <= game::GameData::GetWorldLevelMaxByID(kWorlds); ++level) {
        const int world = game::GameData::Instance()->GetWorldByLevel(level - 1);
        const engine::Ref<engine::Object> object =
            engine::Instantiate(engine::Templates::Load(fmt::format("WorldConfig/World_{}_Level_{}", world, level)),
                                engine::kZero, engine::kNoRotation);
        const engine::Ref<game::LevelConfig> config = object->GetComponent<game::LevelConfig>();
        for (int room = 0; room < config->TotalRoom(); ++room) look(*config->GetNextRoomPrefab(room));
        object->DestroyNow();
    }
    for (const char* folder :
         {"Endless/World1", "Endless/World2", "Endless/World3", "Endless/World4", "BossMode/Data"}) {
        for (const Template& room : engine::Templates::LoadAll(folder)) look(*room);
    }
}

/// Screen pixels, upwards, of a node's edge.
float EdgeOf(std::string_view node, bool top) {
    const auto nodes = FindNodes(node);
    EXPECT_FALSE(nodes.empty()) << node;
    if (nodes.empty()) return 0;
    const engine::Rect area = nodes.front()->GetComponent<engine::RectTransform>()->WorldArea();
    return engine::Use<engine::Screen>().CanvasPlaneToScreen(top ? area.max : area.min).y;
}

/// The lowest edge of the HUD at the top of the screen.
float HudEdge() {
    return std::min({EdgeOf("PanelIngame/Status", false), EdgeOf("PanelIngame/Room", false),
                     EdgeOf("PanelIngame/Gold", false), EdgeOf("PanelIngame/Food", false)});
}

/// The screens that the game supports: from a landscape window to the tallest phone.
constexpr const char* kScreens[] = {"608x1080", "500x1083", "456x1064", "1920x1080"};

std::string ScreenName(const testing::TestParamInfo<const char*>& size) {
    constexpr const char* kNames[] = {"NineBySixteen", "NineByNineteenAndAHalf", "NineByTwentyOne", "SixteenByNine"};
    return kNames[size.index];
}

/// The parameter is the screen's size.
class PlayAreaTest : public testing::TestWithParam<const char*> {};

TEST_P(PlayAreaTest, EveryRoomLiesBetweenTheHudAndTheJoystickFromTheStart) {
    // At the start the camera stands as far back as the room lets it, so the far end is then at its highest; in a
    // lair it holds still where the room puts it.
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    Options options;
    options.app.SetSize(GetParam());
    Playtest test(options);
    test.Run("match CAMPAIGN 1 1 NORMAL\nwait 1");
    const float hud = HudEdge();
    const float joystick = EdgeOf("Joystick/Base", true);
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const engine::Ref<game::CameraFollower> follower = camera->GetComponent<game::CameraFollower>();
    const float height = camera->Position().y;

    ForEachShippedRoom([&](const engine::Object& room) {
        SCOPED_TRACE(room.Name());
        const engine::Grid grid = room.GetComponent<engine::GridRoom>()->GetGrid();
        const game::BaseMap& map = *room.GetComponent<game::BaseMap>();
        const Vec3 start = *grid.Find('S');
        camera->SetPosition(
            map.m_CameraStand
                ? map.m_CameraStand->LocalPosition()
                : Vec3{0, height, std::clamp(start.z - follower->CamZOffeset, map.m_CameraMinZ, map.m_CameraMaxZ)});
        // The middle of the far row, where an enemy stands, and the hero's feet.
        const float far = grid.HalfSize().y - engine::Grid::kCellSize / 2;
        EXPECT_LT(camera->WorldToScreen({0, 0, far}).y, hud) << "the far row is under the HUD";
        EXPECT_GT(camera->WorldToScreen(start).y, joystick) << "the hero starts behind the joystick";
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayAreaTest, testing::ValuesIn(kScreens), ScreenName);

/// The parameter is the screen's size.
class BossRoomTest : public testing::TestWithParam<const char*> {};

TEST_P(BossRoomTest, TheCameraShowsEveryLairWhole) {
    // Wherever the hero goes, and so wherever a boss comes at him from: wall to wall, and the far row below the HUD.
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    Options options;
    options.app.SetSize(GetParam());
    for (size_t id = 0, lairs = 1; id < lairs; ++id) {
        Playtest test(options);
        test.Run(fmt::format("match BOSS 1 {} NORMAL", id));
        lairs = engine::Templates::List("BossMode/Data").size();
        const engine::Ref<game::IngameManager> match = game::IngameManager::Instance();
        SCOPED_TRACE(match->CurrentRoom()->GetObject().Name());
        const engine::Vec2 half =
            match->CurrentRoom()->GetComponentInChildren<engine::GridRoom>()->GetGrid().HalfSize();
        const float hud = HudEdge();
        for (const int side : {-1, 1}) {
            test.Run(fmt::format("stick {} 0\nwait 4", side));
            EXPECT_GT(match->CurrentCharacter()->Position().x * side, half.x - 1.5f) << "he did not reach the wall";
            const engine::Ref<engine::Camera> camera = engine::Camera::Main();
            for (const Vec3& corner : {Vec3{-half.x, 0, -half.y}, Vec3{half.x, 0, -half.y}, Vec3{-half.x, 0, half.y},
                                       Vec3{half.x, 0, half.y}}) {
                const Vec3 seen = camera->WorldToViewport(corner);
                EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                    << "the corner at " << corner.x << ", " << corner.z << " is out of the picture";
            }
            // The middle of the far row, and the foot of the near wall.
            const float far = half.y - engine::Grid::kCellSize / 2;
            EXPECT_LT(camera->WorldToScreen({0, 0, far}).y, hud) << "the far row is under the HUD";
            EXPECT_GT(camera->WorldToViewport({0, 0, -half.y - engine::Grid::kCellSize}).y, 0)
                << "the near wall is cut";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BossRoomTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
}  // namespace playtest
