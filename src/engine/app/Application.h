#pragma once

#include <string>

#include "engine/app/Platform.h"
#include "engine/scene/World.h"

namespace engine {

struct AppOptions {
    std::string dataDirectory;  ///< Empty keeps the player's data in memory.
    std::string settingsFile;   ///< Overrides content/settings.json.
    std::string localServer;    ///< Stands for each address that the settings leave empty.
    std::string firstScene = "Boot";
    int width = 0;  ///< Of the screen, in pixels; 0 leaves the choice to the window.
    int height = 0;
    Device device;

    /// From "WIDTHxHEIGHT". Throws when the text is anything else.
    void SetSize(std::string_view text);
    /// `$XDG_DATA_HOME/NAME`.
    static std::string DefaultDataDirectory(std::string_view name);
};

/// One run of the game, from loading the player's data to saving it. A window or a playtest gives it its ticks.
class Application {
public:
    /// Throws, with a message for the player, when the content, the settings or the data cannot be used.
    explicit Application(AppOptions options);
    /// Quits: every component is told, and the store is flushed.
    ~Application();

    const AppOptions& Options() const { return m_Options; }

    /// Loads the first scene. Throws if it cannot.
    void Start();
    void Tick() { m_World.Tick(); }

    /// Tells the game, saves, and silences the sound. The caller gives no ticks while it is paused.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return m_IsPaused; }

    /// From now on SIGTERM, SIGINT and SIGHUP ask for a quit instead of ending the process.
    static void QuitOnSignals();
    /// Whether the game or a signal has asked for the end.
    bool WantsToQuit() const;

private:
    AppOptions m_Options;
    World m_World;
    bool m_IsPaused = false;
};

}  // namespace engine
