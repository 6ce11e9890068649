#pragma once

#include <array>

#include "core/Engine.h"

namespace engine {
class Text;
}

namespace game {

/// The odds of each rarity in the older craft, which rise with the worth of what is put in.
class CraftInfoPanel : public Component {
public:
    static void Describe(Fields<CraftInfoPanel>& fields);

    void RefreshCIP(float total);
    /// In percent, from common to legend.
    std::array<float, 4> Odds() const { return {c, r, e, l}; }

private:
    Ref<engine::Text> C, R, E, L;
    float c = 0, r = 0, e = 0, l = 0;
};

}  // namespace game
