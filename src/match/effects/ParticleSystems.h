#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// The emitters on and below its object, started and stopped as one.
class ParticleSystems : public Component {
public:
    void play();
    void stop();

private:
    void WhenCreated() override;

    std::vector<Ref<engine::ParticleEmitter>> particleSystems;
};

/// Tells another object what the particles of its own object hit.
class ParticleCollisionChecker : public Component {
public:
    static void Describe(Fields<ParticleCollisionChecker>& fields);

private:
    void WhenParticleHit(Object& other) override;

    Ref<Object> m_MessageReceive;
};

}  // namespace game
