#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/UICanvas.h"

namespace engine {
struct SceneLoad;
}

namespace game {

class PanelIngame;
class PopupLoading;
class PopupTutorial;

enum class PopupMessageType { OK, YES_NO };

/// Owns the screens of the current scene: it makes each from its template when it is first asked for, keeps the stack
/// of open popups, and gives the back key to the one on top. Whatever is handed no screen does nothing. To open a
/// popup, call `OpenPopup` or `OpenPrepared` (core/OpenPopup.h).
class GUIManager : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<GUIManager>& fields);
    static Ref<GUIManager> Instance() { return m_Instance; }

    /// Moves on from the first scene. Only the first call of a run does anything.
    void LoadInitScene();

    // The registry (GUIManager.cpp).

    /// Empty for a screen that has no template and does not stand in the scene.
    Ref<UICanvas> GetUICanvasByID(UIID id);
    Ref<UICanvas> GetUICanvasByID(int id) { return GetUICanvasByID(static_cast<UIID>(id)); }
    template <class Screen>
    Ref<Screen> GetUICanvasByID(UIID id) {
        return GetUICanvasByID(id).As<Screen>();
    }
    Ref<PanelIngame> GetPanelIngame();
    Ref<PopupLoading> GetPopupLoading();
    void RegisterUI(UICanvas& screen);
    bool RemoveUICanvas(const UICanvas& screen);
    static Template GetPrefab(UIID id);
    static Template GetPopupPrefabByName(std::string_view name);
    static Ref<Object> FindObject(const Object* parent, std::string_view name);

    /// The object named "MainCanvas", under which screens are made.
    Ref<Object> GetMainCanvas();
    void SetMainCanvas(Ref<Object> canvas) { m_MainCanvas = canvas; }
    void FindMainCanvas();
    /// Where popups stand: a little lower on a tall screen.
    Vec3 GetCenterPosition() const { return m_CenterPos; }

    // Popups and panels (GUIManagerPopups.cpp). With `isClosePrevious` the popup on top fades out, and comes back when
    // the new one closes unless it `IsAutoRemove`.

    /// What `OpenPopup` and `OpenPrepared` (core/OpenPopup.h) call, which are the way to open a popup: they find or
    /// make it and set it up before it shows. This is the only call that fires "HasAPopupOpen".
    void ShowUIPopup(Ref<UICanvas> popup, bool isClosePrevious);
    void ShowUIPopup(Ref<UICanvas> popup, Vec3 position, bool isClosePrevious);
    void ShowUIPopup(UIID id, bool isClosePrevious) { ShowUIPopup2(GetUICanvasByID(id), isClosePrevious); }
    void ShowUIPopup(UIID id, Vec3 position) { ShowUIPopup(GetUICanvasByID(id), position, true); }
    void ShowUIPopup2(Ref<UICanvas> popup, bool isClosePrevious) { ShowUIPopup(popup, m_CenterPos, isClosePrevious); }
    void ShowPreviousPopup();
    /// Slides one popup in and the other out.
    void SwitchPopup(Ref<UICanvas> popupIn, Ref<UICanvas> popupOut, bool IsSwitchRightToCenter);

    /// Either flag takes it off the stack; `isOpenPrevious` also shows the popup below again.
    void HideUIPopup(Ref<UICanvas> popup, bool isClosed, bool isOpenPrevious);
    void HideUIPopup(UIID id, bool isClosed) { HideUIPopup(GetUICanvasByID(id), isClosed, true); }
    void HideUIPopupImmediate(Ref<UICanvas> popup);
    void HideUIPopupAndOpenOther(Ref<UICanvas> popup1, Ref<UICanvas> popup2);
    /// At once, and without their close callbacks.
    void HideAllUIPopup();

    Ref<UICanvas> GetCurrentPopup();
    /// The last is on top.
    const std::vector<Ref<UICanvas>>& CurrentOpenedPopup() const { return m_CurrentOpenedPopup; }
    void AddOpenedCanvas(UICanvas& popup);
    void RemoveOpenedCanvas(const UICanvas* popup);
    void ClearAllOpenedPopupList() { m_CurrentOpenedPopup.clear(); }

    void ShowUIPanel(Ref<UICanvas> panel);
    void ShowUIPanel(UIID id) { ShowUIPanel(GetUICanvasByID(id)); }
    void HideUIPanel(Ref<UICanvas> panel);
    void HideUIPanel(UIID id) { HideUIPanel(GetUICanvasByID(id)); }
    void ClearAllOpenedPanelList() { m_CurrentOpenPanel.clear(); }

    /// While it is held, the back key does nothing.
    void HoldBackkey(bool isHold) { IsHoldBackkey = isHold; }
    /// While a screen fades in or out, the scene changes or a loading screen covers the game, no tap, drag or back
    /// key reaches any screen: the player could not see what it would land on.
    bool IsInputHeld();
    /// The boot screen, or the loading popup of a scene change, covers the screens.
    bool IsLoadingShown() const;
    /// For what a cover that goes at once, with no fade, leaves in sight: the second tap of a double tap on the cover
    /// must not land on it.
    void HoldInputFor(float seconds);

    // Buttons and shared screens (GUIManagerServices.cpp).

    /// Adds a listener that plays the click and then runs the action. It lasts as long as the button.
    static void AddClickEvent(Ref<engine::Button> button, Action callback);
    template <class T, class Class>
    static void AddClickEvent(Ref<engine::Button> button, T* screen, void (Class::*method)()) {
        AddClickEvent(button, [screen = Ref<T>(screen), method] { ((*screen).*method)(); });
    }
    /// The same, with a squeeze before the action. `isFlip` is for a button that is mirrored in x.
    static void AddClickEvent2(Ref<engine::Button> button, Action callback, bool isFlip = false);

    void ShowMessage(PopupMessageType type, std::string_view title, std::string_view message, Action yes = {},
                     Action no = {}, Action ok = {});
    void ShowConfirmConsumeGem(Action yes, Action no = {});
    void ShowErrorNetworkVideoMessage(Action closeCallback = {});
    void ShowLoading(bool isShow);
    void HideLoading();
    void ShowToast(Vec3 pos);
    /// Leaves the tool-tip as it is.
    void HideToast() {}
    /// A new overlay, which has yet to be given its target.
    Ref<PopupTutorial> ShowTutorialPanel();

    /// Shows the banner of the newest completed achievement, unless another is up.
    void CheckNotifyAchievement();
    void ShowNotification();
    void SetLockNotify() { IsLockNotify = true; }
    void UnlockNotify();
    bool IsLockedNotify() const { return IsLockNotify; }

    /// The one that was set, or else the scene's.
    Ref<Object> GetJoyStick();
    void SetJoyStick(Ref<Object> joyStick) { JoyStick = joyStick; }
    void ActiveJoyStick(bool isActive);

    // Whether the level map and the world map have yet to make their opening scroll.
    bool IsShowHighestLevel() const { return IsFirstOpenPanelLevel; }
    void SetFirstOpenLevel(bool isFirst) { IsFirstOpenPanelLevel = isFirst; }
    bool IsFirstShowPanelWorld() const { return IsFirstOpenPanelWorld; }
    void SetFirstShowPanelWorld(bool isFirst) { IsFirstOpenPanelWorld = isFirst; }

    bool IsHoldBackkey = false;
    bool IsLongDevice = false;

private:
    using GUIMap = std::map<UIID, Ref<UICanvas>>;

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    Routine RunInitSceneLoad();
    void OnSceneActivated();
    void Park(UICanvas& screen);

    static inline Ref<GUIManager> m_Instance;

    GUIMap m_GUIMap;
    std::vector<Ref<UICanvas>> m_CurrentOpenedPopup;
    std::vector<Ref<UICanvas>> m_CurrentOpenPanel;
    Ref<Object> m_MainCanvas;
    Ref<Object> m_SubCanvas;  ///< Outlives scene changes.
    Ref<Object> m_CurrentToastObject;
    Ref<Object> JoyStick;
    Template m_ItemNotification;
    Template m_TutorialPanel;
    float m_OffsetTop = 0;
    Vec3 m_CenterPos = engine::kZero;

    std::shared_ptr<engine::SceneLoad> async;  ///< Of "InitScene".
    double m_InputHeldUntil = 0;               ///< Unscaled seconds.
    bool isLoadInitScene = false;
    bool IsLockNotify = false;
    bool IsFirstOpenPanelLevel = true;
    bool IsFirstOpenPanelWorld = true;
};

}  // namespace game
