#pragma once

#include "core/Engine.h"

namespace engine {
class RigidBody;
}

namespace game {

/// The prototype shot: it is thrown along its own up direction, and bursts harmlessly on what it hits.
class Proj : public Component {
public:
    static void Describe(Fields<Proj>& fields);

    void FireGrenade();

private:
    void WhenStarted() override;
    void WhenCollided(const engine::Collision& collision) override;

    Ref<engine::RigidBody> MyRB;
    float Speed = 0;
    Vec3 RandomSpread;  ///< Added to its direction.
    Template m_Impact, m_Barrage;
};

}  // namespace game
