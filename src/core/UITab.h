#pragma once

#include "core/Engine.h"

namespace game {

enum class TabState { Active, InActive };

/// The base of the main menu's five pages. An override calls the operation that it replaces.
class UITab : public Component {
public:
    /// The page has come to the front.
    virtual void Setup() { tabState = TabState::Active; }
    virtual void Deactive() { tabState = TabState::InActive; }

    TabState tabState = TabState::InActive;
};

}  // namespace game
