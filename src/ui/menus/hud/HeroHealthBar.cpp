/*
 * Copies the hero's health and shield to the two bars after each frame, keeps them over him, and
 * hides them once the time since the last Show has run out.
 */
#include "ui/menus/hud/HeroHealthBar.h"

#include "core/UIProgressBar.h"
#include "match/hero/Character.h"

namespace game {

void HeroHealthBar::Describe(Fields<HeroHealthBar>& fields) {
    fields("m_HPBar", &HeroHealthBar::m_HPBar);
    fields("m_ShieldBar", &HeroHealthBar::m_ShieldBar);
}

void HeroHealthBar::Setup(Ref<Character> character) {
    m_Character = character;
    // The height is read once, here, and stays the same however the hero moves later.
    SetOffset({0, character->m_HealthBarPos->Position().y, kLead});
}

void HeroHealthBar::Show() {
    RestartHideTime();
    SetActive(true);
}

void HeroHealthBar::AfterFrame() {
    if (!m_Character) return;
    m_HPBar->SetProgress(m_Character->GetCurrentHPProgress());
    m_ShieldBar->SetProgress(m_Character->GetShieldProgress());
    FaceScreen();
    StandOver(*m_Character);
    if (!CountDown()) Hide();
}

}  // namespace game
