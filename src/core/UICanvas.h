#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "engine/scene/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

/// The base of every popup and of the two main panels: it registers with `GUIManager`, fades in and out, and wires its
/// close button. A screen calls `Init` from its `WhenCreated`, so its template must be active.
class UICanvas : public Component {
public:
    /// Seconds that a screen takes to fade in or out.
    static constexpr float kFadeTime = 0.2f;
    /// Seconds that a screen which opened by itself, and not for the player's own tap or back key, still takes no
    /// input once it has faded in: his finger may have been on its way to what lay there before, and he has seen it
    /// for a frame or two.
    static constexpr float kUnpromptedHoldTime = 0.5f;

    static void Describe(Fields<UICanvas>& fields);
    /// The device's height over its width.
    static float ScreenRatio();
    /// Whether the device is so tall that its top edge is kept clear.
    static bool IsTallScreen();

    UIID ID() const { return m_ID; }
    bool IsInit() const { return m_IsInit; }
    bool isAutomaticClose() const { return IsAutomaticClose; }
    Ref<engine::RectTransform> GetRectTransform() const { return m_RectTransform; }

    // What `GUIManager` does to it.

    void ShowPopup();
    void ShowPopupToSwitch() { ShowPopup(); }
    void HidePopup() { Dis(); }
    void ShowPanel() { SetActive(true); }
    void Hide() { SetActive(false); }

    // What a screen may override.

    /// Disappears.
    virtual void Dis() { FadeOut(); }
    virtual void OnStartOpen();
    /// The back key was pressed while this was on top.
    virtual void OnBack() { OnClose(); }
    /// Does nothing while it is closing, so the close callback runs once for each opening.
    virtual void OnClose();
    /// Closes without showing the popup below and without the callback.
    virtual void OnClose2();
    // These three are for a screen's own use: the framework never calls them.
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() { Hide(); }

    // Fades run on unscaled time, and end the one before. Moves run on scaled time.

    /// Waits for the loading screens to go before it starts: what opens under them would be seen only once it is in.
    void FadeIn();
    void FadeOut();
    /// From the opening until it has faded in, and while it fades out.
    bool IsFading() const;
    /// Whether its last opening was its own, decided as it began: not in the handling of the player's tap or back key
    /// (`engine::ForThePlayer`), or a screen that the player never asks for.
    bool IsUnprompted() const { return m_IsUnprompted; }
    /// While it fades, and for `kUnpromptedHoldTime` after it has faded in when it opened by itself. No screen takes
    /// input meanwhile.
    bool IsHoldingInput() const;
    /// Whether any screen holds the input, so that no tap, drag or back key may reach any.
    static bool IsAnyHoldingInput();
    /// For a screen that is no `UICanvas` and comes in at once, such as the reward panel: it holds the input as a
    /// popup that has just faded in would, when it opened by itself.
    static void ComeInAtOnce(Object& screen);
    /// Another screen opens over it. One that opened by itself and is covered before it has let go of the input was
    /// never seen: once it is shown again it holds the input as it did when it opened, however the player uncovered it.
    void Cover();
    /// Shown again as the popup over it closes.
    void ComeBack();
    /// What lay over it has gone at once, such as the reward panel.
    void Uncover();
    /// The slides hold the back key. Those that leave the centre end in `OnClose2`.
    void MoveRightToCenter();
    void MoveLeftToCenter();
    void MoveCenterToLeft();
    void MoveCenterToRight();
    void MoveToTarget(Vec3 startPos, Vec3 endPos, float seconds, std::function<void()> callback = {});
    void MoveContentTopToMid();

    // The first two do nothing before `Init`.
    void SetPosition(Vec3 position);
    void SetLocalPosition(Vec3 position);
    /// Insets from the parent's edges.
    void SetRect(float left, float top, float right, float bottom);

    bool IsAvoidBackKey = false;
    bool IsOpenPrevious = true;  ///< Closing it shows the popup below again.
    bool IsAutoRemove = false;   ///< It leaves the stack when another popup replaces it.
    bool IsClosing = false;      ///< From the start of a close until the next opening.
    std::function<void()> m_CloseCallback;

protected:
    void Init(bool isActive);
    /// Wires the close button. An override that wants that calls this.
    void WhenStarted() override;
    /// An override calls this.
    void WhenDestroyed() override;

    /// For a screen that always opens by itself, whatever tap made it come, such as a hint.
    bool m_IsNeverAskedFor = false;
    UIID m_ID{};  ///< The first value, PANEL_INGAME, until the template or the class names the screen.
    Ref<engine::Button> m_ButtonClose;
    Ref<engine::RectTransform> m_RectTransform;
    Ref<engine::CanvasGroup> m_CanvasGroup;
    Ref<Object> m_Content;
    float m_OffsetY = 0;  ///< The inset at the top.

private:
    void Enlist(bool isActive);
    Routine EnlistLate(bool isActive);
    void FadeTo(float alpha, float scale);
    /// Fades in, or shows at once when it has nothing to fade, once nothing covers it.
    void ComeIn();
    /// It has faded in, or shown at once.
    void CameIn();
    bool IsCovered() const;
    Routine FadeInUncovered();
    Routine Slide(float from, float to);

    bool IsAutomaticClose = false;
    bool m_IsInit = false;
    bool m_IsWaitingForCover = false;
    bool m_IsUnprompted = false;
    bool m_IsUnseen = false;  ///< It opened by itself, and was covered before it let go of the input.
    bool m_IsComingBack = false;
    double m_HeldUntil = 0;  ///< Unscaled seconds; for a screen that opened by itself, once it has faded in.
    engine::RoutineHandle m_CoverWait;
    engine::Tween m_AlphaFade;
    engine::Tween m_ScaleFade;
};

}  // namespace game
