#pragma once

#include "core/Engine.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// Makes a button glint every few seconds, out of step with its neighbours.
class UIFlashButton : public Component {
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    Ref<engine::Animator> m_FlashAnimator;
    float m_Time = 0;  ///< Seconds until the next flash.
};

}  // namespace game
