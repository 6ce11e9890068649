#pragma once

#include "match/pets/Drone.h"

namespace game {

/// A drone that turns to the nearest enemy and fires. Its kinds differ by the weapons in their templates.
class AttackDrone : public Drone {
public:
    using Drone::BattleCry;
    void BattleCry() override { m_StateMachine.ChangeState(DroneAttackState); }

private:
    void OnRunning() override;
    void OnAttackExecute() override;
};

class Drone_1 : public AttackDrone {};
class Drone_2 : public AttackDrone {};
class Drone_ChainLightning : public AttackDrone {};
class Drone_Fire : public AttackDrone {};
class Drone_Ice : public AttackDrone {};
class Drone_Laser : public AttackDrone {};
class Drone_Sniper : public AttackDrone {};

/// What a defence drone stands for. It makes no difference to what the drone does.
enum class DroneDefType { Shield, Regen, ShieldRegen, MaxHealth, MaxShield, IncreaseMovement, Blocker };

/// A drone that shows an effect under the hero.
class Drone_Deffense : public Drone {
public:
    static void Describe(Fields<Drone_Deffense>& fields);

    using Drone::BattleCry;
    void BattleCry() override;
    void Reset() override { AddOrRemoveBuff(m_DefType, false); }
    void AddOrRemoveBuff(DroneDefType type, bool status);

private:
    void WhenEnabled() override { BattleCry(); }
    void WhenDisabled() override;
    void OnRunning() override;
    void AddEffect();
    void RemoveEffect();

    DroneDefType m_DefType = DroneDefType::Shield;
    bool m_WantsEffect = false;
    Template m_EffectObj;
    Ref<Object> m_CurrentEff;
};

/// A defence drone that also sends out a swelling wave every few seconds.
class Drone_DeffenseMaxHealth : public Drone_Deffense {
public:
    static void Describe(Fields<Drone_DeffenseMaxHealth>& fields);

private:
    void OnWaitStart() override;
    void OnWaitExecute() override;
    void OnPushBackStart() override;
    void OnPushBackExecute() override;
    void OnPushBackExit() override { ShowWave(false); }
    void ShowWave(bool isShown);

    Ref<Object> m_PushEffect;
    Ref<Object> m_ObjectPush;
    float m_PushBackCooldown = 0;
    float m_CastingTime = 0;
};

}  // namespace game
