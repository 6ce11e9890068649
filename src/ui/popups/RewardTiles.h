#pragma once

#include "core/Engine.h"

#include "config/ItemPackage.h"
#include "config/RewardPackage.h"

namespace game {

/// Destroys everything below the object.
void RemoveChildren(Object& parent);

/// Makes a `UIItemReward` tile for the bundle.
Ref<Object> AddRewardTile(const ItemPackage& item, Ref<Object> tile, Ref<Object> parent);

/// Shows what has been granted in the reward panel.
void ShowGranted(const RewardPackage& rewards);

/// Sends the bundle's icons from that point to the currency bar.
void FlyReward(const ItemPackage& item, Vec3 from);

}  // namespace game
