#pragma once

#include "core/Engine.h"

namespace game {

/// Heals each enemy that enters it.
class EnemyHealingSkill : public Component {
    void WhenTriggerEntered(Collider& other) override;
};

/// Shoves each enemy that enters it away from its centre; the nearer, the harder.
class PushEnemy : public Component {
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace game
