/*
 * Pauses both the game and the match when the popup starts to open, and resumes both when it
 * starts to close. Setup writes the mode's title, the progress and the state of the sound
 * switches. The resume button simply closes the popup, so each way through OnClose resumes play,
 * while going home marks the match as done and changes the scene instead.
 */
#include "ui/popups/match/PopupPause.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/flow/IngameManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/CommonTexts.h"
#include "ui/popups/settings/SoundSwitches.h"

namespace game {
namespace {

constexpr int kEndlessText = 304;

// With slv at 12 and a difficulty named "Hard", the title ends in "12 - HARD".
std::string CampaignTitle() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    const std::string difficulty =
        GameData::Instance()->GetLevelDifficultyName(profile.GetMatchData().GetLevelDifficulty());
    return fmt::format("{} {} - {}", GameText(kCampaignLevelTextID), profile.slv, engine::ToUpper(difficulty));
}

}  // namespace

void PopupPause::Describe(Fields<PopupPause>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_ButtonResume", &PopupPause::m_ButtonResume);
    fields("m_ButtonHome", &PopupPause::m_ButtonHome);
    fields("m_ButtonSound", &PopupPause::m_ButtonSound);
    fields("m_ButtonMusic", &PopupPause::m_ButtonMusic);
    fields("m_ButtonVibrate", &PopupPause::m_ButtonVibrate);
    fields("m_TextLevel", &PopupPause::m_TextLevel);
    fields("m_TextRoom", &PopupPause::m_TextRoom);
    fields.Operation("Win", &PopupPause::Win);
}

void PopupPause::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonHome, this, &PopupPause::OnHome);
    GUIManager::AddClickEvent(m_ButtonResume, this, &PopupPause::OnClose);
    BindSoundSwitches(this, *m_ButtonSound, *m_ButtonMusic, *m_ButtonVibrate);
}

void PopupPause::Setup() {
    const GameMode mode = GameManager::Instance()->GetGameMode();
    if (mode == GameMode::ENDLESS) m_TextLevel->SetText(GameText(kEndlessText));
    if (mode == GameMode::CAMPAIGN) m_TextLevel->SetText(CampaignTitle());
    if (mode == GameMode::BOSS) m_TextLevel->SetText(GameText(kBossModeTextID));

    const IngameManager& match = *IngameManager::Instance();
    // Only the campaign has rooms to count; boss mode shares the endless stage number here.
    const std::string room =
        mode == GameMode::CAMPAIGN ? match.GetCurrentRoomProgress() : std::to_string(match.GetCurrentEndlessStage());
    m_TextRoom->SetText(fmt::format("{} {}", GameText(kStageTextID), room));
    ShowSoundSwitches(*m_ButtonSound, *m_ButtonMusic, *m_ButtonVibrate);
}

// Not `WhenEnabled`: a popup that is opened again while it fades out has never been inactive.
void PopupPause::OnStartOpen() {
    UICanvas::OnStartOpen();
    GameManager::Instance()->PauseGame();
    IngameManager::Instance()->Pause();
}

// Play resumes as the fade begins, not when it ends, which is why reopening during the fade has to
// pause again. The guard keeps a second click from resuming twice, which could undo such a fresh
// pause.
void PopupPause::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    OnResume();
}

void PopupPause::OnResume() {
    GameManager::Instance()->ResumeGame();
    IngameManager::Instance()->Resume();
}

void PopupPause::OnHome() {
    // The match is marked as done before the scene change starts, so it is already over while the
    // menu loads.
    IngameManager::Instance()->SetMatchDone(true);
    GameManager::Instance()->ChangeToMainMenu();
}

void PopupPause::Win() { IngameManager::Instance()->WinLevel(); }

}  // namespace game
