/*
 * Hands the component types of the effects headers to the engine's registry from one function, so
 * a further type from those headers that should be registered along with them needs its name in
 * one of these lists.
 */
#include "Game.h"
#include "match/effects/BattleCamera.h"
#include "match/effects/Blood.h"
#include "match/effects/Effect.h"
#include "match/effects/EffectTarget.h"
#include "match/effects/EffectTextDamaged.h"
#include "match/effects/Lifetimes.h"
#include "match/effects/Motions.h"
#include "match/effects/OrbAura.h"
#include "match/effects/ParticleSystems.h"
#include "match/effects/ThunderEffect.h"

namespace game {

void RegisterEffectComponents() {
    engine::Register<Effect, EffectBind, EffectBlood, EffectTextDamaged, Blood, BloodScaller>();
    engine::Register<EffectTarget, CameraFollower, CameraShaker>();
    engine::Register<ThunderEffect, OrbAura, ParticleSystems, ParticleCollisionChecker>();
    engine::Register<FloatTween, ScaleTween, FxRotate, Rotate, LineEffect, DirectionalLightShader>();
    engine::Register<SelfDestruct, AutoDestroy, AnimationTrigger>();
}

}  // namespace game
