#pragma once

#include "ui/menus/hud/FloatingBar.h"

namespace game {

class Character;
class UIProgressBar;

/// The health and shield bars that float above the hero for a while after a hit.
class HeroHealthBar : public FloatingBar {
public:
    static void Describe(Fields<HeroHealthBar>& fields);

    void Setup(Ref<Character> character);
    void Show();
    void Hide() { SetActive(false); }

private:
    void AfterFrame() override;

    Ref<UIProgressBar> m_HPBar;
    Ref<UIProgressBar> m_ShieldBar;
    Ref<Character> m_Character;
};

}  // namespace game
