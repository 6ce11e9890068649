/*
 * Supplies the default stroll, which ends in control, where attack or another stroll is chosen.
 */
#include "enemies/regular/gunners/Gunner.h"

namespace game {
namespace {

constexpr Stroll kStroll{.radius = 6, .minDistance = 4, .time = 3};

}  // namespace

void Gunner::Describe(Fields<Gunner>& fields) {
    fields.Inherit<Enemy>();
    // Both events are virtual, so these pointers to Gunner's members still reach a subclass's
    // override.
    fields.Operation("Event_Fire", &Gunner::Event_Fire);
    fields.Operation("Event_FireFinish", &Gunner::Event_FireFinish);
}

void Gunner::OnControlStart() {
    Enemy::OnControlStart();
    m_IsMoving = false;
}

void Gunner::OnRandomMoveStart() { StartNavmeshStroll(kStroll); }

void Gunner::OnRandomMoveExecute() {
    if (NavmeshStroll()) EndStroll(EnemyControlState);
}

}  // namespace game
