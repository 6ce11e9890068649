/*
 * Gives the drones their work in battle: one kind shoots at the nearest enemy, one hangs an effect
 * on the hero, and one sends out a growing wave at intervals. They keep the movement of
 * `Drone::OnRunning` and add their own part through it or through the state hooks. The wave kind
 * alternates between the wait and push-back states, each with its own countdown.
 */
#include "match/pets/DroneKinds.h"

#include "core/IngameEntityManager.h"
#include "match/flow/IngameManager.h"

namespace game {
namespace {

constexpr float kAttackRange = 10;
constexpr Vec3 kEffectOffset{0, 0.1f, 0};
constexpr float kEffectScale = 5;
constexpr float kWaveCooldown = 3;
constexpr float kWaveTime = 1;
constexpr float kWaveStartScale = 0.1f;
constexpr float kWaveGrowth = 5;

}  // namespace

void AttackDrone::OnRunning() {
    Drone::OnRunning();
    OnWeaponRunning();
    // Aims at whatever `OnAttackExecute` last stored, and does nothing while that is empty.
    OnAimingTarget();
}

void AttackDrone::OnAttackExecute() {
    // Replaced on each run, even by nothing, so the drone stops turning towards an enemy that has
    // left the range. Firing does not wait for the turn to finish.
    m_Target = IngameEntityManager::Instance()->GetNearestEnemyInside(Position(), kAttackRange);
    if (m_Target) Attack();
}

void Drone_Deffense::Describe(Fields<Drone_Deffense>& fields) {
    fields.Inherit<Drone>();
    fields("m_DefType", &Drone_Deffense::m_DefType);
    fields("m_EffectObj", &Drone_Deffense::m_EffectObj);
}

void Drone_Deffense::BattleCry() {
    m_StateMachine.ChangeState(DroneWaitState);
    AddOrRemoveBuff(m_DefType, true);
}

void Drone_Deffense::AddOrRemoveBuff(DroneDefType, bool status) {
    // The wish is kept apart from the effect: if there is no hero yet, `AddEffect` gives up
    // quietly and `OnRunning` tries again.
    m_WantsEffect = status;
    status ? AddEffect() : RemoveEffect();
}

void Drone_Deffense::WhenDisabled() {
    Drone::WhenDisabled();
    Reset();
}

void Drone_Deffense::OnRunning() {
    Drone::OnRunning();
    OnWeaponRunning();
    // The effect goes with a fallen hero, and the revived one needs his own.
    if (m_WantsEffect) AddEffect();
}

void Drone_Deffense::AddEffect() {
    // An effect that is still there ends the call, so calling this on each run does not pile up
    // copies.
    if (m_CurrentEff || !IngameManager::Instance()) return;
    const Ref<Character> hero = IngameManager::Instance()->CurrentCharacter();
    if (!hero) return;
    // Made as a child of the hero, so it moves with him and the offset and scale below are
    // relative to his.
    m_CurrentEff = engine::Instantiate(m_EffectObj, &hero->GetObject());
    m_CurrentEff->SetLocalPosition(kEffectOffset);
    m_CurrentEff->SetLocalScale(kEffectScale);
}

void Drone_Deffense::RemoveEffect() {
    if (m_CurrentEff) m_CurrentEff->Destroy();
    m_CurrentEff = nullptr;
}

void Drone_DeffenseMaxHealth::Describe(Fields<Drone_DeffenseMaxHealth>& fields) {
    fields.Inherit<Drone_Deffense>();
    fields("m_PushEffect", &Drone_DeffenseMaxHealth::m_PushEffect);
    fields("m_ObjectPush", &Drone_DeffenseMaxHealth::m_ObjectPush);
}

// Each return to waiting restarts the cooldown, so a wave begins about every 4 seconds: 3 of
// waiting and 1 of growth.
void Drone_DeffenseMaxHealth::OnWaitStart() { m_PushBackCooldown = kWaveCooldown; }

void Drone_DeffenseMaxHealth::OnWaitExecute() {
    m_PushBackCooldown -= Time::Delta();
    if (m_PushBackCooldown <= 0) m_StateMachine.ChangeState(DronePushBackState);
}

void Drone_DeffenseMaxHealth::OnPushBackStart() {
    ShowWave(true);
    // The last wave left the object at its full size, so it must be shrunk before it can grow
    // again.
    m_ObjectPush->SetLocalScale(kWaveStartScale);
    m_CastingTime = kWaveTime;
}

void Drone_DeffenseMaxHealth::OnPushBackExecute() {
    m_CastingTime -= Time::Delta();
    // Growth follows time, not frames: one second takes the scale from 0.1 to about 5.1.
    m_ObjectPush->SetLocalScale(m_ObjectPush->LocalScale() + Vec3(kWaveGrowth * Time::Delta()));
    if (m_CastingTime <= 0) m_StateMachine.ChangeState(DroneWaitState);
}

void Drone_DeffenseMaxHealth::ShowWave(bool isShown) {
    m_PushEffect->SetActive(isShown);
    m_ObjectPush->SetActive(isShown);
}

}  // namespace game
