#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace engine {

/// A scene that is loading in the background.
struct SceneLoad {
    /// Where `progress` stops while activation is not allowed.
    static constexpr float kReady = 0.9f;

    std::string name;
    bool allowActivation = true;
    float progress = 0;  ///< 1 once it is active. A scene that is missing or broken logs an error and stays at 0.
    bool isDone = false;
};

/// The files under content/scenes. A scene has the form of a template; its children become the world's roots.
///
/// A change destroys the old scene but for what is kept across scenes, runs the new scene's `WhenCreated`s, and raises
/// `Activated`; only then does any `WhenStarted` run.
class Scenes {
public:
    /// At once. A scene that is missing or broken logs an error, and the old one stays.
    static bool Load(std::string_view name);
    /// Loads take turns: one that is held back holds back those behind it.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    static const std::string& ActiveName();
    static Signal<>& Activated();
};

}  // namespace engine
