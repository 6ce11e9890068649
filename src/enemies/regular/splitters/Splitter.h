#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// A roamer that leaves two smaller copies when it dies. Only its size tells a copy, which does not split again.
class Splitter : public Roamer {
public:
    using Enemy::BattleCry;
    /// A copy that is taken from its pool again comes back whole.
    void BattleCry(float delayTime) override;
    void Dead() override;

protected:
    Splitter(std::string_view copyName, float copyDelay) : m_CopyName(copyName), m_CopyDelay(copyDelay) {}

    virtual void SetClone();

private:
    void CloneEnemy();

    std::string_view m_CopyName;
    float m_CopyDelay;
};

}  // namespace game
