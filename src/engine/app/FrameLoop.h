#pragma once

namespace engine {

class Application;
class Window;

/// Gives the game the window's input and its ticks, and draws it, until the window is closed or the game quits.
void RunFrameLoop(Application& application, Window& window);

}  // namespace engine
