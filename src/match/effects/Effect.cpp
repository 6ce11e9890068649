/*
 * Runs a pooled effect frame by frame: it follows its owner if it has one, and ends through
 * `Deactive`, which returns it to the pool.
 */
#include "match/effects/Effect.h"

#include "core/SimplePool.h"
#include "match/combat/Creature.h"

namespace game {

void Effect::Describe(Fields<Effect>& fields) { fields("m_DefaultLifeTime", &Effect::m_DefaultLifeTime); }

void Effect::SetFollow(Ref<Creature> owner) {
    m_Owner = owner;
    IsFollow = true;
}

void Effect::Deactive() {
    // Forgotten before the return to the pool, or the next use would start out following this
    // owner.
    m_Owner = nullptr;
    IsFollow = false;
    if (IsActive()) SimplePool::Despawn(&GetObject());
}

void Effect::OnRunning() {
    if (IsFollow) {
        if (!m_Owner) return Deactive();
        SetPosition(m_Owner->Position());
    }
    m_LifeTime -= Time::Delta();
    if (m_LifeTime <= 0) Deactive();
}

void EffectBind::Describe(Fields<EffectBind>& fields) {
    fields.Inherit<Effect>();
    fields("m_Offset", &EffectBind::m_Offset);
}

// No life time is counted here, so it stays until `Deactive` is called or its owner or binding
// point is gone.
void EffectBind::OnRunning() {
    if (!IsFollow) return;
    if (!m_Owner || !m_BindingPoint) return Deactive();
    SetPosition(m_BindingPoint->Position() + m_Offset);
}

}  // namespace game
