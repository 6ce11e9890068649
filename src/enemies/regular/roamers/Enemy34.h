#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// A roamer that stops as soon as it can fire, with either of two attacks.
class Enemy34 : public Roamer {
public:
    static void Describe(Fields<Enemy34>& fields);

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override { ReloadAll(); }
    void Event_Attack1() { Fire(0); }
    void Event_Attack2() { Fire(1); }
};

}  // namespace game
