/*
 * Records the marker's own hint as passed in the current player's profile.
 */
#include "profile/TutorialElement.h"

#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void TutorialElement::PassTutorial() const { ProfileManager::MyProfile().SetTutorialPassed(m_TutorialID); }

}  // namespace game
