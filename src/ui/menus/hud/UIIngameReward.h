#pragma once

#include <functional>
#include <queue>

#include "config/ItemPackage.h"
#include "core/Engine.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class UIItem;

/// The banner that announces each item picked up in a match. One that comes while another is up takes the banner over
/// at once, and then gets a full turn of its own.
class UIIngameReward : public Component {
public:
    static void Describe(Fields<UIIngameReward>& fields);

    void ShowReward(ItemType itemType, int countFrom, int countTo);
    void ShowEquipmentItem(const ItemPackage& itemPackage);

private:
    using Announcement = std::function<void()>;

    void Announce(int countFrom, int countTo, Announcement again);
    void AddEventNextFrame(Announcement callback) { eventQueue.push(std::move(callback)); }
    Routine coOnShowingRewardAmount();
    void ShowAmount(int amount);

    Ref<UIItem> m_UIEquipmentItem;
    Ref<engine::Image> m_ImageReward;
    Ref<engine::Animator> m_RewardAnimator;
    Ref<engine::Text> m_TextAmount;

    int from = 0;
    int to = 0;
    bool isShowing = false;
    std::queue<Announcement> eventQueue;
};

}  // namespace game
