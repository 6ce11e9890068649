#pragma once

#include "core/Engine.h"

namespace game {

/// What the bars above the hero and the enemies share: they follow a fighter, face the screen, and go after a while.
class FloatingBar : public Component {
public:
    /// How far up the screen a bar stands from its fighter, in world units.
    static constexpr float kLead = 0.3f;

    void SetOffset(Vec3 fromFighter) { offset = fromFighter; }

protected:
    void RestartHideTime() { m_HideTime = kShowTime; }
    /// False once the bar has been up for long enough.
    bool CountDown();
    void FaceScreen();
    void StandOver(const Component& fighter) { SetPosition(fighter.Position() + offset); }

private:
    static constexpr float kShowTime = 5;

    Vec3 offset{0, 1.3f, kLead};
    float m_HideTime = 0;  ///< Seconds left.
};

}  // namespace game
