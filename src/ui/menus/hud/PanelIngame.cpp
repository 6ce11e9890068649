/*
 * Passes the match's state on to the HUD's widgets and runs its timed effects. Most calls from
 * outside go straight to one widget, while events start the flashes and the fade between rooms as
 * routines. Pausing can come from the button, the back key or the app losing the foreground, and
 * each way ends in ShowPause. The wall image is shared by StartGame and FadeBetweenRooms, which
 * both switch it off when they finish.
 */
#include "ui/menus/hud/PanelIngame.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/input/ForThePlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/CommonTexts.h"
#include "ui/menus/hud/HudWidgets.h"
#include "ui/menus/hud/UIIngameReward.h"
#include "ui/menus/hud/UI_Player.h"
#include "ui/menus/widgets/UIGear.h"
#include "ui/popups/match/PopupPause.h"

namespace game {
namespace {

using engine::Seconds;
using engine::Tween;

// An even number, so the last pass brings the pip back to the alpha it started from. Ten passes of
// 0.25 s blink for 2.5 s.
constexpr int kBlinkPasses = 10;
constexpr Color kHurtColor{1, 0, 0, 1};
constexpr Color kShieldColor{1, 0.9215686f, 0.0156863f, 1};
// Seconds.
constexpr float kBlinkTime = 0.25f;
constexpr float kGearBannerTime = 3;
constexpr float kFlashTime = 0.25f;
constexpr float kRoomFadeTime = 0.5f;
constexpr float kOpeningFadeTime = 1;

// False without a match, after its end and during a pause, so neither the back key nor a paused
// app opens a second pause.
bool IsMatchUnderWay() {
    const auto match = IngameManager::Instance();
    return match && !match->IsEndGame && !match->IsPause;
}

}  // namespace

void PanelIngame::Describe(Fields<PanelIngame>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TextCurrentRoom", &PanelIngame::m_TextCurrentRoom);
    fields("m_UIPlayer", &PanelIngame::m_UIPlayer);
    fields("m_TimeScaleSlider", &PanelIngame::m_TimeScaleSlider);
    fields("m_LevelPoints", &PanelIngame::m_LevelPoints);
    fields("m_PanelDirection", &PanelIngame::m_PanelDirection);
    fields("m_UIInstageGold", &PanelIngame::m_UIInstageGold);
    fields("m_UIInstageFood", &PanelIngame::m_UIInstageFood);
    fields("m_Wall", &PanelIngame::m_Wall);
    fields("m_ButtonPause", &PanelIngame::m_ButtonPause);
    fields("m_BloodEffect", &PanelIngame::m_BloodEffect);
    fields("m_ActiveGearAnimator", &PanelIngame::m_ActiveGearAnimator);
    fields("m_UIGear", &PanelIngame::m_UIGear);
    fields("m_TextGearLevel", &PanelIngame::m_TextGearLevel);
    fields("m_TextGearDetails", &PanelIngame::m_TextGearDetails);
    fields("m_UIIngameReward", &PanelIngame::m_UIIngameReward);
    fields.Operation("OnTimeScaleSliderChange", &PanelIngame::OnTimeScaleSliderChange);
}

void PanelIngame::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonPause, this, &PanelIngame::ShowPause);
    // Read once, at creation: passing the tutorial later doesn't bring the button up on this panel
    // by itself.
    m_ButtonPause->SetActive(ProfileManager::MyProfile().IsPassedDemoTutorial());
}

void PanelIngame::WhenStarted() {
    // Each event starts a routine of its own and doesn't wait for an earlier one, so two flashes
    // can overlap.
    EventManager::StartListening(Keys::TransitionStage, this, [this] { StartRoutine(FadeBetweenRooms()); });
    EventManager::StartListening(Keys::OnDamageEffect, this, [this] { StartRoutine(Flash(kHurtColor)); });
    EventManager::StartListening(Keys::OnShieldEffect, this, [this] { StartRoutine(Flash(kShieldColor)); });
}

// `GUIManager` has read the back key by now. A press that closed a popup must not also open the pause, nor one that
// came while a popup faded out.
void PanelIngame::AfterFrame() {
    const auto screens = GUIManager::Instance();
    const bool isBack = engine::Use<engine::Input>().WasPressed(engine::Key::Escape);
    if (isBack && !m_PopupOwnsBackKey && !screens->IsInputHeld() && IsMatchUnderWay()) {
        const engine::ForThePlayer backKey;
        ShowPause();
    }
    const auto popup = screens->GetCurrentPopup();
    // Must come after the test above, which needs the state from before this frame's key press. If
    // a popup is open at the end of one frame and Escape closes it in the next, the flag is still
    // true and no pause opens. It then turns false, and another press can pause. Popups with
    // IsAvoidBackKey set don't count.
    m_PopupOwnsBackKey = popup && !popup->IsAvoidBackKey;
}

void PanelIngame::WhenAppPaused(bool isPaused) {
    // Acts only when the app is paused, not when it comes back, and leaves a profile below level 1
    // alone.
    if (isPaused && IsMatchUnderWay() && ProfileManager::MyProfile().lv >= 1) ShowPause();
}

