#pragma once

#include <optional>

#include "core/StateMachine.h"
#include "match/hero/Character.h"

namespace game {

class Weapon;

/// A combat pet that drifts from point to point of a ring round the hero.
class Drone : public Creature {
public:
    static void Describe(Fields<Drone>& fields);

    void Init() override;
    /// One id for each of its weapons; a weapon without a known one stays unarmed.
    virtual void InitDrone(int id, const std::vector<int>& weaponIDs);
    void BindCharacter(Ref<Character> character, std::optional<DronePoint> dronePoint);
    std::optional<DronePoint> GetDronePoint() const { return m_DronePoint; }
    /// A point of the ring round `root`, at the height of its mount.
    Vec3 FindRandomPostArounCharacter(Vec3 root, float radius) const;

    int m_DroneID = 0;

protected:
    static const State<Drone> DroneGlobalState, DroneWaitState, DroneAttackState, DronePushBackState;

    void OnRunning() override;
    void OnWeaponRunning();
    void OnAimingTarget();
    /// Fires the weapons that are ready.
    void Attack();

    virtual void OnWaitStart() {}
    virtual void OnWaitExecute() {}
    virtual void OnAttackExecute() {}
    virtual void OnPushBackStart() {}
    virtual void OnPushBackExecute() {}
    virtual void OnPushBackExit() {}

    StateMachine<Drone> m_StateMachine{*this};

private:
    static constexpr float kRestTime = 1;

    void EachFrame() override { m_StateMachine.Update(); }
    void InitStateMachine();
    void PickRingPoint();
    bool Recovered() const;
    Vec3 AIRandomNavmeshLocation(Vec3 root, float radius, float mindistance) const;
    float GetDistanceToTarget(Vec3 target) const;
    bool IsHitWall(Vec3 target) const;
    /// As far as it gets on the way there, at its own height.
    Vec3 GetHitPointWall(Vec3 target) const;

    Ref<Character> m_Character;
    std::vector<Ref<Weapon>> m_Weapons;
    std::vector<Ref<Weapon>> m_ArmedWeapons;
    std::optional<DronePoint> m_DronePoint;
    float m_DelayFollow = kRestTime;  ///< Seconds until it may pick its next point.
    Vec3 m_CurrentTargetPos;
};

}  // namespace game
