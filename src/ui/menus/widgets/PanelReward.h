#pragma once

#include "config/ItemPackage.h"
#include "core/Engine.h"

namespace game {

/// Shows what the player has just been given, item by item.
class PanelReward : public Component {
public:
    void SetTitle(std::string_view) {}                                // TODO(#11)
    void StartShow(ItemPackages, bool /*isSuccess*/, int /*vip*/) {}  // TODO(#11)
};

}  // namespace game
