/*
 * Brings screens in and out by fade, slide or drop, and works out when they hold the input back.
 * An opening runs from `OnStartOpen` through `FadeIn`, `ComeIn` and `FadeTo` to `CameIn`, which
 * starts the extra hold of a screen that opened by itself; a loading screen on top delays it
 * between `FadeIn` and `ComeIn`. Two lists shared by all screens remember which may hold the
 * input. `IsAnyHoldingInput` prunes them whenever it is asked, so a screen that begins to hold
 * again must be listed again.
 */
#include "core/UICanvas.h"

#include "core/GUIManager.h"
#include "core/RectTransformExtensions.h"
#include "core/UIID.h"
#include "engine/input/ForThePlayer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

using engine::Tween;

constexpr float kTallRatio = 2.1f;
constexpr float kTallScreenInset = 100;
constexpr float kFadedScale = 1.05f;
constexpr float kSlideTime = 0.45f;
constexpr float kSlideDistance = 1440;
constexpr float kDropTime = 0.3f;
constexpr Vec3 kDropStart{0, 1920, 0};

/// Those that have held the input lately; some may have let go or gone.
std::vector<Ref<UICanvas>> g_Holding;

/// Screens that are no `UICanvas`, came in at once by themselves, and hold the input until then (unscaled seconds).
std::vector<std::pair<Ref<Object>, double>> g_CameInAtOnce;

void Watch(UICanvas& screen) {
    if (std::find(g_Holding.begin(), g_Holding.end(), &screen) == g_Holding.end()) g_Holding.emplace_back(screen);
}

/// The one place that tells a screen that the player opened from one that opened by itself. Only the handling of his
/// own tap or back key is marked, so that whatever else opens a screen, now or later, is taken for the latter.
bool OpensByItself() { return !engine::ForThePlayer::IsNow(); }

/// Screens also open and close while the game is paused.
Tween AsFade(Tween tween) { return tween.Eased(engine::Ease::Flash).Late().Unscaled(); }

/// Calls `apply` once a frame with a share that eases from 0 to exactly 1.
Routine Glide(float seconds, std::function<void(float)> apply) {
    // Time is added before the call, so the last one reaches or passes the end: at 0.1 s a frame,
    // 0.45 s takes five calls, the fifth with 0.5 / 0.45, which `SmoothStep` clamps to 1.
    // `seconds` must be above 0 for `apply` to run at all.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        apply(engine::SmoothStep(0, 1, elapsed / seconds));
        co_await engine::EndOfFrame();
    }
}

// The parameters are taken by value because the coroutine still reads them after its caller has
// returned.
Routine Move(Ref<Object> object, Vec3 from, Vec3 to, float seconds, std::function<void()> callback) {
    object->SetLocalPosition(from);
    const auto place = [=](float share) { object->SetLocalPosition(engine::Lerp(from, to, share)); };
    co_await Glide(seconds, place);
    if (callback) callback();
}

/// Holds the back key for as long as it lives, so that a routine lets go of it even when it is cut off.
struct BackKeyHold {
    BackKeyHold() { Hold(true); }
    ~BackKeyHold() { Hold(false); }
    // A copy would let go of the key at its own end, while the first still needs it.
    BackKeyHold(const BackKeyHold&) = delete;
    BackKeyHold& operator=(const BackKeyHold&) = delete;

    static void Hold(bool isHold) {
        if (const auto screens = GUIManager::Instance()) screens->HoldBackkey(isHold);
    }
};

}  // namespace

void UICanvas::Describe(Fields<UICanvas>& fields) {
    fields("m_ID", &UICanvas::m_ID);
    fields("IsAvoidBackKey", &UICanvas::IsAvoidBackKey);
    fields("IsOpenPrevious", &UICanvas::IsOpenPrevious);
    fields("IsAutoRemove", &UICanvas::IsAutoRemove);
    fields("IsAutomaticClose", &UICanvas::IsAutomaticClose);
    fields("m_ButtonClose", &UICanvas::m_ButtonClose);
    fields("m_Content", &UICanvas::m_Content);
    fields.Operation("OnClose", &UICanvas::OnClose);
}

float UICanvas::ScreenRatio() {
    const auto [width, height] = engine::Use<engine::Screen>().DisplayResolution();
    return static_cast<float>(height) / static_cast<float>(width);
}

// 2400 by 1080 gives 2.22 and is tall; 1920 by 1080 gives 1.78 and is not.
bool UICanvas::IsTallScreen() { return ScreenRatio() > kTallRatio; }

