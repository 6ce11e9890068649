#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class UIWorldLevel;

/// Scrolls the level of interest into view each time the map opens, together with the boss level that it leads to,
/// both between what covers the top and the bottom of the map.
class LevelFocus : public Component {
public:
    static void Describe(Fields<LevelFocus>& fields);

    Ref<UIWorldLevel> m_UIWorldLevel;

private:
    void WhenEnabled() override { did = false; }
    void EachFrame() override;

    Ref<engine::ScrollView> m_ScrollRect;
    std::vector<Ref<Object>> m_Above;  ///< What lies over the top of the map: its title row.
    std::vector<Ref<Object>> m_Below;  ///< What lies over its bottom.
    bool did = false;
};

}  // namespace game
