#pragma once

#include "enemies/regular/chasers/Chaser.h"

namespace game {

/// A chaser that takes aim, shows its path and dashes along it.
class Enemy6 : public Chaser {
public:
    static void Describe(Fields<Enemy6>& fields);

private:
    void WhenEnabled() override { m_WarningAttack->SetActive(false); }
    void OnDeadStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    Ref<Object> m_WarningAttack;
};

}  // namespace game
