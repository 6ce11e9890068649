/*
 * Changes scenes, charges for and starts matches, and listens for the events that concern the
 * whole run. `ChangeScene` records the request and starts `RunSceneChange`, which loads the scene
 * with its activation held back, empties the pools and lets it in. `OnSceneActivated` then finds
 * the new canvas, runs the stored callback and closes the loading popup. `IsChanging` drops
 * further requests, and pauses too, until the scene is let in. The three battle starters share
 * `PayForMatch`, then hand the profile's own match record to `IngameManager`.
 */
#include "core/GameManager.h"

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameModes.h"
#include "core/IngameEntityManager.h"
#include "core/MissionTargets.h"
#include "core/OpenPopup.h"
#include "core/PopupLoading.h"
#include "core/SimplePool.h"
#include "core/Singleton.h"
#include "core/SoundManager.h"
#include "core/UIID.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "match/combat/Buff.h"
#include "match/flow/IngameManager.h"
#include "profile/MatchData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "services/FirebaseManager.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kTipTime = 1;        ///< Seconds that the loading popup is up before the load starts.
constexpr float kSettleTime = 0.1f;  ///< Seconds between emptying the pools and letting the new scene in.

// A new kind needs its case here: without one the result is null, and `GetNewBuff` gives null for
// it as well.
std::shared_ptr<Buff> MakeBuff(BuffType type) {
    switch (type) {
        case BuffType::ICE: return std::make_shared<SlowBuff>();
        case BuffType::FIRE: return std::make_shared<FireBuff>();
        case BuffType::POISON: return std::make_shared<PoisonBuff>();
        default: return nullptr;
    }
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields("PanelIAPLoadingPrefab", &GameManager::PanelIAPLoadingPrefab);
    fields("PanelIAPRewardPrefab", &GameManager::PanelIAPRewardPrefab);
}

void GameManager::WhenCreated() { KeepFirst(m_Instance, *this); }

void GameManager::WhenStarted() {
    engine::Use<engine::Screen>().SetTargetFrameRate(kFrameRate);
    EventManager::StartListening(Keys::CheckNotifyAchievement, this,
                                 [] { GUIManager::Instance()->CheckNotifyAchievement(); });
    // The super sale stood in for the daily offer, which follows it at once.
    EventManager::StartListening(Keys::OffSuperSale, this, [] {
        ProfileManager::MyProfile().OffSuperSale();
        ProfileManager::MyProfile().ActiveJudgeSale();
    });
    EventManager::StartListening(Keys::OnResetJudgeSale, this, [] { ProfileManager::MyProfile().ActiveJudgeSale(); });
    EventManager::StartListening(Keys::UpdateRemoteConfigs, this, &GameManager::UpdateRemoteConfigs);
    // Runs at each activation, also the one that follows `Restart`, which does not pass through
    // `ChangeScene`.
    engine::Scenes::Activated().Add(this, [this] { OnSceneActivated(); });
    m_CompletedAchievements.clear();
}

void GameManager::EachFrame() {
    const auto& developerKeys = engine::Use<engine::Input>();
    if (developerKeys.WasPressed(engine::Key::E)) EventManager::TriggerEvent(Keys::OnResetJudgeSale);
    if (developerKeys.WasPressed(engine::Key::B)) ProfileManager::MyProfile().CreatStarterSale();
}

void GameManager::UpdateRemoteConfigs() {
    const auto type = static_cast<BloodLifeType>(
        engine::TruncateToInt(FirebaseManager::Instance()->GetConfigValue(Keys::key_remote_blood)));
    // The fraction is cut off first, so 1.9 counts as 1. A value outside the range leaves the
    // present type in place. The test takes `NONE` and `NO_AUTO_DEACTIVE` for the two ends of the
    // enumeration.
    if (type >= BloodLifeType::NONE && type <= BloodLifeType::NO_AUTO_DEACTIVE) m_BloodType = type;
}

void GameManager::ChangeScene(std::string name, std::function<void()> callback) {
    if (IsChanging) return;
    // Set before time is resumed, so that `PauseGame` cannot stop it again during the change.
    IsChanging = true;
    m_NextScene = std::move(name);
    m_ChangeSceneCallback = std::move(callback);
    ResumeGame();
    IngameEntityManager::Instance()->ClearMap();
    // Both lists are emptied before the routine starts, because the routine opens the loading
    // popup afterwards.
    GUIManager::Instance()->ClearAllOpenedPanelList();
    GUIManager::Instance()->ClearAllOpenedPopupList();
    StartRoutine(RunSceneChange());
}

