#pragma once

#include "engine/render/ParticleEmitter.h"
#include "match/patterns/ShootPattern.h"

namespace game {

/// A breath of fire. Its flames are colliding particles from an emitter on its own object, and they hurt the hero
/// alone.
class Boss3Sp5 : public ShootPattern {
public:
    static void Describe(Fields<Boss3Sp5>& fields);

    /// The boss's animation runs it instead.
    void Shoot() override {}
    void StopShot() override;
    void PreBreath() { m_PrefireEffect->Play(); }
    void RunBreath() { m_FireEffect->Play(engine::ParticleEmitter::Children::Not); }

private:
    void WhenParticleHit(Object& other) override;

    Ref<engine::ParticleEmitter> m_PrefireEffect;
    Ref<engine::ParticleEmitter> m_FireEffect;
    double m_NextHitTime = 0;
};

/// A rain of shots that are put down one by one anywhere in the lower arena.
class Boss3Sp7 : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }

private:
    Routine OnShooting();
};

}  // namespace game
