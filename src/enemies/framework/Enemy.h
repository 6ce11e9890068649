#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "core/StateMachine.h"
#include "engine/base/Random.h"
#include "engine/scene/Tween.h"
#include "match/combat/Creature.h"

namespace game {

class EnemyAttackBehavior;
class InGameHealthBar;
struct EnemyDataConfig;

/// The size class, which decides an enemy's level, its loot, and whether it can be pushed or killed outright.
enum class EnemyType { CREEP, MEDIUM, TOWER, TRAP, BOSS };

/// A walk to a random point nearby.
struct Stroll {
    float radius;                                         ///< The point lies up to a unit less than this away,
    float minDistance;                                    ///< or at least this far when walls cut the way short.
    float time = std::numeric_limits<float>::infinity();  ///< Its limit; for a pause stroll, the rest at its end.
    float arrival = 0.1f;                                 ///< How near counts as there.
};

/// A leap along an arc.
struct Jump {
    float height;
    float duration;
    engine::Ease ease = engine::Ease::Linear;
    float delay = 0;
};

/// The base of every enemy, mini-boss and boss. It is taken from a pool, sent into action by `BattleCry`, and goes back
/// five seconds after its death. A class fills in the hooks of the states that it uses, mostly from the strolls and the
/// timed attack below. Unless its template names others, it uses the children "Attacks", "HealthBar" and "Model".
class Enemy : public Creature {
public:
    static const State<Enemy> EnemyWaitState, EnemyDelayState, EnemyControlState, EnemyChaseState, EnemyPatrolState,
        EnemyAttackState, EnemyIdleState, EnemyMoveRandomState, EnemyJumpState, EnemyDyingState, EnemyDeadState,
        EnemyHealingState, BossAttackChargeState, BossAttackJumpSlamState, EnemyGlobalState;

    static void Describe(Fields<Enemy>& fields);

    /// Takes control after a second. A class that overrides one form keeps the other in sight with a `using`.
    void BattleCry() override { BattleCry(1); }
    void BattleCry(float delayTime) override;
    void StartDelayControl(float delayTime);
    void Reset() override;
    /// Scales its maximum, and heals it to that.
    void ResetHP(float rate) { m_HP = m_MaxHP *= rate; }

    using Creature::OnHit;
    void OnHit(BigNumber damage, const StatList& stats, DamageType damageType, DamageType2 damageType2) override;
    BigNumber ExecuteDamage(BigNumber inputDamage, const StatList& stats, DamageType& damageType) override;
    void OnPushBack(Vec3 direct, float force) override;
    void Dead() override;
    /// What touching it costs the hero.
    BigNumber GetDamage() const override;

    EnemyType GetEnemyType() const { return m_EnemyType; }
    /// Its row in the enemy table.
    int GetEnemyID() const { return m_EnemyID; }
    int GetLevel() const { return m_Level; }
    /// Its gold, give or take a twentieth.
    BigNumber GetIGC() const;
    int GetFoodDrop() const { return m_FoodDrop; }
    bool IsInState(const State<Enemy>& state) const { return m_StateMachine.isInState(state); }

    /// The chains of lightning that have passed through it.
    bool IsChainWithId(int id) const { return std::ranges::count(m_ChainID, id) > 0; }
    void AddChainID(int id) { m_ChainID.push_back(id); }

protected:
    static constexpr float kTurnSpeed = 300;  ///< Degrees per second.
    static constexpr float kArrived = 0.1f;   ///< World units.

    void WhenCreated() override;
    void WhenDisabled() override;
    void EachStep() override;
    void EachFrame() override;
    void WhenTriggerEntered(Collider& other) override;

    // Setting up, at every activation.

    void InitData() override;
    virtual void InitLevelDifficulty(LevelDifficulty levelDifficulty);
    virtual void LoadDataConfig(int levelFromDifficulty);
    virtual void InitStateMachine();
    virtual void InitNavMesh();
    virtual void InitAnimator();
    virtual void InitRigidbody();
    void InitCollider();
    void ResetDataConfig();

    // The states' hooks. A change of state runs the exit and start hooks at once, so return straight after it.

    void ChangeState(const State<Enemy>& state) { m_StateMachine.ChangeState(state); }
    void OnRunning() override;
    virtual void OnWeaponRunning();
    virtual void OnBehavior() {}
    virtual void OnHandleGlobalMessage(const Telegram&) {}
    virtual void OnWaitStart() {}
    virtual void OnWaitExecute() {}
    virtual void OnWaitExit() {}
    virtual void OnDelayStart() {}
    virtual void OnDelayExecute();
    virtual void OnDelayExit() {}
    virtual void OnControlStart();
    virtual void OnControlExecute() {}
    virtual void OnControlExit() {}
    virtual void OnChaseStart() {}
    virtual void OnChaseExecute() {}
    virtual void OnChaseExit() {}
    virtual void OnPatrolStart() {}
    virtual void OnPatrolExecute() {}
    virtual void OnPatrolExit() {}
    virtual void OnAttackStart() {}
    virtual void OnAttackExecute() {}
    virtual void OnAttackExit() {}
    virtual void OnIdleStart() {}
    virtual void OnIdleExecute() {}
    virtual void OnIdleExit() {}
    virtual void OnRandomMoveStart() {}
    virtual void OnRandomMoveExecute() {}
    virtual void OnRandomMoveExit() {}
    virtual void OnChargeStart() {}
    virtual void OnChargeExecute() {}
    virtual void OnChargeExit() {}
    virtual void OnJumpStart() {}
    virtual void OnJumpExecute() {}
    virtual void OnJumpExit() {}
    virtual void OnHealingStart() {}
    virtual void OnHealingExecute() {}
    virtual void OnHealingExit() {}
    virtual void OnDyingStart();
    virtual void OnDyingExecute();
    virtual void OnDyingExit() {}
    virtual void OnDeadStart();
    virtual void OnDeadExecute();
    virtual void OnDeadExit() {}

