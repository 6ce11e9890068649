/*
 * Gives the shared season popup its endless match: once the base class lets Play through, the
 * match is recorded for the difficulty stored in GameManager, and then the scene changes.
 */
#include "ui/popups/endless/PopupEndless.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "core/UIID.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void PopupEndless::WhenCreated() {
    m_ID = UIID::POPUP_ENDLESS;
    Init(false);
}

void PopupEndless::EnterMatch() {
    const auto game = GameManager::Instance();
    ProfileManager::MyProfile().InitNewEndlessMatch(game->GetEndlessDifType(), GameMode::ENDLESS);
    // The callback captures nothing, so it does not depend on this popup still existing.
    game->ChangeScene(Keys::Scene_Endless, [] {
        GUIManager::Instance()->ShowUIPanel(UIID::PANEL_INGAME);
        GameManager::Instance()->StartEndlessBattle();
    });
}

}  // namespace game
