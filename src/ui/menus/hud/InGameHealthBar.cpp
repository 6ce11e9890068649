/*
 * Show and Hide switch only the progress bar, so AfterFrame goes on placing and filling it.
 */
#include "ui/menus/hud/InGameHealthBar.h"

#include "core/UIProgressBar.h"

namespace game {

void InGameHealthBar::Describe(Fields<InGameHealthBar>& fields) {
    fields("m_HPProgressBar", &InGameHealthBar::m_HPProgressBar);
}

void InGameHealthBar::Show() {
    RestartHideTime();
    m_HPProgressBar->SetActive(true);
}

void InGameHealthBar::Hide() { m_HPProgressBar->SetActive(false); }

void InGameHealthBar::AfterFrame() {
    FaceScreen();
    if (m_ParentObject) {
        m_HPProgressBar->SetProgress(m_ParentObject->GetCurrentHPProgress());
        StandOver(*m_ParentObject);
    }
    // Once the time is up this repeats on every frame, until Show restarts the time.
    if (!CountDown()) Hide();
}

}  // namespace game
