/*
 * Runs timed effects on a creature. StartBuff applies the change and shows the effect, Update
 * counts down and deals the ticks, and EndBuff takes both back. The owner has to be set before
 * StartBuff, which uses it at once.
 */
#include "match/combat/Buff.h"

#include "config/StatConfig.h"
#include "engine/scene/World.h"
#include "match/combat/Creature.h"
#include "match/effects/Effect.h"
#include "match/flow/IngameManager.h"

namespace game {
namespace {

struct BuffIds {
    int nextID = 0;
};

}  // namespace

void Buff::Init(BuffType type, float strength, float affectedTime, bool isPernament, bool isLinked) {
    buffType = type;
    value = strength;
    m_AffectedTime = affectedTime;
    IsPernamentBuff = isPernament;
    isLinkedBuff = isLinked;
    // One shared counter serves all buffs, so a second Init gives the same buff another ID.
    id = engine::Use<BuffIds>().nextID++;
}

void Buff::Update() {
    if (m_AffectedTime > 0) m_AffectedTime -= Time::Delta();
}

bool Buff::IsOwnerDeactive() const { return !owner || owner->IsDeactive(); }

DamageOverTimeBuff::DamageOverTimeBuff(BuffType type, DamageType damageType, std::string_view effectName)
    : m_DamageType(damageType), m_EffectName(effectName) {
    buffType = type;
}

void DamageOverTimeBuff::StartBuff() {
    const Ref<Object> shown = IngameManager::Instance()->PutEffect(m_EffectName, owner->Position());
    // The effect is only for show; without it the buff still ticks.
    if (!shown) return;
    effect = shown->GetComponent<EffectBind>();
    effect->SetOwner(owner);
    effect->SetBindingPoint(owner->GetObject());
    effect->Setup(GetTime());
}

void DamageOverTimeBuff::Update() {
    Buff::Update();
    currentCountTime -= Time::Delta();
    if (currentCountTime > 0) return;
    // Added rather than assigned, so that lateness does not pile up: a tick that comes at -0.02
    // sets the next to 0.98.
    currentCountTime += damagedRate;
    if (!owner->IsDead()) owner->OnHit(damageOverTime, {}, m_DamageType, DamageType2::NONE);
}

void DamageOverTimeBuff::EndBuff() {
    // The field is emptied first, so a second call finds nothing to deactivate.
    if (const Ref<EffectBind> shown = std::exchange(effect, nullptr)) shown->Deactive();
}

void SlowBuff::StartBuff() {
    owner->AddSlowRate(value);
    DamageOverTimeBuff::StartBuff();
}

void SlowBuff::EndBuff() {
    // Takes back exactly what StartBuff added, so `value` must not change in between.
    if (owner) owner->SubtractSlowRate(value);
    DamageOverTimeBuff::EndBuff();
}

void PoisonBuff::StartBuff() {
    owner->AddBonusOutcomingDamage(value);
    DamageOverTimeBuff::StartBuff();
}

void PoisonBuff::EndBuff() {
    if (owner) owner->SubtractBonusOutcomingDamage(value);
    DamageOverTimeBuff::EndBuff();
}

}  // namespace game
