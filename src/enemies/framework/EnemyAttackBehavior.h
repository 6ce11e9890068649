#pragma once

#include <memory>

#include "core/BigNumber.h"
#include "core/Engine.h"

namespace engine {
class Animator;
}

namespace game {

class Enemy;
class ShootPattern;
struct BulletInfo;
struct EnemyAttackDataConfig;

/// One attack of an enemy: a row of the attack table, the pattern that fires it, and its recharge. The enemy decides
/// when to attack; this decides how often it may and what the shot carries.
class EnemyAttackBehavior : public Component {
public:
    static void Describe(Fields<EnemyAttackBehavior>& fields);

    /// At every activation. The first attack comes only after a full recharge.
    virtual void Init(const EnemyAttackDataConfig& config, Ref<Enemy> owner, Ref<engine::Animator> animator);

    /// The wind-up.
    virtual void PreAttack() {}
    virtual void Attack();
    virtual void StopAttack();
    /// Remembers where to aim: at the hero, off by `range`.
    virtual void SaveTargetPlayer(Vec3 /*range*/) {}

    void Active(bool isActive) { m_IsActive = isActive; }
    bool IsRecharging() const { return m_IsActive; }
    void OnRunning();
    bool IsReadyToAttack() const { return m_CurrentRechargeTime <= 0; }
    void Reload() { m_CurrentRechargeTime = GetMaxRechargeTime(); }
    virtual float GetMaxRechargeTime() const;
    float GetRechargeTime() const { return GetMaxRechargeTime(); }

    virtual BigNumber GetDamage() const;
    virtual Vec3 GetFireDirection() const { return Forward(); }
    float GetAttackRange() const;
    int GetBulletAmount() const;
    Ref<ShootPattern> Pattern() const { return m_SPShoot; }

protected:
    Ref<engine::Animator> m_Animator;
    Ref<ShootPattern> m_SPShoot;  ///< The one on its own object, unless content names another. It may have none.

private:
    BulletInfo GetBulletInfo() const;
    void SetShootPatternInfo();

    Ref<Enemy> m_Owner;
    const EnemyAttackDataConfig* m_Config = nullptr;
    bool m_IsActive = false;
    float m_CurrentRechargeTime = 0;  ///< Seconds left.
};

/// A lobbed shot, with a warning on the ground.
class EAB_CannonShot : public EnemyAttackBehavior {
public:
    static void Describe(Fields<EAB_CannonShot>& fields);

    void PreAttack() override;
    void Attack() override;
    void StopAttack() override;
    void SaveTargetPlayer(Vec3 range) override;
    /// The place to land on.
    Vec3 GetFireDirection() const override { return m_Target; }

private:
    Ref<Object> warningzone;
    Vec3 m_Target;
};

/// A beam, with a thin line that shows the aim first.
class EAB_Enemy16 : public EnemyAttackBehavior {
public:
    static void Describe(Fields<EAB_Enemy16>& fields);

    void PreAttack() override { m_PreLine->SetActive(true); }
    void Attack() override;
    void StopAttack() override;

private:
    void WhenEnabled() override { HideLines(); }
    void HideLines();

    Ref<Object> m_PreLine;
    Ref<Object> m_FireLine;
};

/// A double blow that plays its own animation.
class EAB_SmallMelee : public EnemyAttackBehavior {
public:
    void Attack() override;
};

/// A double shot that is fired once in a life.
class EAB_SpiderFire : public EnemyAttackBehavior {
public:
    void Attack() override;
};

}  // namespace game
