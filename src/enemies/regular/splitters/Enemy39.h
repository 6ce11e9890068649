#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// Charges once it has had a clear line to the hero, and leaves a snowball behind when it dies.
class Enemy39 : public Roamer {
public:
    static void Describe(Fields<Enemy39>& fields);

    void Dead() override;

private:
    void WhenEnabled() override { WarningFastMove->SetActive(false); }
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    /// The attack is never fired: its recharge only spaces the charges.
    void OnAttackExit() override { Reload(0); }
    void Event_AttackExcute();
    bool HasClearLine() const;
    void CloneEnemy();

    Ref<Object> WarningFastMove;
    bool IsEnableFastMove = false;  ///< The line has been clear during this stroll.
};

}  // namespace game
