/*
 * Boots the game into its first menu, keeps the registry of screens by ID, and decides when input
 * may reach them. Start-up loads the init scene in a routine, and its activation hands over to
 * `GameManager`. Screens are looked up in `m_GUIMap` and made from a template under the main
 * canvas when absent. The pointer and the back key both consult `IsInputHeld`, so a cover or a
 * transition blocks them alike.
 */
#include "core/GUIManager.h"

#include "core/GameManager.h"
#include "core/Keys.h"
#include "core/LoadingStart.h"
#include "core/PopupLoading.h"
#include "core/Singleton.h"
#include "core/UIID.h"
#include "engine/input/ForThePlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "services/VideoCard.h"
#include "ui/menus/hud/PanelIngame.h"

namespace game {
namespace {

constexpr float kTallScreenOffset = -50;
constexpr float kLongDeviceRatio = 1.8f;  ///< Height over width.
constexpr int kMostLines = 1080;

void CapResolution() {
    auto& screen = engine::Use<engine::Screen>();
    const auto [width, height] = screen.DisplayResolution();
    if (height <= kMostLines) return;
    // A display of 1080 x 2160 becomes 540 x 1080. The cast comes first, because integer division
    // would cut a portrait ratio to 0.
    screen.SetResolution(engine::RoundToInt(static_cast<float>(width) / height * kMostLines), kMostLines);
}

}  // namespace

void GUIManager::Describe(Fields<GUIManager>& fields) {
    fields("m_SubCanvas", &GUIManager::m_SubCanvas);
    fields("m_CurrentToastObject", &GUIManager::m_CurrentToastObject);
    fields("JoyStick", &GUIManager::JoyStick);
}

void GUIManager::WhenCreated() {
    // A later duplicate stops here, before it can replace the pointer hold or search for a canvas.
    if (!KeepFirst(m_Instance, *this)) return;
    if (m_SubCanvas) m_SubCanvas->KeepAcrossScenes();
    FindMainCanvas();
    IsLongDevice = UICanvas::ScreenRatio() > kLongDeviceRatio;
    if (UICanvas::IsTallScreen()) m_OffsetTop = kTallScreenOffset;
    m_CenterPos = {0, m_OffsetTop, 0};
    // Looks the manager up on each call instead of capturing `this`, so the condition holds no
    // pointer to a manager that may be gone.
    engine::Use<engine::Pointer>().HoldWhile([] {
        const auto screens = Instance();
        return screens && screens->IsInputHeld();
    });
}

void GUIManager::WhenStarted() {
    CapResolution();
    m_ItemNotification = GetPopupPrefabByName("UIItemNotification");
    m_TutorialPanel = GetPrefab(UIID::POPUP_TUTORIAL);
    LoadInitScene();
}

void GUIManager::LoadInitScene() {
    // `async` stays set after the load, which is what makes later calls do nothing.
    if (!async) StartRoutine(RunInitSceneLoad());
}

Routine GUIManager::RunInitSceneLoad() {
    Log::Info("Start Load");
    // Registered before the load starts, so that the activation cannot be missed.
    engine::Scenes::Activated().Add(this, [this] { OnSceneActivated(); });
    async = engine::Scenes::LoadAsync(Keys::Scene_Init);
    // Holds the loaded scene back until the loop below has seen it ready.
    async->allowActivation = false;
    while (async->progress < engine::SceneLoad::kReady) co_await engine::NextFrame();
    async->allowActivation = true;
}

void GUIManager::OnSceneActivated() {
    // The listener stays registered, so later scene activations arrive here too; the flag lets
    // only the first open the start menu.
    if (!std::exchange(isLoadInitScene, true)) GameManager::Instance()->ChangeToStartMenu();
}

void GUIManager::EachFrame() {
    if (!engine::Use<engine::Input>().WasPressed(engine::Key::Escape)) return;
    const auto game = GameManager::Instance();
    // The popup on top may lie under the reward panel, which is no popup.
    if (IsHoldBackkey || IsInputHeld() || game->GetTutorialMode() || game->IsShowingPurchase() ||
        VideoCard::IsShowing()) {
        return;
    }
    // A named object, so that it lives until `OnBack` has returned.
    const engine::ForThePlayer backKey;
    // Only the popup on top is asked. If it avoids the back key, the press is dropped and does not
    // fall through to the one below.
    if (const auto popup = GetCurrentPopup(); popup && !popup->IsAvoidBackKey) popup->OnBack();
}

bool GUIManager::IsInputHeld() {
    const auto game = GameManager::Instance();
    // The loading check needs no `GameManager`, and the scene check is skipped while there is
    // none. Unscaled time lets a hold run out even when game time is paused.
    return UICanvas::IsAnyHoldingInput() || IsLoadingShown() || (game && game->IsChangingScene()) ||
           Time::UnscaledNow() < m_InputHeldUntil;
}

// Replaces the earlier deadline, so a shorter hold can end a longer one early: 2 seconds set at
// 10, then 0.5 set at 11, ends at 11.5.
void GUIManager::HoldInputFor(float seconds) { m_InputHeldUntil = Time::UnscaledNow() + seconds; }

bool GUIManager::IsLoadingShown() const {
    // Reads the map directly, because `GetPopupLoading` would create the popup just to ask whether
    // it is showing.
    const auto loading = m_GUIMap.find(UIID::POPUP_LOADING);
    return LoadingStart::IsShowing() || (loading != m_GUIMap.end() && loading->second && loading->second->IsActive());
}

Ref<UICanvas> GUIManager::GetUICanvasByID(UIID id) {
    // An entry can outlast its screen. An empty reference counts as absent, and the screen is made
    // anew.
    if (const auto found = m_GUIMap.find(id); found != m_GUIMap.end() && found->second) return found->second;
    const auto canvas = GetMainCanvas();
    const Template prefab = GetPrefab(id);
    if (!canvas || !prefab) return nullptr;

    // The new screen is not recorded here. It enters the map through `RegisterUI`, and until then
    // another request would make a second one.
    const auto screen = engine::Instantiate(prefab, canvas);
    screen->SetLocalPosition(engine::kZero);
    screen->SetLocalScale(1);
    return screen->GetComponent<UICanvas>();
}

Ref<PanelIngame> GUIManager::GetPanelIngame() { return GetUICanvasByID<PanelIngame>(UIID::PANEL_INGAME); }

Ref<PopupLoading> GUIManager::GetPopupLoading() { return GetUICanvasByID<PopupLoading>(UIID::POPUP_LOADING); }

// One screen per ID: a later registration replaces the earlier.
void GUIManager::RegisterUI(UICanvas& screen) { m_GUIMap[screen.ID()] = screen; }

bool GUIManager::RemoveUICanvas(const UICanvas& screen) { return m_GUIMap.erase(screen.ID()) > 0; }

Template GUIManager::GetPrefab(UIID id) {
    const std::string_view name = TemplateNameOf(id);
    return name.empty() ? nullptr : GetPopupPrefabByName(name);
}

Template GUIManager::GetPopupPrefabByName(std::string_view name) {
    return engine::Templates::Load(fmt::format("UI/{}", name));
}

// Searches direct children only, and the first match wins.
Ref<Object> GUIManager::FindObject(const Object* parent, std::string_view name) {
    if (!parent) return nullptr;
    const auto children = parent->Children();
    const auto found = std::ranges::find(children, name, &Object::Name);
    return found == children.end() ? nullptr : *found;
}

Ref<Object> GUIManager::GetMainCanvas() {
    // The canvas is searched for again once the stored reference is empty, as after its object is
    // destroyed.
    if (!m_MainCanvas) FindMainCanvas();
    return m_MainCanvas;
}

void GUIManager::FindMainCanvas() { m_MainCanvas = Object::Find("MainCanvas"); }

}  // namespace game
