/*
 * Counts `m_Time` down by the time of each frame, fires the animator's trigger at zero and starts
 * again from 5 seconds; each enabling draws a new first wait.
 */
#include "core/UIFlashButton.h"

#include "engine/base/Random.h"
#include "engine/scene/Animator.h"

namespace game {
namespace {

constexpr float kPeriod = 5;

}  // namespace

void UIFlashButton::WhenCreated() { m_FlashAnimator = GetComponent<engine::Animator>(); }

void UIFlashButton::WhenEnabled() { m_Time = engine::Random::Range(0.0f, kPeriod); }

void UIFlashButton::EachFrame() {
    m_Time -= Time::Delta();
    if (m_Time > 0) return;
    m_Time = kPeriod;
    if (m_FlashAnimator) m_FlashAnimator->SetTrigger("Flash");
}

}  // namespace game
