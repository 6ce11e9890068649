#pragma once

#include <optional>

#include "core/BigNumber.h"
#include "core/Engine.h"

namespace game {

/// Shows the health of whatever the hero aims at.
class InGameHealthBarManager : public Component {
public:
    // TODO(#11)
    static Ref<InGameHealthBarManager> Instance() { return nullptr; }
    void FillBossPool(BigNumber) {}
    void DrainBossPool(BigNumber) {}
    std::optional<float> BossPoolPercentage() const { return std::nullopt; }
};

}  // namespace game
