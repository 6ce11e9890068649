#include "profile/TutorialManager.h"

#include "core/GUIManager.h"
#include "core/Keys.h"
#include "core/PopupTutorial.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "profile/ProfileManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TutorialTest : public GameTest {
protected:
    Ref<Object> AddMarker() {
        return Make(R"({ "button": {}, "components": { "TutorialElement": { "m_TutorialID": "CraftTab" } } })",
                    GUIManager::Instance()->GetMainCanvas());
    }

    bool Opens(TutorialType type) {
        TutorialManager::Instance()->TryTriggerTutorial(type);
        Tick();
        return Object::FindComponent<PopupTutorial>();
    }
};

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

}  // namespace
}  // namespace game
