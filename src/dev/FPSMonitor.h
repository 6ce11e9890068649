#pragma once

#include "core/Engine.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the smoothed frame time and rate in red, at the top left of the canvas that it is placed on.
class FPSMonitor : public Component {
private:
    void WhenCreated() override;
    void EachFrame() override;

    void Show();

    float deltaTime = 0;  ///< Seconds.
    Ref<engine::Text> m_Label;
};

}  // namespace game
