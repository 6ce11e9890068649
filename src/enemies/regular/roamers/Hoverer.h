#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// A roamer that floats at a height of its own.
class Hoverer : public Roamer {
public:
    using Enemy::BattleCry;
    void BattleCry() override {
        Enemy::BattleCry();
        SetHeight(m_Height);
    }

protected:
    explicit Hoverer(float height) : m_Height(height) {}

    Vec3 AtOwnHeight(Vec3 point) const { return engine::WithY(point, m_Height); }
    void StartHoverStroll(const Stroll& stroll) {
        StartSlideStroll(stroll);
        m_TargetingPos = AtOwnHeight(m_TargetingPos);
    }

private:
    float m_Height;
};

}  // namespace game
