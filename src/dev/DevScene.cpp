/*
 * Lets a developer scene be launched directly. With no `GameManager` yet, it loads the boot scene,
 * waits for the start menu and asks the manager for the original scene, whose own `DevScene` then
 * finds the manager and sets out the stage.
 */
#include "dev/DevScene.h"

#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "engine/scene/Scenes.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/BattleScenes.h"

namespace game {
namespace {

void StartFirstLevel() {
    ProfileManager::MyProfile().InitNewMatch(1, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    StartBattleWithHud(GameMode::CAMPAIGN);
}

}  // namespace

void DevScene::Describe(Fields<DevScene>& fields) {
    fields("m_Stage", &DevScene::m_Stage);
    fields("m_StartsBattle", &DevScene::m_StartsBattle);
}

void DevScene::WhenCreated() {
    if (GameManager::Instance()) engine::InstantiateChildren(*m_Stage);
}

void DevScene::WhenStarted() {
    // The name is taken now because loading the boot scene changes the active one.
    if (!GameManager::Instance()) StartRoutine(BootAndReturn(engine::Scenes::ActiveName()));
}

Routine DevScene::BootAndReturn(std::string scene) {
    // Without this the load would destroy the object, and the routine with it.
    GetObject().KeepAcrossScenes();
    engine::Scenes::Load(Keys::Scene_Boot);
    while (engine::Scenes::ActiveName() != Keys::Scene_StartMenu) co_await engine::NextFrame();
    GameManager::Instance()->ChangeScene(scene, m_StartsBattle ? StartFirstLevel : nullptr);
    GetObject().Destroy();
}

}  // namespace game
