#pragma once

#include "config/ItemPackage.h"
#include "core/Engine.h"

namespace game {

/// A tile that shows one bundle of a reward.
class UIItemReward : public Component {
public:
    void Setup(const std::shared_ptr<ItemPackage>&) {}  // TODO(#11)
};

}  // namespace game
