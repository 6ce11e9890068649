/*
 * Plays pick-up announcements on one banner, one routine at a time. The two Show methods set the
 * picture and give Announce the numbers, with a closure that repeats the call. Announce starts the
 * routine when the banner is idle and queues the closure otherwise. After hiding the banner, the
 * routine runs the oldest closure, which comes back through the same path.
 */
#include "ui/menus/hud/UIIngameReward.h"

#include "config/GameData.h"
#include "core/SpriteManager.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menus/widgets/UIItem.h"

namespace game {
namespace {

// Seconds.
constexpr float kEntryTime = 0.25f;
constexpr float kCountTime = 0.35f;
constexpr float kStayTime = 2;

}  // namespace

void UIIngameReward::Describe(Fields<UIIngameReward>& fields) {
    fields("m_UIEquipmentItem", &UIIngameReward::m_UIEquipmentItem);
    fields("m_ImageReward", &UIIngameReward::m_ImageReward);
    fields("m_RewardAnimator", &UIIngameReward::m_RewardAnimator);
    fields("m_TextAmount", &UIIngameReward::m_TextAmount);
}

void UIIngameReward::ShowReward(ItemType itemType, int countFrom, int countTo) {
    m_UIEquipmentItem->SetActive(false);
    m_ImageReward->SetActive(true);
    m_ImageReward->SetSprite(SpriteManager::Instance()->GetItemSprite(itemType));
    // Captured by value, because the closure may run long after this call has returned; it sets
    // the picture again, since later pick-ups may have replaced it.
    Announce(countFrom, countTo, [=, this] { ShowReward(itemType, countFrom, countTo); });
}

void UIIngameReward::ShowEquipmentItem(const ItemPackage& itemPackage) {
    const auto* config = GameData::Instance()->GetEquipmentConfigData(itemPackage.i2, itemPackage.it);
    if (!config) return;
    m_UIEquipmentItem->SetActive(true);
    m_ImageReward->SetActive(false);
    m_UIEquipmentItem->SetupUnowned(*config);
    Announce(0, 1, [this, itemPackage] { ShowEquipmentItem(itemPackage); });
}

void UIIngameReward::Announce(int countFrom, int countTo, Announcement again) {
    from = countFrom;
    to = countTo;
    m_RewardAnimator->SetTrigger("Show");
    if (isShowing) return AddEventNextFrame(std::move(again));
    StartRoutine(coOnShowingRewardAmount());
}

Routine UIIngameReward::coOnShowingRewardAmount() {
    isShowing = true;
    ShowAmount(from);
    co_await engine::Seconds(kEntryTime);
    engine::Tween::Value(this, static_cast<float>(from), static_cast<float>(to), kCountTime, [this](float amount) {
        ShowAmount(engine::TruncateToInt(amount));
    }).Eased(engine::Ease::InCirc);
    co_await engine::Seconds(kCountTime);
    // Reads `to` afresh: if 5 to 8 arrives while the tween runs from 0 to 5, the tween still ends
    // at 5 and this line writes 8.
    ShowAmount(to);
    co_await engine::Seconds(kStayTime);

    // The banner steps out before the next announcement, so that each pick-up enters on its own.
    m_RewardAnimator->SetTrigger("Hide");
    // Cleared before `next` runs, or Announce would queue that closure again instead of starting
    // its turn.
    isShowing = false;
    if (eventQueue.empty()) co_return;
    const Announcement next = std::move(eventQueue.front());
    eventQueue.pop();
    next();
}

void UIIngameReward::ShowAmount(int amount) { m_TextAmount->SetText(fmt::format("x{}", amount)); }

}  // namespace game
