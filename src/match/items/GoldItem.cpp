/*
 * Makes a piece fly to its catcher: Setup clears the state of an earlier use, Absorb sets the
 * target and EachFrame moves it.
 */
#include "match/items/GoldItem.h"

#include "engine/physics/RigidBody.h"

namespace game {

namespace {

constexpr float kPullSpeed = 10;  ///< Units per second.

}  // namespace

void GoldItem::Setup(BigNumber amount) {
    m_Amount = amount;
    m_Rigidbody->SetUseGravity(true);
    m_IsAbsorbing = false;
    m_AbsorbTarget = nullptr;
    walkCouriercanPick = true;
    // Lets the path test in MiscItem::EachStep run again for a reused piece.
    m_IsPathChecked = false;
}

void GoldItem::Absorb(Ref<Object> target) {
    m_IsAbsorbing = true;
    m_AbsorbTarget = target;
    m_Rigidbody->SetUseGravity(false);
}

void GoldItem::EachFrame() {
    if (!m_IsAbsorbing || !m_AbsorbTarget) return;
    // The direction is normalised, so the speed does not depend on the distance: a frame of 0.02
    // seconds moves it 0.2 units.
    SetPosition(Position() + engine::Normalized(m_AbsorbTarget->Position() - Position()) * kPullSpeed * Time::Delta());
}

}  // namespace game