    // The hero, and the attacks (EnemySenses.cpp).

    Object& PlayerTransform() const;
    Vec3 HeroPosition() const { return PlayerTransform().Position(); }
    /// The hero's position at the enemy's own height.
    virtual Vec3 GetTargetPlayer() const { return engine::WithY(HeroPosition(), Position().y); }
    bool IsPlayerDied() const;
    float GetDistanceToTarget(Vec3 target) const { return engine::Distance(Position(), target); }
    virtual bool InRangeAttack(Vec3 from, Vec3 to, float range) const { return engine::Distance(from, to) <= range; }
    virtual bool InRangeDetect(Vec3 from, Vec3 to, float range) const { return engine::Distance(from, to) <= range; }
    virtual bool IsPlayerInRangeDetect() const { return InRangeDetect(Position(), HeroPosition(), m_DetectRange); }
    virtual bool IsPlayerInRangeAttack(int index) const;
    /// Recharged, and the hero is alive.
    virtual bool IsReadyAttack(int eabID) const;
    bool CanAttack(int index) const { return IsReadyAttack(index) && IsPlayerInRangeAttack(index); }
    EnemyAttackBehavior& Behavior(int index) const;
    void Fire(int index);
    /// Starts the recharge over without firing, so that attacks can share one cooldown.
    void Reload(int index);
    void ReloadAll();
    void ActiveAttack(int index) { SetAttackActive(index, true); }
    void DeactiveAttack(int index) { SetAttackActive(index, false); }
    bool IsHitWall(Vec3 target) const;
    /// As far as it gets on the straight way there.
    Vec3 CutAtWall(Vec3 target) const;
    bool IsHitWallTrigger(Vec3 target) const;
    virtual bool IsCanFireThroughWall(Vec3 target) const { return IsHitWall(target) && IsHitWallTrigger(target); }
    void SaveHpCheck() { m_HpSaved = m_HP; }
    bool IsNewHitDamage() const { return m_HP < m_HpSaved; }
    /// How far its health stands inside that band, in percent.
    virtual float GetHPCurrentPercentByState(float percentHigh, float percentLow, int state) const;

    // Moving (EnemyMovement.cpp). `changeSpeed` is a factor on the move speed.

    virtual void AIEnableToMove();
    virtual void AIDisableToMove();
    virtual void AIMoveToTarget(Vec3 target, float changeSpeed = 1);
    /// Straight towards `m_TargetingPos`, which callers pass, with no path finding.
    virtual void TransformMoveToTarget(Vec3 target, float changeSpeed = 1);
    virtual void AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed);
    void TurnToward(Vec3 target, float rotateSpeed = kTurnSpeed) { AIRotateToTarget(target, false, rotateSpeed); }
    /// Takes the hero as its target, and turns towards it.
    void FaceHero(float rotateSpeed = kTurnSpeed) { TurnToward(m_TargetingPos = GetTargetPlayer(), rotateSpeed); }
    void Slide(float changeSpeed = 1) { TransformMoveToTarget(m_TargetingPos, changeSpeed); }
    bool HasArrived(float within = kArrived) const { return GetDistanceToTarget(m_TargetingPos) <= within; }
    /// Navigation and the walking animation on, and both off.
    void StartWalking();
    void Halt();
    void WalkTo(Vec3 target);
    void SetHeight(float height) { SetPosition(engine::WithY(Position(), height)); }
    void SetScale(float scale) { GetObject().SetLocalScale(scale); }
    bool IsFullSize() const { return GetObject().LocalScale().x >= 1; }
    float GetTurningTimeByTarget(Vec3 target) const;
    Vec3 AIRandomNavmeshLocation(float radius, float mindistance) const;
    Vec3 AIRandomNavmeshLocation(const Object& root, float radius, float mindistance) const;
    Vec3 AIRandomNavmeshLocation(Vec3 savePos, float radius, float mindistance) const;
    virtual void PlayAnim(std::string_view clipName);
    void SetTrigger(std::string_view trigger);

    // What the classes are made of (EnemyRoutines.cpp). A `Start…` goes in a state's start hook, and its partner in the
    // execute hook, where it answers true once it is over.

