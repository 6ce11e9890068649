/*
 * Runs whole scene changes and checks what has to hold before, during and after them: the order of
 * the scenes, the loading popup, the managers that outlive a scene, and the settings for sound and
 * vibration. The tests built on BootTest load the first scene themselves, while those on
 * SceneFlowTest begin with the game already started. Both step time forward and then read the
 * state of the shared managers, so the order of the steps within a test matters.
 */
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/IngameEntityManager.h"
#include "core/SimplePool.h"
#include "core/SoundManager.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "match/items/ItemManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Scenes;

// The name must be that of a child of the SoundManager's object that has an AudioSource; the tests
// ask for "Music" and "Effects".
engine::AudioSource& Source(std::string_view name) {
    return *SoundManager::Instance()->GetObject().Child(name)->GetComponent<engine::AudioSource>();
}

// Leaves the start to the test, so that a listener can be added or a display size set before the
// first scene loads.
struct BootTest : GameTest {
    BootTest() : GameTest(Start::Later) {}
};

TEST_F(BootTest, GoesThroughInitSceneOnceAndAgainToTheStartMenuAfterAReload) {
    const engine::LogCapture log;
    const engine::Tracked owner;
    std::vector<std::string> scenes;
    // Added before the load, so that "Boot" itself is the first name written down.
    Scenes::Activated().Add(owner, [&] { scenes.push_back(Scenes::ActiveName()); });
    Scenes::Load("Boot");
    RunFor(3);
    EXPECT_FALSE(Object::Find("LoadingStart"));
    const auto first = GameManager::Instance();

    Scenes::Load("Boot");
    RunFor(3);
    // The first load gives three names and the second only two: InitScene is passed through once,
    // which is also why "Start Load" is logged once.
    EXPECT_THAT(scenes, testing::ElementsAre("Boot", "InitScene", "StartMenu", "Boot", "StartMenu"));
    EXPECT_EQ(log.Count("Start Load"), 1);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->m_CurrentSceneName, "StartMenu");
    EXPECT_FALSE(Object::Find("PopupLoading"));
    EXPECT_EQ(Source("Music").Clip().Path(), "music/menu");
}

TEST_F(BootTest, TheItemManagerOfTheFirstSceneOutlivesItAndALaterCopyTakesOver) {
    Scenes::Load("Boot");
    RunFor(3);
    const Ref<ItemManager> first = ItemManager::Instance();
    ASSERT_TRUE(first);
    // The null entry is only a mark: a list that still has one entry after the reload shows that
    // the first manager kept its state.
    first->AddActiveItem(nullptr);

    Scenes::Load("Boot");
    RunFor(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->IngameActiveItems().size(), 1u);
    EXPECT_TRUE(ItemManager::Instance());
    // The old manager is still alive here, but Instance() already gives the one that came with the
    // reload.
    EXPECT_NE(ItemManager::Instance(), first);
}

// A display's size and what is expected of it: the resolution drawn, the popup's height on the
// canvas and whether the device counts as long.
struct Shape {
    engine::Resolution display, drawn;
    float popupY;
    bool isLong;
};
struct ScreenShapeTest : BootTest, testing::WithParamInterface<Shape> {};

TEST_P(ScreenShapeTest, SetsTheResolutionAndWherePopupsStand) {
    auto& screen = engine::Use<engine::Screen>();
    screen.SetDisplay(GetParam().display);
    Boot();
    EXPECT_EQ((engine::Resolution{screen.Width(), screen.Height()}), GetParam().drawn);
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, "", "");
    const auto rect = GUIManager::Instance()->GetCurrentPopup()->GetRectTransform();
    EXPECT_NEAR(rect->GetObject().LocalPosition().y, GetParam().popupY, 0.01);
    // The bottom edge stays at 0 and the top alone comes down, so the popup's middle moves by half
    // as much: a top at -100 puts it at -50.
    EXPECT_NEAR(rect->OffsetMax().y, 2 * GetParam().popupY, 0.01);
    EXPECT_NEAR(rect->OffsetMin().y, 0, 0.01);
    EXPECT_EQ(GUIManager::Instance()->IsLongDevice, GetParam().isLong);
}

// The third display is brought down to a height of 1080, and 1440 * 1080 / 3040 = 511.6 gives the
// width of 512. The second is long as well, at 2.1 times its width, but it is drawn as it is and
// its popups are not moved.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenShapeTest,
                         testing::Values(Shape{{540, 960}, {540, 960}, 0, false},
                                         Shape{{500, 1050}, {500, 1050}, 0, true},
                                         Shape{{1440, 3040}, {512, 1080}, -50, true}));

