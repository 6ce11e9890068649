/*
 * Takes the game through its boot scene to the start menu, then loads the init scene, removes the
 * boot screen and waits until the loading popup is gone. An assertion that fails ends Boot at that
 * step.
 */
#include "support/GameTest.h"

#include "core/Keys.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace game {

GameTest::GameTest(Start start) {
    if (start == Start::Now) Boot();
}

void GameTest::Boot() {
    ASSERT_TRUE(engine::Scenes::Load(Keys::Scene_Boot));
    ASSERT_TRUE(RunUntilScene(Keys::Scene_StartMenu));
    engine::Scenes::Load(Keys::Scene_Init);
    if (const auto bootScreen = Object::Find("LoadingStart")) bootScreen->DestroyNow();
    ASSERT_TRUE(RunUntil([] { return !Object::Find("PopupLoading"); }));
}

bool GameTest::RunUntilScene(std::string_view name) {
    return RunUntil([&] { return engine::Scenes::ActiveName() == name; });
}

void GameTest::PressBack() {
    // Both events are posted before the one tick.
    for (const bool isDown : {true, false})
        engine::Use<engine::Input>().Post(engine::input::KeyChanged{engine::Key::Escape, isDown});
    Tick();
}

}  // namespace game
