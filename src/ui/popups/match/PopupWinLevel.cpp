/*
 * Shows the result of a won match, lets the player open one video box, and routes to the next
 * screen. Setup stores the totals and resets the view; enabling then starts two routines side by
 * side, one that reveals the buttons and one that counts the figures up. The box is opened either
 * directly here or through PopupOfferVideo, which reports back by an event, and both ways end in
 * the same opened state. The ways out pass through Leave, which puts a due end-game reward before
 * the destination.
 */
#include "ui/popups/match/PopupWinLevel.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/TutorialType.h"
#include "core/UIID.h"
#include "core/Utilss.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialManager.h"
#include "ui/popups/levels/PopupSelectLevel.h"
#include "ui/popups/match/PopupEndgameReward.h"
#include "ui/popups/offers/PopupOfferVideo.h"

namespace game {
namespace {

// In seconds, and independent of the counting: the buttons appear even if the figures are still
// running.
constexpr float kButtonDelay = 2;
// Share of the total added in each frame, so large and small totals take a similar number of
// frames.
constexpr int kCountStepPercent = 5;
/// The first clears of these levels open something in the main menu, so "Next" leads there.
constexpr std::array kHomecomingLevels{1, 20};

std::string Percent(int value) { return fmt::format("{}%", value); }

// Adds one step per frame. A total of 130 gives 130 * 5 / 100 = 6 in whole numbers, so the label
// runs 0, 6, 12 up to 126 and then jumps to 130.
Routine CountUp(Ref<engine::Text> label, int total, std::string (*format)(int)) {
    // Totals below 20 would round to a step of 0 and the loop would never end, hence the minimum
    // of 1.
    const int step = std::max(1, total * kCountStepPercent / 100);
    for (int value = 0; value <= total; value += step) {
        label->SetText(format(value));
        co_await engine::EndOfFrame();
    }
    // The steps seldom land on the total exactly, so the true figure is written last.
    label->SetText(format(total));
}

/// Goes by way of the end-game reward when one is due.
void Leave(std::function<void()> destination) {
    // With no reward due the destination runs at once; otherwise it is handed to the reward popup.
    if (!ProfileManager::MyProfile().IsGoodToShowEndGameReward()) return destination();
    OpenPrepared<PopupEndgameReward>(UIID::POPUP_END_GAME_REWARDS, destination);
}

}  // namespace

void PopupWinLevel::Describe(Fields<PopupWinLevel>& fields) {
    fields.Inherit<MatchResultPopup>();
    fields("m_TextTime", &PopupWinLevel::m_TextTime);
    fields("m_TextKillPer", &PopupWinLevel::m_TextKillPer);
    fields("m_TextWinningBoxTime", &PopupWinLevel::m_TextWinningBoxTime);
    fields("m_PanelButton", &PopupWinLevel::m_PanelButton);
    fields("m_ButtonNext", &PopupWinLevel::m_ButtonNext);
    fields("m_ButtonReplay", &PopupWinLevel::m_ButtonReplay);
    fields("m_ButtonHome", &PopupWinLevel::m_ButtonHome);
    fields("m_ImagePremium", &PopupWinLevel::m_ImagePremium);
    fields("m_ButtonAdsWinBox", &PopupWinLevel::m_ButtonAdsWinBox);
    fields("m_BoxPrompt", &PopupWinLevel::m_BoxPrompt);
    fields("m_ImageVideoBox", &PopupWinLevel::m_ImageVideoBox);
    fields("m_VideoBoxSprites", &PopupWinLevel::m_VideoBoxSprites);
    fields("m_PanelOpenBox", &PopupWinLevel::m_PanelOpenBox);
    fields("m_PanelTimeToNextBox", &PopupWinLevel::m_PanelTimeToNextBox);
    fields("m_FreeAds", &PopupWinLevel::m_FreeAds);
    fields("m_NonFreeAds", &PopupWinLevel::m_NonFreeAds);
}

void PopupWinLevel::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonNext, this, &PopupWinLevel::OnNext);
    GUIManager::AddClickEvent(m_ButtonReplay, this, &PopupWinLevel::OnReplay);
    GUIManager::AddClickEvent(m_ButtonHome, this, &PopupWinLevel::OnHome);
    GUIManager::AddClickEvent(m_ButtonAdsWinBox, this, &PopupWinLevel::OnWatchAdsWinBox);
    // The offer popup holds no reference to this one, so a box opened after a video is learned of
    // through this event.
    EventManager::StartListening(Keys::OpenBoxSuccess, this, &PopupWinLevel::OnOpenWinBoxSuccess);
}