struct SceneFlowTest : GameTest {
    // Gives the tests a destination of their own, made from the Screens template, before any of
    // them asks for it.
    SceneFlowTest() { engine::Content::Put("scenes/MainSceneTest.json", R"({"base": "Scenes/Screens"})"); }

    Ref<GameManager> game = GameManager::Instance();
    int calls = 0;
};

TEST_F(SceneFlowTest, ChangesOneSceneAtATimeBehindTheLoadingPopup) {
    const auto entity = Object::Create("Entity")->AddComponent<IngameObject>();
    entity->RegisterInScene();
    SimplePool::Preload(Object::Create("Spark"), 1, "Spark");
    // Paused on purpose: the request has to set the time scale back to 1 by itself.
    game->PauseGame();

    game->ChangeScene("MainSceneTest", [this] { ++calls; });
    game->ChangeScene("StartMenu", [] { ADD_FAILURE() << "a second request must be dropped"; });
    // No frame has run since the request, so the time scale, the emptied entity list and the
    // silent music are the work of ChangeScene itself and not of the load that follows.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IngameEntityManager::Instance()->GetEntityFromID(entity->ID()));
    EXPECT_FALSE(Source("Music").IsPlaying());

    RunFor(1);
    // The back key must not close the loading popup while the change is under way.
    PressBack();
    EXPECT_FALSE(GUIManager::Instance()->GetCurrentPopup()->IsClosing);
    EXPECT_EQ(Scenes::ActiveName(), "InitScene");

    RunFor(0.6f);
    EXPECT_EQ(game->m_CurrentSceneName, "MainSceneTest");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(SimplePool::IsHasPool("Spark"));
    EXPECT_FALSE(Object::Find("PopupLoading"));
    EXPECT_EQ(Source("Music").Clip().Path(), "music/ingame");

    Scenes::Load("InitScene");
    EXPECT_EQ(calls, 2) << "a direct load runs the last request's callback again";
    // The way through Boot to the start menu leaves the old callback alone, so the count stays at
    // 2.
    Scenes::Load("Boot");
    ASSERT_TRUE(RunUntilScene("StartMenu"));
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneFlowTest, APauseBehindTheLoadingPopupDoesNotStopTheChange) {
    game->ChangeScene("MainSceneTest");
    game->PauseGame();
    EXPECT_TRUE(RunUntilScene("MainSceneTest"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneFlowTest, AFaultyCallbackDoesNotLeaveTheLoadingPopupUp) {
    // The exception has to end up as one logged error, and the steps after the callback must still
    // run, or the popup would cover the new scene for good.
    game->ChangeScene("MainSceneTest", [] { throw std::runtime_error("broken"); });
    RunFor(2);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(Object::Find("PopupLoading"));
}

TEST_F(SceneFlowTest, TheVolumesFollowTheSettings) {
    EXPECT_FLOAT_EQ(Source("Effects").Volume(), 0.3f);
    // State 2 silences the effects: their volume drops to 0 and a shot does not even start a clip.
    // The music keeps its own volume.
    GameManager::SetSoundState(2);
    SoundManager::Instance()->Shoot(CharacterType::ADA);
    EXPECT_EQ(Source("Effects").Volume(), 0);
    EXPECT_EQ(Source("Effects").OneShotCount(), 0);
    EXPECT_EQ(Source("Music").Volume(), 1);

    GameManager::SetMusicState(0);
    EXPECT_EQ(Source("Music").Volume(), 0);
    // Music that is switched off is muted and not stopped.
    EXPECT_TRUE(Source("Music").IsPlaying());

    GameManager::SetSoundState(1);
    SoundManager::Instance()->Shoot(CharacterType::ADA);
    SoundManager::Instance()->PickUpItem(IngameItemType::GEAR);
    // The gear was picked up after the shot, yet the shot is still the last clip, so the pick-up
    // plays none on this source.
    EXPECT_EQ(Source("Effects").LastOneShot().Path(), "effects/shoot-ada");
}

TEST_F(SceneFlowTest, VibratesOnlyWhenAllowedAndOnceALevelIsPassed) {
    GameManager::Vibrate();
    ProfileManager::MyProfile().lv = 1;
    GameManager::Vibrate();
    GameManager::SetVibrateState(0);
    GameManager::Vibrate();
    // Only the second of the three calls counts: the first comes before the profile has level 1,
    // the third after the setting is switched off.
    EXPECT_EQ(engine::Use<engine::Device>().vibrations, 1);
}

}  // namespace
}  // namespace game
