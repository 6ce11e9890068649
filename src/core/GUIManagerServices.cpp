/*
 * Gives the screens their shared services: button clicks, stock messages, the loading and tutorial
 * popups, the toast, the achievement banner and the joystick. Achievements wait in a list that
 * `GameManager` owns, and the banner reads from it without removing anything. While `IsLockNotify`
 * is set a new achievement stays in that list, and `UnlockNotify` then asks for the banner itself.
 */
#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/OpenPopup.h"
#include "core/PopupLoading.h"
#include "core/PopupMessage.h"
#include "core/PopupTutorial.h"
#include "core/SoundManager.h"
#include "core/UIID.h"
#include "core/UIIngameNotification.h"
#include "engine/input/ForThePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/widgets/UIToolTip.h"

namespace game {
namespace {

constexpr int kTextNoVideo = 157;
constexpr int kTextSpendGems = 168;

constexpr float kSqueezedHeight = 0.9f;
constexpr float kSqueezeTime = 0.01f;
constexpr float kSpringBackTime = 0.05f;

constexpr Vec2 kTopCentre{0.5f, 1};
constexpr Vec3 kBannerPosition{0, 200, 0};

}  // namespace

// `button` must not be null. An empty callback is allowed and leaves a button that just makes the
// click sound.
void GUIManager::AddClickEvent(Ref<engine::Button> button, Action callback) {
    button->onClick.Add(button, [callback = std::move(callback)] {
        if (const auto sound = SoundManager::Instance()) sound->PlayButtonClick();
        if (callback) callback();
    });
}

void GUIManager::AddClickEvent2(Ref<engine::Button> button, Action callback, bool isFlip) {
    const Ref<Object> object = button->GetObject();
    const float width = isFlip ? -1 : 1;
    // Captures copies, because it runs after `AddClickEvent2` has returned. The action starts
    // together with the spring back and does not wait for its end. The height ends at 1 and the
    // width at 1, or at -1 for a flipped button, whatever the scale was before the tap.
    const auto springBack = [=] {
        engine::Tween::Scale(object, {width, 1, 1}, kSpringBackTime);
        if (callback) callback();
    };
    AddClickEvent(button, [=] {
        // What the action opens is still the tap's, though it comes a tick or two later.
        const auto tapped = engine::ForThePlayer::Carry(springBack);
        engine::Tween::Scale(object, {width, kSqueezedHeight, 1}, kSqueezeTime).OnComplete(tapped);
    });
}

void GUIManager::ShowMessage(PopupMessageType type, std::string_view title, std::string_view message, Action yes,
                             Action no, Action ok) {
    // The setup captures by reference and moves the callbacks out, so it has to run before
    // `ShowMessage` returns, and no more than once.
    OpenPopup<PopupMessage>(UIID::POPUP_MESSAGE, Previous::Stays, [&](PopupMessage& popup) {
        popup.Setup(type, title, message, std::move(yes), std::move(no), std::move(ok));
    });
}

void GUIManager::ShowConfirmConsumeGem(Action yes, Action no) {
    ShowMessage(PopupMessageType::YES_NO, "", GameText(kTextSpendGems), std::move(yes), std::move(no));
}

void GUIManager::ShowErrorNetworkVideoMessage(Action closeCallback) {
    // An OK message has one button, so the close callback goes into the last slot, and the yes and
    // no slots stay empty.
    ShowMessage(PopupMessageType::OK, "Oops!", GameText(kTextNoVideo), {}, {}, std::move(closeCallback));
}

void GUIManager::ShowLoading(bool isShow) {
    if (!isShow) return HideLoading();
    OpenPopup(UIID::POPUP_LOADING, Previous::Hides);
}

void GUIManager::HideLoading() {
    if (const auto popup = GetPopupLoading()) popup->OnClose();
}

// There is a single toast object: a second call moves it to the new place instead of adding
// another.
void GUIManager::ShowToast(Vec3 pos) {
    if (!m_CurrentToastObject) return;
    m_CurrentToastObject->SetActive(true);
    m_CurrentToastObject->SetPosition(pos);
    m_CurrentToastObject->GetComponent<UIToolTip>()->Setup();
}

Ref<PopupTutorial> GUIManager::ShowTutorialPanel() {
    // The template is fetched once and kept, while the panel below is a new instance at each call.
    if (!m_TutorialPanel) m_TutorialPanel = GetPrefab(UIID::POPUP_TUTORIAL);
    // Its template is stretched over the whole canvas.
    return engine::Instantiate(m_TutorialPanel, GetMainCanvas())->GetComponent<PopupTutorial>();
}

void GUIManager::CheckNotifyAchievement() {
    if (!IsLockNotify) ShowNotification();
}

void GUIManager::ShowNotification() {
    const auto game = GameManager::Instance();
    const auto canvas = GetMainCanvas();
    // A banner that dies with its scene asks for the next one too, when there is nowhere to put it.
    if (!game || !canvas || !canvas->IsActive() || !m_ItemNotification) return;
    const auto& waiting = game->GetCompletedAchievement();
    // The newest achievement is at the back and is shown first: with A and then B waiting, the
    // banner is for B, and A has its turn at a later call, once B has been removed.
    if (waiting.empty() || !waiting.back()) return;

    const auto banner = engine::Instantiate(m_ItemNotification, canvas);
    const auto rect = banner->GetComponent<engine::RectTransform>();
    rect->SetAnchors(kTopCentre, kTopCentre);
    rect->SetPivot(kTopCentre);
    banner->SetLocalPosition(kBannerPosition);
    banner->GetComponent<UIIngameNotification>()->SetupAchievement(waiting.back());
}

void GUIManager::UnlockNotify() {
    IsLockNotify = false;
    ShowNotification();
}

Ref<Object> GUIManager::GetJoyStick() {
    if (JoyStick) return JoyStick;
    // Searched for when there is no live reference. Once found it is kept, so a joystick that
    // `ActiveJoyStick` has switched off can be switched on again without a search.
    if (const auto found = Object::FindComponent<engine::Joystick>()) JoyStick = found->GetObject();
    return JoyStick;
}

void GUIManager::ActiveJoyStick(bool isActive) {
    if (const auto joyStick = GetJoyStick()) joyStick->SetActive(isActive);
}

}  // namespace game