Routine GameManager::RunSceneChange() {
    Log::Info("Start Change {}", m_NextScene);
    SoundManager::Instance()->PauseBGM();
    EventManager::TriggerEvent(Keys::StopFire);
    // The waits below run on scaled time, so the scale has to be 1 by here, after the listeners of
    // `StopFire` have run.
    ResumeGame();

    const bool showsTip = !engine::Contains(m_NextScene, Keys::Scene_StartMenu);
    // The start menu comes without the loading popup. Elsewhere, the wait is skipped when the
    // popup could not be opened.
    if (showsTip && OpenPrepared<PopupLoading>(Previous::Hides, UIID::POPUP_LOADING)) {
        co_await engine::Seconds(kTipTime);
    }

    const auto load = engine::Scenes::LoadAsync(m_NextScene);
    // Has to be set before the first wait, or the scene could come in while the pools are still
    // full.
    load->allowActivation = false;
    do {
        // Waits at least one frame, even if the load is ready at once. With activation held back
        // the load goes no further than `kReady`, so waiting for anything beyond it would not end.
        co_await engine::EndOfFrame();
    } while (load->progress < engine::SceneLoad::kReady);

    SimplePool::Release();
    co_await engine::Seconds(kSettleTime);
    load->allowActivation = true;
    // `ChangeScene` ignores requests while this is set, so it must be down when `OnSceneActivated`
    // or its callback asks for the next scene.
    IsChanging = false;
    const bool isBattle = engine::Contains(m_NextScene, Keys::Scene_Campaign);
    SoundManager::Instance()->PlayBGM(isBattle ? BGMType::INGAME : BGMType::MENU);
}

void GameManager::OnSceneActivated() {
    // Comes first, because the callback may show panels or popups that need the canvas of the new
    // scene.
    GUIManager::Instance()->FindMainCanvas();
    // The first scene comes again when a cloud copy has replaced the profile. What the last request wanted is moot.
    if (engine::Scenes::ActiveName() == Keys::Scene_Boot) return ChangeToStartMenu();

    Log::Info("Finish Change Scene");
    // This is the name last requested from `ChangeScene`, not one read from the engine. `Restart`
    // does not set it, so after a restart the earlier name stands.
    m_CurrentSceneName = m_NextScene;
    // A copy, because it may request the next change; guarded, because the loading popup must close whatever happens.
    if (const auto callback = m_ChangeSceneCallback) engine::Guard(this, "a scene change's callback", callback);
    Log::Info("Finish Change Scene 2");
    // Closed after the callback, so that the popup still covers the screen while the callback sets
    // up the first panel.
    GUIManager::Instance()->HideLoading();
}

void GameManager::ChangeToStartMenu() {
    Log::Info("Start Menu");
    ChangeScene(Keys::Scene_StartMenu, [] { GUIManager::Instance()->HideLoading(); });
}

void GameManager::ChangeToMainMenu() {
    ChangeScene(Keys::Scene_MainMenu, [] {
        Log::Info("Show Panel MainMenu");
        GUIManager::Instance()->ShowUIPanel(UIID::PANEL_MAINMENU);
        SimplePool::Release();
    });
}

void GameManager::PauseGame() {
    if (!IsChanging) Time::SetScale(0);
}

void GameManager::Restart() { engine::Scenes::Load(Keys::Scene_Campaign); }

// Returns the profile's own record, not a copy. A new match costs 10 energy: a player with 25 goes
// on with 15, and resuming the same record later takes nothing.
MatchData& GameManager::PayForMatch(GameMode mode) {
    gameMode = mode;
    PlayerProfile& profile = ProfileManager::MyProfile();
    MatchData& match = profile.GetMatchData();
    if (match.IsNewMatch()) {
        // Paid and no longer new in the same save: a record stored as new after its energy was taken would be charged
        // again when the match is resumed.
        match.SetIsNewMatch(false);
        profile.ConsumeEnergy(kMatchEnergy);
    }
    return match;
}

void GameManager::StartBattle() {
    Log::Info("Play Campaign");
    MatchData& match = PayForMatch(GameMode::CAMPAIGN);
    IngameManager::Instance()->StartGame(match);
    // Asked after the payment, so it tells whether another match could be paid for: starting a new
    // one with 15 energy leaves 5, which is logged.
    if (!ProfileManager::MyProfile().IsEnoughEnergy(kMatchEnergy))
        AnalysticManager::Instance()->LogOutOfEnergy(match.lv);
}

void GameManager::StartEndlessBattle() {
    Log::Info("Play Endless");
    // Counted at each start, so a resumed endless match counts too.
    ProfileManager::MyProfile().NotifyMission(MissionTargetID::ENDLESS_PLAY_TIME, "1");
    MatchData& match = PayForMatch(GameMode::ENDLESS);
    IngameManager::Instance()->StartEndlessGame(match);
}

void GameManager::StartBossBattle() {
    Log::Info("Play Boss");
    MatchData& match = PayForMatch(GameMode::BOSS);
    IngameManager::Instance()->StartBossMode(match);
}

std::shared_ptr<Buff> GameManager::GetNewBuff(const Buff& buff) {
    auto copy = MakeBuff(buff.buffType);
    if (!copy) return nullptr;
    copy->Init(buff.buffType, buff.value, buff.m_AffectedTime, buff.IsPernamentBuff, buff.isLinkedBuff);
    // `Init` does not take these two, so they are copied by hand, and after it, so that it cannot
    // reset them. A field added to `Buff` needs the same care.
    copy->ownerID = buff.ownerID;
    copy->damageOverTime = buff.damageOverTime;
    return copy;
}

}  // namespace game
