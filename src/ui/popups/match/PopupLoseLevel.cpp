/*
 * Fills the shared result popup after a defeat and leads back to the main menu.
 */
#include "ui/popups/match/PopupLoseLevel.h"

#include "core/GameManager.h"
#include "core/GameModes.h"
#include "match/flow/IngameManager.h"

namespace game {

void PopupLoseLevel::Describe(Fields<PopupLoseLevel>& fields) {
    fields.Inherit<MatchResultPopup>();
    fields.Operation("OnHome", &PopupLoseLevel::OnHome);
}

void PopupLoseLevel::WhenCreated() { Init(false); }

void PopupLoseLevel::Setup() {
    const IngameManager& match = *IngameManager::Instance();
    const bool isEndless = GameManager::Instance()->GetGameMode() == GameMode::ENDLESS;
    // Endless mode passes its stage; campaign and boss mode both pass the level, and ShowResult
    // then leaves it out for a boss.
    ShowResult(isEndless ? match.GetCurrentEndlessStage() : match.GetCurrentLevel(), match.GetInstageEXP());
}

void PopupLoseLevel::OnHome() { GameManager::Instance()->ChangeToMainMenu(); }

}  // namespace game
