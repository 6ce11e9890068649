/*
 * Sizes and animates one tab and carries out its selection. Setup works out the two widths, binds
 * the button and stores the callback; OnSelect then shrinks the tabs through that callback, widens
 * this one, scrolls to its page and announces it on the event bus. Setup has to come first, as an
 * empty callback throws when called and Animate needs the button and rect found there.
 */
#include "ui/menus/main/BottomTabItem.h"

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/TutorialType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialManager.h"
#include "ui/menus/main/MenuController.h"
#include "ui/menus/main/ScrollSnap.h"

namespace game {
namespace {

using engine::Tween;

constexpr float kHeight = 182.8f;
constexpr float kSelectedShares = 1.25f;
constexpr float kSelectedIconScale = 1.2f;
constexpr float kSelectedIconLift = 40;
constexpr float kChangeTime = 0.25f;

}  // namespace

void BottomTabItem::Describe(Fields<BottomTabItem>& fields) {
    fields("id", &BottomTabItem::id);
    fields("target1", &BottomTabItem::target1);
    fields("scroll", &BottomTabItem::scroll);
    fields("m_Highlight", &BottomTabItem::m_Highlight);
    fields("imgIcon", &BottomTabItem::imgIcon);
    fields("txtTextTitle", &BottomTabItem::txtTextTitle);
    fields("m_NotifyIcon", &BottomTabItem::m_NotifyIcon);
}

void BottomTabItem::Setup(std::function<void(Vec2)> method) {
    SetupUI();
    btnSelect = GetComponent<engine::Button>();
    rect = GetComponent<engine::RectTransform>();
    GUIManager::AddClickEvent(btnSelect, this, &BottomTabItem::OnSelect);
    Deselect = std::move(method);
}

void BottomTabItem::SetupUI() {
    constexpr float kTabs = kMenuPageCount;
    // A target 1080 wide gives min(216, 192) = 192 a tab and 960 in all. The selected tab takes
    // 1.25 * 192 = 240 and the other four (960 - 240) / 4 = 180 each, so the sum stays 960
    // whichever is selected.
    const float share = std::min(target1->Size().x / kTabs, kWidestShare);
    const float totalX = kTabs * share;
    const float onSelectedX = kSelectedShares * share;
    const float onDeselectedX = (totalX - onSelectedX) / (kTabs - 1);
    vectorSelect = {onSelectedX, kHeight};
    vectorDeselect = {onDeselectedX, kHeight};
}

void BottomTabItem::EachFrame() {
    // The quest tab alone drives its notify icon, for a daily quest or an achievement that can be
    // claimed.
    if (id != kQuestPage) return;
    const PlayerProfile& profile = ProfileManager::MyProfile();
    m_NotifyIcon->SetActive(profile.IsDailyQuestReadyToClaim() || profile.HasAnyAchievementToClaim());
}

void BottomTabItem::OnSelect() {
    MenuController::Instance()->m_CurrentPageMenu = id;
    // Comes before ScaleSelf, since it shrinks this tab as well; in the other order the selected
    // tab would end up narrow.
    Deselect(vectorDeselect);
    ScaleSelf();
    scroll->ScrollTo(id);
    EventManager::TriggerEvent(Keys::OnOpenPanel + std::to_string(id + 1));
    TriggerTutorial();
}

void BottomTabItem::Shrink(Vec2 size) { Animate(size, false); }

void BottomTabItem::ScaleSelf() { Animate(vectorSelect, true); }

void BottomTabItem::Animate(Vec2 size, bool isSelected) {
    // A selected tab can't be tapped again until another selection shrinks it.
    btnSelect->SetInteractable(!isSelected);
    m_Highlight->SetActive(isSelected);
    // OnSelect starts a shrink and then a widening on this rect, and without this both would write
    // its size. The new change starts from the present size, so one that is cut off does not jump.
    Tween::KillAll(rect);
    Tween::Value(rect, rect->SizeDelta(), size, kChangeTime, [tab = rect](Vec2 now) { tab->SetSizeDelta(now); });
    Tween::Scale(imgIcon, isSelected ? kSelectedIconScale : 1, kChangeTime);
    Tween::LocalMoveY(imgIcon, isSelected ? kSelectedIconLift : 0, kChangeTime);
    Tween::Fade(txtTextTitle, isSelected ? 1 : 0, kChangeTime);
}

void BottomTabItem::TriggerTutorial() const {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    if (profile.lv < 1) return;
    if (id == kInventoryPage) TutorialManager::Instance()->TryTriggerTutorial(TutorialType::InventoryPreEquip);
    // The battle tutorial waits for InventoryPreUpgrade to be passed; the inventory one above
    // needs only level 1.
    if (id == kDashboardPage && profile.IsTutorialPassed(TutorialType::InventoryPreUpgrade)) {
        TutorialManager::Instance()->TryTriggerTutorial(TutorialType::Battle);
    }
}

}  // namespace game
