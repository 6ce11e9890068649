#pragma once

#include "match/bullets/BulletTrail.h"

namespace game {

/// A shot that hovers for a while, and only then picks its way.
class Bullet13 : public BulletTrail {
public:
    void FireToward(Vec3 direction) override;
    /// After the launch.
    void SetIdleTime(float time) { m_IdleTime = time; }
    /// At where the hero stands when the hover ends.
    void SetDirectionPlayer() { m_DirectionMove.reset(); }
    void SetDirectionUp() { m_DirectionMove = engine::kForward; }
    void SetDirectionLeft() { m_DirectionMove = -engine::kRight; }
    void SetDirectionRight() { m_DirectionMove = engine::kRight; }

private:
    void OnFiringToward() override;

    float m_IdleTime = 0;
    std::optional<Vec3> m_DirectionMove;
};

}  // namespace game
