#pragma once

#include <memory>
#include <vector>

#include "core/UICanvas.h"

namespace game {

class EndlessQuest;

/// The milestones of the endless mode.
class PopupEndlessQuest : public UICanvas {
public:
    void Setup(const std::vector<std::shared_ptr<EndlessQuest>>&) {}  // TODO(#18)
};

}  // namespace game
