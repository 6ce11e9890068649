#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/StatConfig.h"
#include "core/IngameObject.h"
#include "core/StatType.h"
#include "core/StateMachine.h"

namespace engine {
class RigidBody;
}

namespace game {

/// What a shoot pattern gives a bullet before each launch. Each launch starts from these values.
struct BulletStats {
    float m_PushBack = 1;        ///< Above 0 it pushes; the amount makes no difference.
    float m_Piercing = 0;        ///< Percent of the damage that a pierce keeps.
    float m_Explosive = 0;       ///< Percent of the damage that splashes.
    float m_BouncingDamage = 0;  ///< Percent of the damage that a ricochet keeps.
    int m_PiercingTime = 3;      ///< Pierces left.
    int m_BounceWallTime = 0;    ///< Wall bounces left.
    float m_ChainInitTime = 0.2f;
};

/// What a flight uses up. A bullet goes back to its pool with these values.
struct BulletLife {
    static constexpr float kLifeTime = 5;
    float m_LifeTime = kLifeTime;  ///< Seconds left.
    int m_BouncingTime = 0;        ///< Ricochets left.
};

/// One shot in flight, the hero's or an enemy's. It is taken from a pool, filled and launched by a shoot pattern, and
/// from then on moves itself, settles its own contacts and goes back.
class Bullet : public IngameObject, public BulletStats, public BulletLife {
public:
    static void Describe(Fields<Bullet>& fields);

    /// From the pool of that name, and registered; empty when there is no such template.
    static Ref<Bullet> Spawn(std::string_view name, Vec3 position);

    /// Throws `ContentError` unless a shell can be lobbed at that angle: at 0 and 90 degrees no speed would do.
    static void CheckLobAngle(float angle);

    // Before the launch.

    virtual void InitBullet(BigNumber damage, IngameType targetType);
    void InitSpeed(float speed, float maxSpeed, float minSpeed, float accel);
    /// Ignores a value of 0, and a stat that it already has.
    void AddStatConfig(StatType statType, float value);
    void ClearStatConfig() { m_StatConfigs.clear(); }
    void ResetStats();
    /// Also sets the floor of a piercing shot, to a tenth.
    void SetDamage(BigNumber value);
    void SetMinDamage(BigNumber value) { m_MinDamage = value; }
    void SetPiercing(float percent) { m_Piercing = percent; }
    void SetExplosive(float percent) { m_Explosive = percent; }
    void SetBounceWallTime(int bounces) { m_BounceWallTime = bounces; }
    /// Degrees per frame. `FireToward` sets it back to 0.
    void SetTurnAngle(float angle) { m_TurnAngle = angle; }
    void SetFirePos(Vec3 position) { m_FirePos = position; }
    void SetEndEffectName(std::string_view name) { m_EndEffectName = name; }
    /// It carries the effect to what it hits.
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    BigNumber GetDamage() const override { return m_Damage; }

    // The four ways to fly.

    virtual void FireToward(Vec3 direction);
    /// An arc that lands on the ground under `target`.
    virtual void FireCannonSetup(Vec3 target, float angle, bool isMovePhysic);
    /// Without a target it picks one nearby.
    void FireChasingRocket(Ref<IngameObject> target);
    /// Straight on, but homing on the hero between the two times.
    virtual void OnSetupFireCharse(Vec3 direction, float timeCharseStart, float timeCharseEnd);

    /// Where it will come down, while it is in the air on an arc.
    std::optional<Vec3> LandingPoint() const;

    void Reset() override;
    /// Back to the pool.
    virtual void Destroy();

protected:
    static const State<Bullet> BulletWaitingState, BulletGlobalState, BulletFireForwardState, BulletFireCannonState,
        BulletChasingRocket, BulletFireCharseState;

    void WhenCreated() override;
    void EachFrame() override { m_StateMachine.Update(); }
    void WhenTriggerEntered(Collider& other) override;

    virtual void OnRunning();
    virtual void OnStartFireToward() {}
    virtual void OnFiringToward();
    virtual void OnStartFireCannon() {}
    virtual void OnFiringCannon();
    virtual void OnChasingRocketStart();
    virtual void OnChasingRocketExecute();
    virtual void OnChasingRocketExit() {}
    virtual void OnStartFireCharse() {}
    virtual void OnFiringCharse();

    /// Whether that is of the side which this bullet hurts.
    bool IsTarget(const Collider& other) const;
    /// Hands on the status effects that it carries.
    virtual void ApplyBuff(ITakenDamage& victim);
    /// Status effects and damage, and nothing else. False for something that cannot be hit.
    bool Strike(Collider& other, const StatList& stats);
    /// Every shot at the hero shows the same effect, whatever the name.
    void PutEffectImpact(std::string_view effectName, Vec3 hitPoint) const;
    void ShowEndEffect() const { PutEffectImpact(m_EndEffectName, Position()); }
    /// Ends against a wall or the ground.
    void Shatter();
    void BounceToNearEnemy();
    Vec3 PushDirection() const;

    BigNumber m_Damage;     ///< Of the next hit.
    BigNumber m_MinDamage;  ///< Piercing takes it no lower.
    BigNumber m_MaxDamage;  ///< At launch.
    std::string m_EndEffectName;
    IngameType m_TargetType = IngameType::PLAYER;
    Ref<engine::RigidBody> m_Rigidbody;
    Ref<Collider> m_Collider;
    bool m_EnableDestroy = true;  ///< If not, it passes through walls, the ground and its last victim.
    bool IsExecuted = false;      ///< It has delivered its hit, and ignores every further contact.

    float m_Speed = 0;
    float m_MaxSpeed = 0;
    float m_MinSpeed = 0;
    float m_Accel = 0;
    float m_TurnAngle = 0;
    Vec3 m_Direction;
    Vec3 m_FirePos;

    StatList m_StatConfigs;
    std::vector<std::shared_ptr<Buff>> m_Buffes;
    std::vector<Ref<IngameObject>> m_ExceptEnemies;  ///< Those that a ricochet has struck.
    StateMachine<Bullet> m_StateMachine{*this};

private:
    void Accelerate();
    void moveToTarget(Vec3 point);
    void FindNewTarget();
    void UpdateFacing();

    void BounceOffWall();
    void HitHero(Collider& other);
    void HitEnemy(Collider& other);
    bool Pierce();
    bool Ricochet(Ref<IngameObject> struck);
    void Splash();

    Vec3 m_TargetPos;
    bool m_IsCannonMovePhysic = false;
    float m_AngleCannonFiring = 0;
    float Vx = 0;  ///< The launch speed of an arc, forward and up.
    float Vy = 0;
    float m_DeltaTimeCannon = 0;
    float m_TimeCharseStart = 0;
    float m_TimeCharseEnd = 0;
    float m_DeltaTimeCharsing = 0;
};

}  // namespace game
