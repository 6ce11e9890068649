#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// A turret that faces the hero, except while its first attack is striking. `Base` is `Enemy` or `Boss`.
template <class Base>
class LockingTurret : public Base {
public:
    static void Describe(Fields<LockingTurret>& fields) {
        fields.template Inherit<Base>();
        fields.Operation("Event_Attack1", &LockingTurret::Event_Attack1);
        fields.Operation("EndEvent_Attack1", &LockingTurret::EndEvent_Attack1);
        fields.Operation("Event_Attack2", &LockingTurret::Event_Attack2);
    }

protected:
    /// Says which attack to wait for.
    virtual int NextAttack() const = 0;
    /// Sets the trigger and the time of the attack.
    virtual void BeginAttack() = 0;
    virtual void Event_Attack2() = 0;

    void OnAttackExit() override { this->ReloadAll(); }

private:
    void OnControlStart() override { this->Halt(); }

    void OnControlExecute() override {
        this->FaceHero();
        if (this->CanAttack(NextAttack())) this->ChangeState(Enemy::EnemyAttackState);
    }

    void OnAttackStart() override { this->m_Attacked = IsLockRotate = false; }

    void OnAttackExecute() override {
        if (!IsLockRotate) this->FaceHero();
        if (this->BeginAttackOnce()) BeginAttack();
        if (this->WaitOutAttack()) this->ChangeState(Enemy::EnemyControlState);
    }

    void Event_Attack1() {
        this->Fire(0);
        IsLockRotate = true;
    }

    void EndEvent_Attack1() { IsLockRotate = false; }

    bool IsLockRotate = false;
};

}  // namespace game
