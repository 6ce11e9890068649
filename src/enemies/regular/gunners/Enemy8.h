#pragma once

#include "enemies/regular/gunners/Gunner.h"

namespace game {

/// A mortar. It follows the hero for a second, and lobs a shell at where the hero stood then.
class Enemy8 : public Gunner {
public:
    static void Describe(Fields<Enemy8>& fields);

private:
    bool WantsToAttack() const override { return IsPlayerInRangeDetect() && IsReadyAttack(0); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void Event_FireBegin();
};

}  // namespace game
