/*
 * Collects the emitters of an object's hierarchy once, at creation, and then starts or stops them
 * together; a second component forwards particle hits to a chosen object.
 */
#include "match/effects/ParticleSystems.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Hooks.h"

namespace game {

using engine::ParticleEmitter;

void ParticleSystems::WhenCreated() { particleSystems = GetObject().GetComponentsInChildren<ParticleEmitter>(); }

void ParticleSystems::play() {
    // The list already holds the nested emitters, so children are left out here.
    for (const auto& emitter : particleSystems) emitter->Play(ParticleEmitter::Children::Not);
}

void ParticleSystems::stop() {
    for (const auto& emitter : particleSystems) emitter->Stop(ParticleEmitter::Children::Not);
}

void ParticleCollisionChecker::Describe(Fields<ParticleCollisionChecker>& fields) {
    fields("m_MessageReceive", &ParticleCollisionChecker::m_MessageReceive);
}

void ParticleCollisionChecker::WhenParticleHit(Object& other) { engine::Hooks::ParticleHit(*m_MessageReceive, other); }

}  // namespace game
