#include "core/PopupTutorial.h"

#include "core/GameManager.h"
#include "core/TutorialType.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialElement.h"

namespace game {
namespace {

constexpr int kTargetSortingOrder = 21;
constexpr int kGuidedUpgrades = 3;
constexpr float kHandLength = 2;  ///< World units.
/// Seconds that its button may stay off the screen, as while its page slides in.
constexpr float kOffScreenPatience = 1;

}  // namespace

void PopupTutorial::Describe(Fields<PopupTutorial>& fields) {
    fields.Inherit<UICanvas>();
    fields("Pointer", &PopupTutorial::Pointer);
}

void PopupTutorial::WhenCreated() {
    // A hint is never what the player asked for, even when his tap on a tab brought it; it comes in at once.
    m_IsNeverAskedFor = true;
    OnStartOpen();
}

void PopupTutorial::WhenStarted() { GameManager::Instance()->SetTutorialMode(true); }

void PopupTutorial::EachFrame() {
    // Its button has gone with a closing popup, or lies on a page that is not shown, and nothing else could end the
    // hint: the overlay would hold every other button. It stays open for next time.
    if (!CurrentTut || !CurrentTut->IsActive()) return Dismiss();
    const bool isOnScreen = engine::Use<engine::Screen>().CanvasArea().Contains(engine::Vec2(CurrentTut->Position()));
    m_OffScreenTime = isOnScreen ? 0 : m_OffScreenTime + engine::Time::UnscaledDelta();
    if (m_OffScreenTime > kOffScreenPatience) Dismiss();
}

void PopupTutorial::WhenDestroyed() {
    UICanvas::WhenDestroyed();
    // The tap that ended this hint may have opened the next.
    const auto other = Object::FindComponent<PopupTutorial>();
    if (const auto game = GameManager::Instance()) game->SetTutorialMode(other && other != this);
}

void PopupTutorial::Setup(Ref<Object> parent) {
    CurrentTut = parent;
    Pointer->SetParent(parent, engine::Keep::Local);
    Pointer->SetLocalPosition(engine::kZero);
    Pointer->SetLocalRotation(engine::kNoRotation);
    // Near the foot of the screen the hand comes from above.
    const float room = parent->Position().y - engine::Use<engine::Screen>().CanvasArea().min.y;
    if (room < kHandLength) Pointer->SetLocalScale({1, -1, 1});

    canvas = parent->GetComponent<engine::Canvas>();
    if (!canvas) canvas = parent->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kTargetSortingOrder);

    if (const auto button = parent->GetComponent<engine::Button>()) {
        button->SetInteractable(true);
        button->onClick.Add(this, [this] { OnComplete(); });
    }
}

void PopupTutorial::OnComplete() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    const TutorialType hint = CurrentTut->GetComponent<TutorialElement>()->m_TutorialID;
    if (hint != TutorialType::InventoryUpgrade || profile.ugrd >= kGuidedUpgrades) profile.SetTutorialPassed(hint);
    Dismiss();
}

void PopupTutorial::Dismiss() {
    if (Pointer) Pointer->Destroy();
    if (canvas) canvas->DestroyComponent();
    GetObject().Destroy();
}

}  // namespace game
