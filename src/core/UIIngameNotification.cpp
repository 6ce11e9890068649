/*
 * Fills a banner from an achievement and destroys it after 5 seconds. The lock on further notices
 * is taken on creation and released on destruction, so it spans the banner's whole life.
 */
#include "core/UIIngameNotification.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "engine/ui/Text.h"
#include "profile/Achievement.h"
#include "ui/menus/widgets/UIItemReward.h"

namespace game {
namespace {

constexpr float kLifeTime = 5;

}  // namespace

void UIIngameNotification::Describe(Fields<UIIngameNotification>& fields) {
    fields("m_Title", &UIIngameNotification::m_Title);
    fields("m_Detail", &UIIngameNotification::m_Detail);
    fields("m_Item", &UIIngameNotification::m_Item);
}

void UIIngameNotification::WhenCreated() {
    // Not left to the first frame: one kill can complete two achievements.
    GUIManager::Instance()->SetLockNotify();
    GetObject().Destroy(kLifeTime);
}

void UIIngameNotification::WhenDestroyed() {
    // Comes before the unlock, which lets the next banner follow. Either manager may already be
    // gone when the banner is destroyed.
    if (const auto game = GameManager::Instance()) game->RemoveAchievement(achive);
    if (const auto screens = GUIManager::Instance()) screens->UnlockNotify();
}

void UIIngameNotification::SetupAchievement(std::shared_ptr<Achievement> achievement) {
    // The texts below are read through the member, since the move leaves the parameter empty.
    achive = std::move(achievement);
    m_Title->SetText(achive->getDescription());
    m_Detail->SetText(achive->getProgressString());
    m_Item->Setup(achive->getReward());
}

}  // namespace game
