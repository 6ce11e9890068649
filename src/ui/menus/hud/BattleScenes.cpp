/*
 * Picks the scene for a game mode and the GameManager call that starts a match in it. The two
 * switches must agree: a mode with its own scene needs a case in both, as a mode without a case
 * falls back to the campaign.
 */
#include "ui/menus/hud/BattleScenes.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "core/UIID.h"

namespace game {

const char* BattleSceneOf(GameMode mode) {
    switch (mode) {
        case GameMode::ENDLESS: return Keys::Scene_Endless;
        case GameMode::BOSS: return Keys::Scene_Boss;
        default: return Keys::Scene_Campaign;
    }
}

void StartBattleWithHud(GameMode mode) {
    GameManager& game = *GameManager::Instance();
    switch (mode) {
        case GameMode::ENDLESS: game.StartEndlessBattle(); break;
        case GameMode::BOSS: game.StartBossBattle(); break;
        default: game.StartBattle();
    }
    GUIManager::Instance()->ShowUIPanel(UIID::PANEL_INGAME);
}

}  // namespace game