void UICanvas::Init(bool isActive) {
    m_RectTransform = engine::RectTransform::Of(GetObject());
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = GetObject().AddComponent<engine::CanvasGroup>();

    if (GUIManager::Instance()) {
        Enlist(isActive);
    } else {
        StartRoutine(EnlistLate(isActive));
    }
    if (IsTallScreen()) {
        m_OffsetY = kTallScreenInset;
        RectTransformExtensions::SetTop(*m_RectTransform, m_OffsetY);
        RectTransformExtensions::SetBottom(*m_RectTransform, 0);
    }
    m_IsInit = true;
}

void UICanvas::Enlist(bool isActive) {
    if (const auto screens = GUIManager::Instance()) screens->RegisterUI(*this);
    SetActive(isActive);
}

// Gives the manager until the end of the frame to appear. There is no second try: without a
// manager the screen is only switched on or off.
Routine UICanvas::EnlistLate(bool isActive) {
    co_await engine::EndOfFrame();
    Enlist(isActive);
}

void UICanvas::WhenStarted() {
    if (m_ButtonClose) GUIManager::AddClickEvent(m_ButtonClose, this, &UICanvas::OnClose);
}

void UICanvas::WhenDestroyed() {
    if (const auto screens = GUIManager::Instance()) screens->RemoveUICanvas(*this);
}

void UICanvas::ShowPopup() {
    SetActive(true);
    OnStartOpen();
}

void UICanvas::OnStartOpen() {
    IsClosing = false;
    GetObject().SetLocalRotation(engine::kNoRotation);
    FadeIn();
}

void UICanvas::OnClose() {
    if (IsClosing) return;
    GUIManager::Instance()->HideUIPopup(this, IsAutoRemove, IsOpenPrevious);
    // Set before the callback runs, so a callback that calls `OnClose` again stops at the check
    // above.
    IsClosing = true;
    // A copy: it may set the next one.
    if (const auto callback = m_CloseCallback) callback();
}

void UICanvas::OnClose2() {
    Dis();
    GUIManager::Instance()->RemoveOpenedCanvas(this);
    IsClosing = true;
}

void UICanvas::FadeIn() {
    // The exchange makes the mark count for this opening alone. A screen that was covered unseen
    // counts as unprompted when it comes back, even if the player's tap uncovered it; a fresh
    // opening forgets that.
    const bool isUnseen = std::exchange(m_IsComingBack, false) && m_IsUnseen;
    m_IsUnseen = false;
    m_IsUnprompted = m_IsNeverAskedFor || OpensByItself() || isUnseen;
    // A deadline from an earlier opening must not count. Until `CameIn` sets a new one, the wait
    // and the fade hold the input.
    m_HeldUntil = 0;
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(0);
        GetObject().SetLocalScale(kFadedScale);
    }
    if (!IsCovered()) return ComeIn();
    StopRoutine(m_CoverWait);
    // A fade out that is still running would otherwise go on during the wait, and hide the screen
    // at its end.
    m_AlphaFade.Kill();
    m_ScaleFade.Kill();
    Watch(*this);
    m_CoverWait = StartRoutine(FadeInUncovered());
}

void UICanvas::FadeOut() {
    if (!m_CanvasGroup) return Hide();
    FadeTo(0, kFadedScale);
    // The hiding hangs on the tween, so a new fade that kills the tween also calls off the hiding.
    m_ScaleFade.OnComplete([this] { Hide(); });
}

bool UICanvas::IsFading() const { return IsActive() && (m_IsWaitingForCover || m_AlphaFade.IsPlaying()); }

// A screen that the player opened holds for the 0.2 s fade; one that opened by itself for about
// 0.7 s, the fade and then 0.5 s.
bool UICanvas::IsHoldingInput() const {
    return IsFading() || (IsActive() && m_IsUnprompted && Time::UnscaledNow() < m_HeldUntil);
}

bool UICanvas::IsAnyHoldingInput() {
    std::erase_if(g_Holding, [](const Ref<UICanvas>& screen) { return !screen || !screen->IsHoldingInput(); });
    std::erase_if(g_CameInAtOnce, [](const auto& screen) {
        return !screen.first || !screen.first->IsActive() || Time::UnscaledNow() >= screen.second;
    });
    return !g_Holding.empty() || !g_CameInAtOnce.empty();
}

void UICanvas::ComeInAtOnce(Object& screen) {
    if (OpensByItself()) g_CameInAtOnce.emplace_back(screen, Time::UnscaledNow() + kUnpromptedHoldTime);
    // The popup below is covered whoever opened this screen; only the hold above depends on that.
    if (const auto screens = GUIManager::Instance();
        const auto below = screens ? screens->GetCurrentPopup() : nullptr) {
        below->Cover();
    }
}