    /// Takes this frame's time off the timer; true at 0 and below.
    static bool CountDown(float& timer) { return (timer -= Time::Delta()) <= 0; }
    /// Wanders round its spawn point until it sees the hero or is hurt.
    void OnControlWithSavePoint(const State<Enemy>& detectState, const State<Enemy>& hitState);
    /// Along the navigation mesh.
    void StartNavmeshStroll(const Stroll& stroll);
    bool NavmeshStroll();
    /// In a straight line, with or without a rest at the end.
    void StartSlideStroll(const Stroll& stroll);
    bool SlideStroll();
    bool PauseStroll();
    /// Turns on the spot first. The steering form keeps turning on its way; the straight form does not.
    void StartTurnStroll(const Stroll& stroll);
    bool SteeringTurnStroll();
    bool StraightTurnStroll();
    /// Goes on to that state, or to another stroll while the hero is dead.
    void EndStroll(const State<Enemy>& next) { ChangeState(IsPlayerDied() ? EnemyMoveRandomState : next); }
    /// Walks at the hero, and stands once it is that near.
    void Pursue(float stopDistance);
    /// Walks at the hero; once in range it attacks, or strolls off if the attack is not ready.
    void CloseInAndAttack();
    /// The same, but it stands and waits for the attack to be ready.
    void CloseInAndWait();
    /// Fixes its aim on that point, and gives itself the time to turn there.
    void StartTurning(Vec3 target);
    /// Spends this frame on that turn; false once its time is below 0.
    bool IsStillTurning(float rotateSpeed = kTurnSpeed);
    /// The same, following the hero.
    bool IsStillAiming(float rotateSpeed = kTurnSpeed);
    /// The same, and it starts to walk as the turn ends.
    bool IsStillTurningToWalk(float rotateSpeed = kTurnSpeed);
    /// Once it is that near its target it stands, and `m_TrackingTime` runs down; true when that is over.
    bool HasRested(float within = kArrived);
    /// Leaps to `m_TargetingPos`. Its death ends the leap, with no landing.
    engine::Tween StartJump(const Jump& jump);
    /// A charge's hit, twice as hard as a touch, if that is the hero.
    void Ram(Collider& other);
    /// Sets the trigger once, whose animation fires the shot, and waits the time out.
    void StartTimedAttack(float time);
    bool TimedAttack(std::string_view trigger);
    /// With "IsAttack1" or "IsAttack2", at random.
    bool EitherTimedAttack();
    /// The wait alone.
    bool WaitOutAttack();
    /// True only the first time since `m_Attacked` was cleared.
    bool BeginAttackOnce() { return !std::exchange(m_Attacked, true); }

    /// The animation event of most attacks.
    virtual void Event_Attack() { Fire(0); }
    /// A further enemy from that pool, on the ground under this one and not yet activated; empty without a template.
    Ref<Enemy> ReleaseEnemy(std::string_view name) const;
    /// Does nothing before the first hit.
    void SetHealthBarShown(bool isShown);

    int m_EnemyID = 0;
    EnemyType m_EnemyType = EnemyType::CREEP;
    std::vector<Ref<EnemyAttackBehavior>> m_EnemyAttackBehaviors;  ///< The active ones, in child order.
    StateMachine<Enemy> m_StateMachine{*this};
    int m_Level = 1;

    float m_DetectRange = 0;
    float m_AttackRange = 0;
    float m_MaxDetectRange = 0;
    float m_MaxAttackRange = 0;
    float m_DashingSpeed = 0;
    Vec3 m_TargetingPos;
    Vec3 m_SaveSpawnPoint;
    bool m_IsSaveSapwnPoint = false;  ///< While guarding: it needs a new point to wander to.
    bool m_IsMoving = false;
    bool m_Attacked = false;
    bool m_Tracking = false;

    // Timers, in seconds left.
    float m_DelayStart = 0;
    float m_DyingTime = 0;
    float m_DeadTimer = 2;
    float m_RechargingTime = 0;
    float m_TurningTime = 0;
    float m_CastingTime = 0;
    float m_BreakingTime = 0;
    float m_TrackingTime = 0;

private:
    const EnemyDataConfig& Config() const;
    int WorkOutLevel(int levelFromDifficulty) const;
    void InitAttackBehaviors();
    void ResetRanges();
    void GrowRanges();
    void SetAttackActive(int index, bool isActive);
    bool RollDeathTouch(const StatList& stats) const;
    void ShowHealthBar();
    void RemoveHealthBar();
    void PickStrollTarget(const Stroll& stroll);
    void Collapse();
    void PayExperience() const;
    void Bleed() const;

    Ref<Object> m_AttackBehavior;  ///< Each of its children carries one attack.
    Ref<Object> m_HealthBarPos;
    Ref<InGameHealthBar> m_EnemyHealthBar;
    BigNumber m_IgcDrop;
    int m_FoodDrop = 0;
    int m_EXP = 0;
    int m_LevelFromDifficulty = 1;
    std::vector<int> m_ChainID;
    float m_StrollArrival = kArrived;
    engine::Tween m_Jump;
    float m_UpRangeTime = 0;
    float m_PushingBackTime = 0.5f;
    float m_PushBackForce = 1;
    Vec3 m_PushingBackDirection;
};

}  // namespace game