void PanelIngame::ShowPause() { OpenPrepared<PopupPause>(Previous::Hides, UIID::POPUP_PAUSE); }

void PanelIngame::OnTimeScaleSliderChange() { Time::SetScale(m_TimeScaleSlider->Value()); }

void PanelIngame::SetCurrentRoom(int room, int maxRoom) {
    m_TextCurrentRoom->SetText(fmt::format("{}/{}", room, maxRoom));
}

void PanelIngame::SetEndlessRoom(int room) { m_TextCurrentRoom->SetText(std::to_string(room)); }

void PanelIngame::UpdateIngameLevel() {
    const auto hero = UI_Player::MyCharacter();
    const int level = hero ? hero->GetIngameLevel() : 0;
    // Pips count from 1. At level 3 the first three are on, the third blinks and the rest are off.
    // At level 0 all are off and none blinks; a level above the number of pips lights them all
    // without a blink.
    for (int pipLevel = 1; const auto& pip : m_LevelPoints) {
        pip->SetActive(pipLevel <= level);
        // The increment sits in the test so that it also happens on the passes that are skipped.
        if (pipLevel++ != level) continue;
        // A blink that began in the middle of another would end half faded.
        pip->SetAlpha(1);
        Tween::Fade(pip, 0, kBlinkTime).YoYo(kBlinkPasses);
    }
}

void PanelIngame::AddGearItem(const GearData& gear) {
    m_UIPlayer->AddGear(gear);
    // The widget gets its own shared copy, so the caller's gear needn't outlive this call.
    m_UIGear->Setup(std::make_shared<GearData>(gear), -1, {});
    m_TextGearLevel->SetText(fmt::format("{} {}", GameText(kLevelTextID), gear.l));
    m_TextGearDetails->SetText(gear.GetGearDescription());
    StartRoutine(ActiveGear());
}

Routine PanelIngame::ActiveGear() {
    m_ActiveGearAnimator->SetTrigger("Active");
    // The wait counts from the trigger, so the three seconds include the time the banner takes to
    // come in.
    co_await Seconds(kGearBannerTime);
    DeactiveGear();
}

void PanelIngame::DeactiveGear() { m_ActiveGearAnimator->SetTrigger("Deactive"); }

void PanelIngame::LoadGearDatas(std::span<const GearData> gears) { m_UIPlayer->LoadGearDatas(gears); }

void PanelIngame::LoadGearDatas(std::span<const int> gearIDs) {
    // The result is dereferenced at once, so each ID must be one that MakeMatchGear can turn into
    // gear.
    for (const int id : gearIDs) m_UIPlayer->AddGear(*IngameManager::MakeMatchGear(id));
}

void PanelIngame::SetGold(BigNumber amount) { m_UIInstageGold->SetGold(amount); }

// Food uses the same counting widget as gold, so it too runs up to the new total.
void PanelIngame::SetFood(BigNumber amount) { m_UIInstageFood->SetGold(amount); }

void PanelIngame::ShowCollected(BigNumber gold, BigNumber food) {
    // Goes round the counting, so a resumed match doesn't run up from zero.
    m_UIInstageGold->ShowGold(gold);
    m_UIInstageFood->ShowGold(food);
}

void PanelIngame::ShowRewards(ItemType it, int from, int to) { m_UIIngameReward->ShowReward(it, from, to); }

void PanelIngame::ShowEquipmentItemRewards(const ItemPackage& package) { m_UIIngameReward->ShowEquipmentItem(package); }

void PanelIngame::SetDirection(Vec3 direction, float distance) { m_PanelDirection->SetDirection(direction, distance); }

void PanelIngame::ShowDirection(bool isShow) { m_PanelDirection->ShowDirectionIcon(isShow); }

// Rises for 0.25 s and falls for as long. The routine ends when the fall begins, and the tween
// finishes by itself.
Routine PanelIngame::Flash(Color color) {
    m_BloodEffect->SetColor(color);
    // Takes the alpha over from an earlier flash that is fading out.
    Tween::Fade(m_BloodEffect, 1, kFlashTime);
    co_await Seconds(kFlashTime);
    Tween::Fade(m_BloodEffect, 0, kFlashTime);
}

Routine PanelIngame::FadeBetweenRooms() {
    // The wall is switched off between uses, so it has to be on before its fade can be seen.
    m_Wall->SetActive(true);
    Tween::Fade(m_Wall, 1, kRoomFadeTime);
    co_await Seconds(kRoomFadeTime);
    Tween::Fade(m_Wall, 0, kRoomFadeTime);
    // Switching the wall off without this wait would cut the second fade short. The whole passage
    // takes a second, and the screen is fully covered halfway through.
    co_await Seconds(kRoomFadeTime);
    m_Wall->SetActive(false);
}

Routine PanelIngame::StartGame() {
    m_Wall->SetActive(true);
    // Set at once and not faded in, so the screen starts out covered, whatever alpha the wall had
    // before.
    m_Wall->SetAlpha(1);
    Tween::Fade(m_Wall, 0, kOpeningFadeTime);
    co_await Seconds(kOpeningFadeTime);
    m_Wall->SetActive(false);
}

}  // namespace game
