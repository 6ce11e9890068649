/*
 * Finds the marker of a hint and opens the tutorial panel on its object. TryTriggerTutorial drops
 * hints already passed and leaves the search to LoadAllTutorial, which rebuilds the marker list
 * from the active scene roots.
 */
#include "profile/TutorialManager.h"

#include "core/GUIManager.h"
#include "core/Keys.h"
#include "core/PopupTutorial.h"
#include "core/TutorialType.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialElement.h"

namespace game {

Ref<TutorialManager> TutorialManager::Instance() {
    // The new component puts itself into m_Instance through WhenCreated, so the result of
    // AddComponent is not needed.
    if (!m_Instance) Object::Create("TutorialManager")->AddComponent<TutorialManager>();
    return m_Instance;
}

void TutorialManager::TryTriggerTutorial(TutorialType type) {
    if (!ProfileManager::MyProfile().IsTutorialPassed(type)) LoadAllTutorial(type);
}

void TutorialManager::LoadAllTutorial(TutorialType type) {
    m_TutorialElements.clear();
    const std::string& scene = engine::Scenes::ActiveName();
    if (scene != Keys::Scene_MainMenu && scene != Keys::Scene_Campaign) return;

    // Looked up anew each time: popups and tiles bring their markers with them.
    for (const Object* root : engine::World::Current().Roots()) {
        if (!root->IsActive()) continue;
        std::ranges::copy(root->GetComponentsInChildren<TutorialElement>(), std::back_inserter(m_TutorialElements));
    }
    const auto marker = std::ranges::find(m_TutorialElements, type, &TutorialElement::m_TutorialID);
    // LoadAllTutorial can also be called directly, so the passed check is repeated here. Among
    // several markers of one type, the first found wins.
    if (marker == m_TutorialElements.end() || ProfileManager::MyProfile().IsTutorialPassed(type)) return;

    Object& target = (*marker)->GetObject();
    GUIManager::Instance()->ShowTutorialPanel()->Setup(target);
}

}  // namespace game
