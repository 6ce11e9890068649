#pragma once

#include "core/GUIManager.h"

namespace game {

/// Marks the canvas under which the scene's screens are made.
class UIMainCanvas : public Component {
    void WhenCreated() override {
        if (const auto screens = GUIManager::Instance()) screens->SetMainCanvas(GetObject());
    }
};

}  // namespace game
