/*
 * Checks when a tutorial hint opens, what passes it and what makes it give way. Each test puts a
 * marker button on the main canvas, triggers a hint and looks for the popup one tick later, since
 * the trigger itself returns nothing to check.
 */
#include "core/TutorialType.h"
#include "profile/TutorialManager.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/Keys.h"
#include "core/PopupTutorial.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "profile/ProfileManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TutorialTest : public GameTest {
protected:
    Ref<Object> AddMarker(std::string_view rect = R"({})") {
        return Make(fmt::format(R"({{ "rect": {}, "button": {{}},
                                    "components": {{ "TutorialElement": {{ "m_TutorialID": "CraftTab" }} }} }})",
                                rect),
                    GUIManager::Instance()->GetMainCanvas());
    }

    bool Opens(TutorialType type) {
        TutorialManager::Instance()->TryTriggerTutorial(type);
        Tick();
        return Object::FindComponent<PopupTutorial>();
    }
};

// Each condition is taken away in turn: the right scene, a marker with the hint's own id, and a
// marker that is active. The click on the marked button marks the hint as passed, and from then on
// it stays shut.
TEST_F(TutorialTest, AHintOpensOnItsShownMarkerUntilItIsPassed) {
    AddMarker();
    EXPECT_FALSE(Opens(TutorialType::CraftTab)) << "this scene has no hints";

    ASSERT_TRUE(engine::Scenes::Load(Keys::Scene_MainMenu));
    const Ref<Object> marker = AddMarker();
    EXPECT_FALSE(Opens(TutorialType::CraftRecipe));
    marker->SetActive(false);
    EXPECT_FALSE(Opens(TutorialType::CraftTab));
    marker->SetActive(true);
    ASSERT_TRUE(Opens(TutorialType::CraftTab));

    marker->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(ProfileManager::MyProfile().IsTutorialPassed(TutorialType::CraftTab));
    EXPECT_FALSE(Opens(TutorialType::CraftTab));
}

// A hint whose button is on a page that is not shown would otherwise hold the whole screen for good.
TEST_F(TutorialTest, AHintOnAButtonOffTheScreenGivesWayButWaitsForASlidingPage) {
    ASSERT_TRUE(engine::Scenes::Load(Keys::Scene_MainMenu));
    const Ref<Object> marker = AddMarker(R"({ "at": [5000, 0] })");
    ASSERT_TRUE(Opens(TutorialType::CraftTab));
    // 30 ticks off the screen are borne, while the 70 further down are not. The 90 ticks in
    // between show that the wait ends once the button is on the screen. Giving way also ends the
    // tutorial mode but does not pass the hint, so it can open again.
    Tick(30);
    marker->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    Tick(90);
    EXPECT_TRUE(Object::FindComponent<PopupTutorial>()) << "its page slid in within a second";

    marker->GetComponent<engine::RectTransform>()->SetAnchoredPosition({5000, 0});
    Tick(70);
    EXPECT_FALSE(Object::FindComponent<PopupTutorial>());
    EXPECT_FALSE(GameManager::Instance()->GetTutorialMode());
    EXPECT_FALSE(ProfileManager::MyProfile().IsTutorialPassed(TutorialType::CraftTab));
    EXPECT_TRUE(Opens(TutorialType::CraftTab)) << "it comes again";
}

}  // namespace
}  // namespace game
