#pragma once

#include "core/UITab.h"

namespace game {

/// The main menu's page of daily quests and achievements.
class PanelQuest : public UITab {
    // TODO(#17)
};

}  // namespace game
