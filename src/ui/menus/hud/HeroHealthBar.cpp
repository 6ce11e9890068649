#include "ui/menus/hud/HeroHealthBar.h"

namespace game {

// TODO(#11)
void HeroHealthBar::Setup(Ref<Character>) {}
void HeroHealthBar::Show() {}
void HeroHealthBar::AfterFrame() {}

}  // namespace game
