#pragma once

#include "core/Engine.h"
#include "support/WorldTest.h"

namespace game {

/// The real managers and content, with a new player, in a scene that holds nothing but the main canvas.
class GameTest : public engine::WorldTest {
protected:
    /// `Later` is for a test that first sets the screen, the clock or the stored preferences, and then calls `Boot`.
    enum class Start { Now, Later };

    explicit GameTest(Start start = Start::Now);

    void Boot();
    /// Ticks until that scene is active. False if it never is.
    bool RunUntilScene(std::string_view name);
    /// Presses and releases the back key, and ticks once.
    void PressBack();
};

}  // namespace game
