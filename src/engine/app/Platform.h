#pragma once

#include <string>
#include <vector>

namespace engine {

/// What the game knows of the machine, and what it has asked of it. A service; as made, it is the quiet, English,
/// connected device that tests and playtests run on, and they may change and inspect it.
struct Device {
    /// The machine that the program runs on.
    static Device Host();

    bool isHost = false;  ///< Only the host opens links, plays sound and is asked about its network.
    bool hasDevKeys = false;
    bool isNetworkUp = true;
    std::string language = "en";
    std::string description = "Linux";

    bool wantsToQuit = false;
    std::string fatalError;  ///< Why the game cannot go on; empty while it can.
    int vibrations = 0;
    std::vector<std::string> openedLinks;
};

/// The device's services to the game.
class Platform {
public:
    /// "1.0.0".
    static std::string Version();
    /// Rises with every version.
    static int VersionCode();
    /// The user's language, as two lower-case letters of ISO 639-1: "en", "de", "id", "vi".
    static std::string Language();
    /// The operating system's name and version.
    static std::string SystemDescription();
    /// A random id made on first use and kept with the player's data: it tells nothing about the machine.
    static std::string DeviceId();
    static bool IsNetworkUp();

    /// A computer has no motor, so this is only counted.
    static void Vibrate();
    /// Opens an http or https address in the browser; anything else is refused with a warning.
    static void OpenLink(const std::string& url);
    /// Ends the program after this tick, as closing the window does.
    static void Quit();
    /// For start-up: the program shows the player this message, and ends with a failure status.
    static void QuitWithError(std::string message);
};

}  // namespace engine