// Only stores the time and kill totals and shows zeros in their place; CountResult does the
// counting. The totals must be in place before it reads them, because CountUp takes its total by
// value.
void PopupWinLevel::Setup(int level, int time, int killPercent, int exp) {
    ShowResult(level, exp);
    Log::Info("Exp {}", exp);
    m_TotalTime = time;
    m_TotalKillPer = killPercent;
    m_TextTime->SetText(Utilss::GetTimeString(0));
    m_TextKillPer->SetText(Percent(0));

    const PlayerProfile& profile = ProfileManager::MyProfile();
    // Clears the state of an earlier showing, so that the box can be opened again.
    SetBoxOpened(false);
    m_FreeAds->SetActive(profile.IsFirstWatchVideo());
    m_NonFreeAds->SetActive(!profile.IsFirstWatchVideo());
    // Stays hidden until RevealButtons shows it.
    m_PanelButton->SetActive(false);
    m_ImagePremium->SetActive(profile.IsPremiumMember());
}

void PopupWinLevel::WhenEnabled() {
    // Tried on each showing until the profile records this tutorial as passed.
    if (!ProfileManager::MyProfile().IsTutorialPassed(TutorialType::FirstOpenVideoBox)) {
        TutorialManager::Instance()->TryTriggerTutorial(TutorialType::FirstOpenVideoBox);
    }
    StartRoutine(RevealButtons());
    StartRoutine(CountResult());
}

Routine PopupWinLevel::RevealButtons() {
    co_await engine::Seconds(kButtonDelay);
    m_PanelButton->SetActive(true);
}

// One figure after the other: the kill percentage stays at zero until the time has finished
// counting.
Routine PopupWinLevel::CountResult() {
    co_await CountUp(m_TextTime, m_TotalTime, &Utilss::GetTimeString);
    co_await CountUp(m_TextKillPer, m_TotalKillPer, &Percent);
}

// Reads the profile in every frame, so the panels swap by themselves when a box becomes ready or
// the last one is used.
void PopupWinLevel::EachFrame() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    const bool hasBox = profile.GetRemainingWinningBox() > 0;
    m_PanelOpenBox->SetActive(hasBox);
    m_PanelTimeToNextBox->SetActive(!hasBox);
    // Without a box only the waiting time needs refreshing; the button and its prompt matter only
    // while one is left.
    if (!hasBox) return m_TextWinningBoxTime->SetText(profile.GetNextTimeToWinningBoxReady());
    // One box per showing: even with more boxes left, the button stays off once one has been
    // opened.
    m_ButtonAdsWinBox->SetInteractable(!isOpenedBox);
    m_BoxPrompt->SetActive(!isOpenedBox);
}

// The first box is opened free of charge, without a video. Later ones go to PopupOfferVideo, which
// uses up the box itself after the video, so this branch must return before ConsumeWinningBox or
// the box would be counted twice.
void PopupWinLevel::OnWatchAdsWinBox() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    if (isOpenedBox || profile.GetRemainingWinningBox() <= 0) return;
    if (!profile.IsFirstWatchVideo()) {
        OpenPrepared<PopupOfferVideo>(UIID::POPUP_OFFER_VIDEO);
        return;
    }
    SetBoxOpened(true);
    profile.ConsumeWinningBox();
    GameManager::Instance()->OnOpenBoxVideoReward(BoxType::VIDEO);
}

void PopupWinLevel::OnOpenWinBoxSuccess() { SetBoxOpened(true); }

void PopupWinLevel::SetBoxOpened(bool isOpened) {
    isOpenedBox = isOpened;
    // The flag doubles as the index: false picks sprite 0 and true picks sprite 1.
    m_ImageVideoBox->SetSprite(m_VideoBoxSprites[isOpened]);
}

void PopupWinLevel::OnNext() {
    const bool isHomecoming = std::ranges::count(kHomecomingLevels, ProfileManager::MyProfile().lv) > 0;
    // Both conditions are needed: clearing a listed level again takes the usual way on, by game
    // mode.
    if (isHomecoming && IngameManager::Instance()->IsFirstPass) return OnHome();
    const GameMode mode = GameManager::Instance()->GetGameMode();
    if (mode == GameMode::CAMPAIGN) Leave(&OnOpenLevelMap);
    if (mode == GameMode::BOSS) Leave(&OnOpenBossModePopup);
}

void PopupWinLevel::OnHome() {
    Leave([] { GameManager::Instance()->ChangeToMainMenu(); });
}

void PopupWinLevel::OnOpenLevelMap() { OpenPrepared<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL); }

void PopupWinLevel::OnOpenBossModePopup() {
    if (ProfileManager::MyProfile().IsGoodToPlayBossMode()) OpenPopup(UIID::POPUP_BOSSMODE);
}

// Closing the popup also means going home. The guard keeps a repeated call from starting that trip
// twice.
void PopupWinLevel::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    OnHome();
}

}  // namespace game
