/*
 * Helpers for popups that clear, fill and present rewards, the last through `GameManager`.
 */
#include "ui/popups/RewardTiles.h"

#include "core/GameManager.h"
#include "engine/scene/Templates.h"
#include "ui/menus/widgets/UIItemReward.h"

namespace game {

void RemoveChildren(Object& parent) {
    // Walks a copy of the child list, so that destroying children cannot disturb the loop.
    for (Object* child : std::vector(parent.Children().begin(), parent.Children().end())) {
        // Hidden first, so that layouts forget it before the tick ends.
        child->SetActive(false);
        child->Destroy();
    }
}

// The template must carry a `UIItemReward`, which is used without a check; the new tile is filled
// before it is returned.
Ref<Object> AddRewardTile(const ItemPackage& item, Ref<Object> tile, Ref<Object> parent) {
    const Ref<Object> copy = engine::Instantiate(tile, parent);
    copy->GetComponent<UIItemReward>()->Setup(item);
    return copy;
}

void ShowGranted(const RewardPackage& rewards) {
    GameManager::Instance()->ShowIAPLoading();
    GameManager::Instance()->ShowRewardPackage(rewards, 0);
}

void FlyReward(const ItemPackage& item, Vec3 from) {
    GameManager::Instance()->BlowRewardEffect(item, item.GetAmount(), from);
}

}  // namespace game
