#pragma once

#include "core/Engine.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class UIWorldLevel;

/// Scrolls the level of interest into the middle of the map, each time the map opens.
class LevelFocus : public Component {
public:
    static void Describe(Fields<LevelFocus>& fields);

    Ref<UIWorldLevel> m_UIWorldLevel;

private:
    void WhenEnabled() override { did = false; }
    void EachFrame() override;

    Ref<engine::ScrollView> m_ScrollRect;
    bool did = false;
};

}  // namespace game
