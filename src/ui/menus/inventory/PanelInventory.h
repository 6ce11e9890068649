#pragma once

#include "core/GameTypes.h"
#include "core/UITab.h"

namespace game {

/// The main menu's page of the hero's equipment.
class PanelInventory : public UITab {
public:
    using UITab::Setup;

    // TODO(#16)
    static Ref<PanelInventory> Instance() { return nullptr; }
    void Setup(CharacterType) {}
};

}  // namespace game
