#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/widgets/LayoutHelpers.h"
#include "ui/menus/widgets/RawImageRaycaster.h"
#include "ui/menus/widgets/ScrollSnapRect.h"
#include "ui/menus/widgets/UIToolTip.h"

namespace game {

void RegisterWidgetComponents() {
    engine::Register<LayoutFixCellSize, UIDropdownTemplate, UIScrollView, RawImageRaycaster, ScrollSnapRect,
                     UIToolTip>();
}

}  // namespace game