// Keeps an earlier mark, and sets it only while the hold lasts: covered 0.3 s after fading in, a
// screen that opened by itself is unseen; after 0.6 s it is not.
void UICanvas::Cover() { m_IsUnseen |= m_IsUnprompted && IsHoldingInput(); }

void UICanvas::ComeBack() {
    m_IsComingBack = true;
    GUIManager::Instance()->ShowUIPopup(this, false);
    // `FadeIn` has normally cleared this already. It matters when the showing never got there, as
    // with an override of `OnStartOpen` that does not fade, or the next opening would pass for a
    // return.
    m_IsComingBack = false;
}

void UICanvas::Uncover() {
    // The exchange comes first, so the mark is dropped even when the screen is not active.
    if (!std::exchange(m_IsUnseen, false) || !IsActive()) return;
    // It is in sight at once.
    m_HeldUntil = Time::UnscaledNow() + kUnpromptedHoldTime;
    Watch(*this);
}

void UICanvas::CameIn() {
    if (!m_IsUnprompted) return;
    m_HeldUntil = Time::UnscaledNow() + kUnpromptedHoldTime;
    Watch(*this);
}

bool UICanvas::IsCovered() const {
    const auto screens = GUIManager::Instance();
    // The loading popup is exempt, or it could wait for itself to go.
    return m_ID != UIID::POPUP_LOADING && screens && screens->IsLoadingShown();
}

Routine UICanvas::FadeInUncovered() {
    // Cleared also when the wait is cut off, or the screen would hold the input for good.
    struct Waiting {
        explicit Waiting(bool& flag) : isWaiting(flag) { isWaiting = true; }
        ~Waiting() { isWaiting = false; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        bool& isWaiting;
    };
    {
        // The inner scope clears the flag before `ComeIn`; from then on the tween tells that the
        // screen is fading.
        const Waiting waiting(m_IsWaitingForCover);
        while (IsCovered()) co_await engine::NextFrame();
    }
    ComeIn();
}

void UICanvas::ComeIn() {
    // A hint has nothing to fade, and is in at once.
    if (!m_CanvasGroup) return CameIn();
    FadeTo(1, 1);
}

void UICanvas::FadeTo(float alpha, float scale) {
    // A fade out during the wait for the loading screens must end that wait, or the screen would
    // fade in after it had closed.
    StopRoutine(m_CoverWait);
    m_AlphaFade.Kill();
    m_ScaleFade.Kill();
    Watch(*this);
    m_AlphaFade = AsFade(Tween::Fade(m_CanvasGroup, alpha, kFadeTime));
    if (alpha > 0) m_AlphaFade.OwnedBy(this).OnComplete([this] { CameIn(); });
    m_ScaleFade = AsFade(Tween::Scale(GetObject(), scale, kFadeTime)).OwnedBy(this);
}

void UICanvas::MoveRightToCenter() { StartRoutine(Slide(kSlideDistance, 0)); }

void UICanvas::MoveLeftToCenter() { StartRoutine(Slide(-kSlideDistance, 0)); }

void UICanvas::MoveCenterToLeft() { StartRoutine(Slide(0, -kSlideDistance)); }

void UICanvas::MoveCenterToRight() { StartRoutine(Slide(0, kSlideDistance)); }

Routine UICanvas::Slide(float from, float to) {
    const BackKeyHold hold;
    const auto place = [this, from, to](float share) {
        const float x = engine::Lerp(from, to, share);
        // Opposite insets move the screen without resizing it: halfway in from the right, `x` is
        // 720, and both side edges lie 720 to the right of their place.
        SetRect(x, m_OffsetY, -x, 0);
    };
    co_await Glide(kSlideTime, place);
    if (to != 0) OnClose2();
}

void UICanvas::MoveToTarget(Vec3 startPos, Vec3 endPos, float seconds, std::function<void()> callback) {
    StartRoutine(Move(GetObject(), startPos, endPos, seconds, std::move(callback)));
}

void UICanvas::MoveContentTopToMid() { StartRoutine(Move(m_Content, kDropStart, engine::kZero, kDropTime, {})); }

void UICanvas::SetPosition(Vec3 position) {
    if (m_RectTransform) GetObject().SetPosition(position);
}

void UICanvas::SetLocalPosition(Vec3 position) {
    if (m_RectTransform) GetObject().SetLocalPosition(position);
}

void UICanvas::SetRect(float left, float top, float right, float bottom) {
    // Insets count inwards but offsets count right and up, so right and top change sign: a top
    // inset of 100 becomes -100. `Init` must have run, as the transform is not checked here.
    m_RectTransform->SetOffsets({left, bottom}, {-right, -top});
}

}  // namespace game
