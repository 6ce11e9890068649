/*
 * Runs the hazards and pads of a room, which act when a collider tagged "Player" enters their
 * trigger. Barrels run a timed routine and then hurt the creatures around them, while spikes and
 * saws strike on entry and share one cooldown. The remaining types play an animation, record the
 * hero's presence, move him or open a popup. Hits go through `OnHit`, and the hero that is moved
 * comes from `IngameManager`.
 */
#include "match/items/Traps.h"

#include "config/StatConfig.h"
#include "core/IngameEntityManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Tint.h"
#include "engine/scene/Animator.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {
namespace {

constexpr float kFuseTime = 3;
constexpr float kBlastTime = 2;
constexpr float kHitInterval = 1;
constexpr float kSawSpeed = 2;

bool IsHero(const Collider& other) { return other.HasTag("Player"); }

}  // namespace

void Trap::Describe(Fields<Trap>& fields) {
    fields.Inherit<IngameObject>();
    fields("m_Damage", &Trap::m_Damage);
}

void TrapBoom::Describe(Fields<TrapBoom>& fields) {
    fields.Inherit<Trap>();
    fields("m_TrapBarrel", &TrapBoom::m_TrapBarrel);
    fields("m_Radius", &TrapBoom::m_Radius);
    fields("m_Effect", &TrapBoom::m_Effect);
    fields("m_DamageRadius", &TrapBoom::m_DamageRadius);
    fields("m_ShaderRed", &TrapBoom::m_ShaderRed);
}

// `IsReady` falls as soon as the fuse is lit, so stepping in and out cannot light it twice. Only
// `WhenEnabled` raises it again.
void TrapBoom::WhenTriggerEntered(Collider& other) {
    if (!IsHero(other) || !IsReady) return;
    ExplodeBarrel();
    IsReady = false;
}

// Counted from the trigger, the barrel flashes for 3 seconds, the blast comes at 3 and its effect
// goes off at 5. Victims are looked up at the blast and not at the trigger, so a hero who has left
// the radius by then is spared.
Routine TrapBoom::TimedExplosion() {
    m_Radius->SetActive(true);
    engine::Tint::Of(*m_TrapBarrel).SetFlash(m_ShaderRed);
    co_await engine::Seconds(kFuseTime);
    m_Effect->SetActive(true);
    m_TrapBarrel->SetActive(false);
    m_Radius->SetActive(false);
    OnDamage();
    co_await engine::Seconds(kBlastTime);
    m_Effect->SetActive(false);
    engine::Tint::Of(*m_TrapBarrel).SetFlash(m_ShaderDefault);
}

void TrapBoom::OnDamage() {
    // A copy: a death may query the registry again.
    const EntityList victims = IngameEntityManager::Instance()->GetAllCreatureInArea(Position(), m_DamageRadius);
    for (const auto& victim : victims) {
        // The list was taken before the first hit, so a creature in it may have died or gone by
        // its turn.
        if (victim && !victim->IsDead()) victim->OnHit(m_Damage);
    }
}

void TrapSpike::Describe(Fields<TrapSpike>& fields) { fields("m_Damage", &TrapSpike::m_Damage); }

void TrapSpike::WhenEnabled() {
    m_IsTakeDamage = false;
    m_CheckingTime = 0;
}

void TrapSpike::EachFrame() {
    if (!m_IsTakeDamage) return;
    m_CheckingTime += Time::Delta();
    // The qualified call resets the cooldown alone. A virtual call would reach
    // `TrapSaw::WhenEnabled` and send the saw left after each cooldown.
    if (m_CheckingTime >= kHitInterval) TrapSpike::WhenEnabled();
}

void TrapSpike::WhenTriggerEntered(Collider& other) {
    if (!IsHero(other) || m_IsTakeDamage) return;
    // A hero collider without `ITakenDamage` leaves the cooldown unstarted, so the next entry can
    // still hit.
    const auto victim = other.GetComponent<ITakenDamage>();
    if (!victim) return;
    // Once `SetDamage` has been called its value wins, even if it is zero; until then `m_Damage`
    // counts.
    victim->OnHit(m_BlowDamage.value_or(BigNumber(m_Damage)), {}, DamageType2::IMPACT);
    m_IsTakeDamage = true;
}

void TrapSaw::Describe(Fields<TrapSaw>& fields) {
    fields.Inherit<TrapSpike>();
    fields("m_Animator", &TrapSaw::m_Animator);
    fields("m_LeftTrans", &TrapSaw::m_LeftTrans);
    fields("m_RightTrans", &TrapSaw::m_RightTrans);
}

void TrapSaw::WhenEnabled() {
    TrapSpike::WhenEnabled();
    m_MoveLeft = true;
}

void TrapSaw::EachFrame() {
    Vec3 position = GetObject().LocalPosition();
    const float end = (m_MoveLeft ? m_LeftTrans : m_RightTrans)->LocalPosition().x;
    position.x += (m_MoveLeft ? -kSawSpeed : kSawSpeed) * Time::Delta();
    if (m_MoveLeft ? position.x <= end : position.x >= end) {
        position.x = end;
        m_MoveLeft = !m_MoveLeft;
        if (m_Animator) m_Animator->SetInteger("Dirrect", m_MoveLeft ? -1 : 1);
    }
    GetObject().SetLocalPosition(position);
    // Runs the cooldown of the base; without it a saw would hit once and then stay harmless until
    // enabled again.
    TrapSpike::EachFrame();
}

void SpikeTrap::WhenStarted() { My_Anim = GetComponent<engine::Animator>(); }

void SpikeTrap::WhenTriggerEntered(Collider& other) {
    if (IsHero(other)) My_Anim->SetTrigger("Triggered");
}

void TriggerVolume::WhenTriggerEntered(Collider& other) {
    if (IsHero(other)) Triggered = true;
}

void TriggerVolume::WhenTriggerLeft(Collider& other) {
    if (IsHero(other)) Triggered = false;
}

void LaserGate::Describe(Fields<LaserGate>& fields) {
    fields("m_Collider", &LaserGate::m_Collider);
    fields("m_LaserAnimator", &LaserGate::m_LaserAnimator);
}

void LaserGate::Open() { m_LaserAnimator->SetTrigger("Open"); }

void Teleporter::Describe(Fields<Teleporter>& fields) { fields("m_OtherGate", &Teleporter::m_OtherGate); }

void Teleporter::Transport(Object& traveller, const Object& destination) {
    // Charged before the move, so whatever the new position sets off finds the time already added.
    IngameManager::Instance()->CurrentCharacter()->AddChargeTeleportTime();
    traveller.SetPosition(destination.Position());
}

void Teleporter::WhenTriggerEntered(Collider& other) {
    if (!IsHero(other)) return;
    const Ref<Character> hero = IngameManager::Instance()->CurrentCharacter();
    if (hero->GetTeleportChargeTime() < 0) Transport(hero->GetObject(), *m_OtherGate);
}

void DroneStation::Describe(Fields<DroneStation>& fields) { fields("m_Display", &DroneStation::m_Display); }

void DroneStation::WhenTriggerEntered(Collider& other) {
    if (!IsHero(other) || m_IsUsed) return;
    // Nothing here clears this flag, so each station makes its offer once.
    m_IsUsed = true;
    m_Display->SetActive(false);
    IngameManager::Instance()->ShowDronePickupPopup();
}

}  // namespace game
