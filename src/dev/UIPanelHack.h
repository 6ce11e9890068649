#pragma once

#include "core/Engine.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

/// A developer panel that sets the player's progress and fills his inventory. It saves nothing itself.
class UIPanelHack : public Component {
public:
    static void Describe(Fields<UIPanelHack>& fields);

    void OnApplyLevel();
    void SetLevel(int level);
    void Hack();

private:
    Ref<engine::InputField> m_InputLevel;
    Ref<engine::Button> m_SetLevel;
};

}  // namespace game
