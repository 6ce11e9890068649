/*
 * Takes the player from the title to the main menu or a battle. A tap, or the choice to resume an
 * interrupted match, starts one loading routine that runs the bar, waits for the scene, fades and
 * only then lets the scene activate. What follows the activation runs in a handler registered
 * before the load, because this panel goes away with its scene.
 */
#include "ui/menus/start/PanelStartMenu.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "core/UIID.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/BattleScenes.h"

namespace game {
namespace {

constexpr float kLoadDelay = 0.1f;
// For each frame.
constexpr float kProgressStep = 0.02f;
constexpr float kFadeStep = 0.05f;

/// The title is gone by the time the next scene is active, so the handler gets an owner of its own.
void WhenSceneActivated(std::string scene, std::optional<GameMode> battle) {
    const Ref<Object> owner = Object::Create("TitleExit");
    owner->KeepAcrossScenes();
    engine::Scenes::Activated().Add(owner, [owner, scene = std::move(scene), battle] {
        owner->Destroy();
        GameManager::Instance()->m_CurrentSceneName = scene;
        GUIManager::Instance()->FindMainCanvas();
        battle ? StartBattleWithHud(*battle) : GUIManager::Instance()->ShowUIPanel(UIID::PANEL_MAINMENU);
    });
}

}  // namespace

void PanelStartMenu::Describe(Fields<PanelStartMenu>& fields) {
    fields("m_TextLoadingPer", &PanelStartMenu::m_TextLoadingPer);
    fields("m_ImageLoadingBar", &PanelStartMenu::m_ImageLoadingBar);
    fields("m_ImageFade", &PanelStartMenu::m_ImageFade);
    fields("m_PanelLoading", &PanelStartMenu::m_PanelLoading);
    fields("m_PanelTapToStart", &PanelStartMenu::m_PanelTapToStart);
    fields("m_PanelContinue", &PanelStartMenu::m_PanelContinue);
    fields.Operation("OnContinue", &PanelStartMenu::OnContinue);
    fields.Operation("OnCancelPreviousMatch", &PanelStartMenu::OnCancelPreviousMatch);
}

void PanelStartMenu::WhenStarted() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    IsInPreviousMatch = profile.IsInPreviousMatch();
    m_ImageFade->SetActive(false);
    m_PanelTapToStart->SetActive(true);
    m_PanelLoading->SetActive(false);
    m_PanelContinue->SetActive(IsInPreviousMatch);
    // With lv at 0 or below the interrupted match is resumed at once, without waiting for an
    // answer.
    if (IsInPreviousMatch && profile.lv <= 0) OnContinue();
}

void PanelStartMenu::EachFrame() {
    // A tap that answers a message, such as the one about a damaged save, is not meant for the title; nor is one on the
    // boot screen, which still covers it.
    const auto screens = GUIManager::Instance();
    if (IsInPreviousMatch || screens->GetCurrentPopup() || screens->IsInputHeld()) return;
    if (engine::Use<engine::Input>().WasPointerPressed()) OnStart();
}

void PanelStartMenu::OnStart() {
    // Taps keep arriving while the routine runs, and IsTap keeps them from starting a second load
    // or match.
    if (IsTap) return;
    PlayerProfile& profile = ProfileManager::MyProfile();
    std::optional<GameMode> battle;
    if (!profile.IsPassedDemoTutorial()) {
        battle = GameMode::CAMPAIGN;
        profile.InitNewMatch(1, 1, LevelDifficulty::NORMAL, *battle);
    }
    StartRoutine(LoadScreen(battle));
}

void PanelStartMenu::OnContinue() {
    if (!IsTap) StartRoutine(LoadScreen(ProfileManager::MyProfile().PreviousMode()));
}

// Clearing the flag lets EachFrame take taps again, so the next one starts as if there had been no
// match.
void PanelStartMenu::OnCancelPreviousMatch() {
    m_PanelContinue->SetActive(false);
    ProfileManager::MyProfile().ClearMatch();
    IsInPreviousMatch = false;
}

Routine PanelStartMenu::LoadScreen(std::optional<GameMode> battle) {
    IsTap = true;
    m_PanelLoading->SetActive(true);
    m_PanelTapToStart->SetActive(false);
    m_PanelContinue->SetActive(false);
    ShowProgress(0);
    co_await engine::Seconds(kLoadDelay);

    const std::string scene = battle ? BattleSceneOf(*battle) : Keys::Scene_MainMenu;
    // Registered before the load begins, and activation is held back below, so that the new scene
    // can't take over before the bar and the fade are done.
    WhenSceneActivated(scene, battle);
    const auto load = engine::Scenes::LoadAsync(scene);
    load->allowActivation = false;
    // The bar counts frames and not the real load: at 0.02 a frame it fills in about 50 frames,
    // and the loop after it waits for a slower load.
    for (float progress = 0; progress <= 1;) {
        progress += kProgressStep;
        ShowProgress(progress);
        co_await engine::NextFrame();
    }
    while (load->progress < engine::SceneLoad::kReady) co_await engine::NextFrame();

    m_ImageFade->SetActive(true);
    for (float alpha = 0; alpha < 1;) {
        // Read before it is raised, so the loop ends one frame after the image became opaque; from
        // 0 the fade takes about 20 frames.
        alpha = m_ImageFade->GetColor().a;
        m_ImageFade->SetAlpha(std::min(alpha + kFadeStep, 1.0f));
        co_await engine::NextFrame();
    }
    load->allowActivation = true;
}

void PanelStartMenu::ShowProgress(float progress) {
    m_ImageLoadingBar->SetFillAmount(progress);
    // The bar's loop can step past 1, so the text is capped: 1.02 would give 102 and shows 100%.
    m_TextLoadingPer->SetText(fmt::format("{}%", std::min(static_cast<int>(progress * 100), 100)));
}

}  // namespace game
