#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// A roamer that minds its own business until it is hurt, and then follows the hero anywhere to strike back once.
class Enemy10 : public Roamer {
public:
    static void Describe(Fields<Enemy10>& fields);

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseExecute() override { CloseInAndAttack(); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Attack2() { Fire(1); }
};

}  // namespace game
