/*
 * Offers a fallen hero another life for gems, for a video, or for free during the tutorial, and
 * counts down until the offer lapses. Setup fills the clock and shows the rooms or the stage;
 * WhenEnabled chooses between the free and the paid buttons; EachFrame runs the clock. Every
 * outcome ends in either Revive or a lost level, followed by OnClose, and IsClosing keeps a second
 * outcome from being applied while the popup fades.
 */
#include "ui/popups/match/PopupRevive.h"

#include <cmath>

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "engine/base/Text.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/RewardAdsManager.h"
#include "ui/menus/widgets/ShownPrice.h"

namespace game {
namespace {

constexpr int kRoomsLeftText = 226;
constexpr int kLastRoomText = 227;
// The clock runs slower than real time: each unit shown lasts 1 / 0.8 = 1.25 seconds.
constexpr float kCountdownSpeed = 0.8f;
constexpr float kSkipDelay = 2.5f;

// The values of a pip's "state".
constexpr int kRoomAhead = -1, kRoomPassed = 0, kRoomCurrent = 1;

}  // namespace

void PopupRevive::Describe(Fields<PopupRevive>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_PanelConsumeButton", &PopupRevive::m_PanelConsumeButton);
    fields("m_ButtonGemRevive", &PopupRevive::m_ButtonGemRevive);
    fields("m_ButtonWatchRevive", &PopupRevive::m_ButtonWatchRevive);
    fields("m_ButtonFreeRevive", &PopupRevive::m_ButtonFreeRevive);
    fields("m_ButtonSkip", &PopupRevive::m_ButtonSkip);
    fields("m_TextReviveTime", &PopupRevive::m_TextReviveTime);
    fields("m_TextReviveDescription", &PopupRevive::m_TextReviveDescription);
    fields("m_ImageTimeCircle", &PopupRevive::m_ImageTimeCircle);
    fields("m_UIStagePointAnimators", &PopupRevive::m_UIStagePointAnimators);
}

void PopupRevive::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonGemRevive, this, &PopupRevive::OnGemRevive);
    ShowPrice(m_ButtonGemRevive->GetObject(), m_RevivePrice);
    GUIManager::AddClickEvent(m_ButtonWatchRevive, this, &PopupRevive::OnWatchRevive);
    GUIManager::AddClickEvent(m_ButtonFreeRevive, this, &PopupRevive::OnFreeRevive);
    GUIManager::AddClickEvent(m_ButtonSkip, this, &PopupRevive::OnSkip);
}

void PopupRevive::Setup() {
    m_ReviveTime = m_MaxReviveTime;
    // The maximum must be above zero: it is the divisor for the circle, and a time of zero would
    // skip the offer at once.
    SetTimeCircle(m_ReviveTime);
    UpdateReviveGemStatus();
    if (GameManager::Instance()->GetGameMode() == GameMode::CAMPAIGN) return ShowRooms();
    m_TextReviveDescription->SetText(fmt::format("Stage : {}", IngameManager::Instance()->GetCurrentEndlessStage()));
    // Outside the campaign there are no rooms, so the pips' common parent is hidden. This needs at
    // least one pip, or `at` throws.
    m_UIStagePointAnimators.at(0)->GetObject().Parent()->SetActive(false);
}

// In room 3 of 5, pips 1 and 2 are passed, 3 is current, 4 and 5 lie ahead, further ones are
// hidden, and the text gets 5 - 3 = 2 rooms left.
void PopupRevive::ShowRooms() {
    const int current = IngameManager::Instance()->GetCurrentRoomID();
    const int total = IngameManager::Instance()->GetTotalRoom();
    for (int room = 1; const auto& pip : m_UIStagePointAnimators) {
        pip->SetActive(room <= total);
        pip->SetInteger("state", room < current ? kRoomPassed : room == current ? kRoomCurrent : kRoomAhead);
        ++room;
    }
    m_TextReviveDescription->SetText(current == total ? GameText(kLastRoomText)
                                                      : engine::Format(GameText(kRoomsLeftText), total - current));
}

void PopupRevive::WhenEnabled() {
    IsPauseTime = false;
    // Until the demo tutorial is passed, the clock stands still and the free revive is the only
    // choice: the paid panel is hidden and the skip button is not revealed.
    IsUnlimitedTime = !ProfileManager::MyProfile().IsPassedDemoTutorial();
    m_ButtonSkip->SetActive(false);
    m_ButtonFreeRevive->SetActive(IsUnlimitedTime);
    m_PanelConsumeButton->SetActive(!IsUnlimitedTime);
    if (!IsUnlimitedTime) StartRoutine(RevealSkip());
}

Routine PopupRevive::RevealSkip() {
    co_await engine::Seconds(kSkipDelay);
    m_ButtonSkip->SetActive(true);
}

void PopupRevive::EachFrame() {
    // Stopping at zero keeps OnSkip from being called again on later frames.
    if (IsPauseTime || IsUnlimitedTime || m_ReviveTime <= 0) return;
    m_ReviveTime -= kCountdownSpeed * Time::Delta();
    SetTimeCircle(m_ReviveTime);
}

// At 4.2 of 5 the circle is filled to 0.84 and the text reads 5. Running out counts as a skip.
void PopupRevive::SetTimeCircle(float time) {
    m_ImageTimeCircle->SetFillAmount(time / m_MaxReviveTime);
    // Rounded up, so that it reads zero only as the offer runs out.
    m_TextReviveTime->SetText(std::to_string(std::max(0, static_cast<int>(std::ceil(time)))));
    if (time <= 0) OnSkip();
}

void PopupRevive::UpdateReviveGemStatus() {
    m_ButtonGemRevive->SetInteractable(ProfileManager::MyProfile().IsEnoughtGem(m_RevivePrice));
}

void PopupRevive::OnGemRevive() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // The gems are checked again here, since the button's state dates from Setup.
    if (IsClosing || !profile.IsEnoughtGem(m_RevivePrice)) return;
    profile.ConsumeGem(m_RevivePrice);
    Revive();
    profile.SaveDataToLocal(false);
}

void PopupRevive::OnWatchRevive() {
    if (IsClosing) return;
    // The clock stops for the video, or the offer could lapse while it plays. The last callback
    // lets it run on.
    IsPauseTime = true;
    RewardAdsManager::Instance()->ShowRewardAds(
        WatchVideoRewardType::REVIVE, this, [this] { OnWatchReviveSuccess(); }, [this] { IsPauseTime = false; });
}

void PopupRevive::Revive() {
    if (IsClosing) return;
    IngameManager::Instance()->Revive();
    OnClose();
}

// Reached both from the button and from the countdown.
void PopupRevive::OnSkip() {
    if (IsClosing) return;
    IngameManager::Instance()->LoseLevel();
    OnClose();
}

}  // namespace game
