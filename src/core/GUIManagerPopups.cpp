/*
 * Keeps two lists, of open popups and of open panels, in the order in which the screens were
 * added. The last popup still alive is the current one, and what covers, hides or comes back is
 * decided from it. Showing adds a screen at the end, and hiding may leave it listed, so a hidden
 * popup can still be the current one. Destroyed screens stay in the lists as empty references
 * until a removal sweeps them out.
 */
#include "core/EventManager.h"
#include "core/GUIManager.h"

namespace game {
namespace {

constexpr Vec3 kParkingOffset{-14, 0, 0};

using Screens = std::vector<Ref<UICanvas>>;

bool Holds(const Screens& screens, const UICanvas* screen) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

/// Also drops those that have been destroyed.
void Remove(Screens& screens, const UICanvas* screen) {
    std::erase_if(screens, [&](const UICanvas* listed) { return !listed || listed == screen; });
}

}  // namespace

void GUIManager::ShowUIPopup(Ref<UICanvas> popup, bool isClosePrevious) {
    if (!popup) return;
    ShowUIPopup2(popup, isClosePrevious);
    EventManager::TriggerEvent(Keys::HasAPopupOpen);
}

void GUIManager::ShowUIPopup(Ref<UICanvas> popup, Vec3 position, bool isClosePrevious) {
    if (!popup) return;
    const auto top = GetCurrentPopup();
    // A popup that is already listed is being shown again, not laid over the top one, so nothing
    // is covered.
    if (top && !Holds(m_CurrentOpenedPopup, popup)) top->Cover();
    // Without `IsAutoRemove` the old top is hidden but stays listed, below the new popup, and can
    // come back when that one closes.
    if (top && isClosePrevious) HideUIPopup(top, top->IsAutoRemove, false);
    popup->ShowPopup();
    popup->SetLocalPosition(position);
    AddOpenedCanvas(*popup);
}

void GUIManager::ShowPreviousPopup() { ShowUIPopup(GetCurrentPopup(), true); }

void GUIManager::SwitchPopup(Ref<UICanvas> popupIn, Ref<UICanvas> popupOut, bool IsSwitchRightToCenter) {
    if (!popupIn || !popupOut) return;
    popupIn->ShowPopupToSwitch();
    if (IsSwitchRightToCenter) {
        popupIn->MoveRightToCenter();
        popupOut->MoveCenterToLeft();
    } else {
        popupIn->MoveLeftToCenter();
        popupOut->MoveCenterToRight();
    }
}

// With A and B open, hiding B with `isOpenPrevious` leaves A listed and brings it back; with
// `isClosed` alone A is left as it is; with neither, B is hidden but remains the current popup.
void GUIManager::HideUIPopup(Ref<UICanvas> popup, bool isClosed, bool isOpenPrevious) {
    if (!popup) return;
    popup->HidePopup();
    if (isClosed || isOpenPrevious) RemoveOpenedCanvas(popup);
    // Must follow the removal, or the popup just hidden would be found as the current one.
    if (const auto below = GetCurrentPopup(); isOpenPrevious && below) below->ComeBack();
    EventManager::TriggerEvent(Keys::HasAPopupClose);
}

void GUIManager::HideUIPopupImmediate(Ref<UICanvas> popup) {
    if (popup) popup->Hide();
    RemoveOpenedCanvas(popup);
}

void GUIManager::HideUIPopupAndOpenOther(Ref<UICanvas> popup1, Ref<UICanvas> popup2) {
    if (popup1) popup1->HidePopup();
    RemoveOpenedCanvas(popup1);
    RemoveOpenedCanvas(popup2);
    ShowUIPopup(popup2, true);
}

void GUIManager::HideAllUIPopup() {
    // The member is emptied before the first `Hide`, so a change to the list made during the loop
    // cannot disturb the iteration.
    for (const auto& popup : std::exchange(m_CurrentOpenedPopup, {})) {
        if (popup) Park(*popup);
    }
}

Ref<UICanvas> GUIManager::GetCurrentPopup() {
    // Sweeps out destroyed popups so that `back()` is a live one. This getter therefore changes
    // the list and must not be called while iterating over it.
    RemoveOpenedCanvas(nullptr);
    return m_CurrentOpenedPopup.empty() ? nullptr : m_CurrentOpenedPopup.back();
}

void GUIManager::AddOpenedCanvas(UICanvas& popup) {
    if (Holds(m_CurrentOpenedPopup, &popup)) return;
    RemoveOpenedCanvas(nullptr);
    m_CurrentOpenedPopup.push_back(popup);
    // A screen is reused, so one that was made early would otherwise open underneath those made since.
    popup.GetObject().SetAsLastSibling();
}

void GUIManager::RemoveOpenedCanvas(const UICanvas* popup) { Remove(m_CurrentOpenedPopup, popup); }

void GUIManager::ShowUIPanel(Ref<UICanvas> panel) {
    if (!panel) return;
    panel->ShowPanel();
    panel->SetLocalPosition(m_CenterPos);
    if (!Holds(m_CurrentOpenPanel, panel)) m_CurrentOpenPanel.push_back(panel);
}

void GUIManager::HideUIPanel(Ref<UICanvas> panel) {
    if (!panel) return;
    Park(*panel);
    Remove(m_CurrentOpenPanel, panel);
}

void GUIManager::Park(UICanvas& screen) {
    screen.Hide();
    if (const auto canvas = GetMainCanvas()) screen.SetPosition(canvas->Position() + kParkingOffset);
}

}  // namespace game
