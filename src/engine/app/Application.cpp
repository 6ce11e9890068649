/*
 * Sets up one run of the game and ends it with the player's data saved. The constructor applies
 * the options to shared objects reached through Use, reads the settings and opens the storage;
 * Start then opens the sound and loads the first scene. Pausing and quitting both tell the world
 * first and flush the store afterwards.
 */
#include "engine/app/Application.h"

#include <fmt/core.h>

#include <csignal>
#include <utility>

#include "engine/app/Settings.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Content.h"
#include "engine/base/StartMessages.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// A signal handler may do very little, so it only sets this flag, and WantsToQuit reads it later.
volatile std::sig_atomic_t g_WasSignalled = 0;

void LoadSettings(const std::string& overrides) {
    if (!Content::Exists("settings.json")) {
        throw ContentError(
            fmt::format("The game's content is not in {}. Name its folder with --content.", Content::Root()));
    }
    Use<Settings>().Read(Content::Root() + "/settings.json");
    if (!overrides.empty()) Use<Settings>().Read(overrides);
}

// Must run after the settings are read, since it fills only what they left empty: with server S,
// an empty timeServer becomes S/time.
void FillAddresses(const std::string& server) {
    Settings& settings = Use<Settings>();
    if (settings.gameServer.empty()) settings.gameServer = server;
    if (settings.timeServer.empty()) settings.timeServer = server + "/time";
    if (settings.countryServer.empty()) settings.countryServer = server + "/country";
    if (settings.pictureServer.empty()) settings.pictureServer = server + "/pictures";
}

}  // namespace

void AppOptions::SetSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    width = ParseInt(sides.front()).value_or(0);
    height = ParseInt(sides.back()).value_or(0);
    // A side that is no number has become 0 and fails the minimum. The count of parts matters too:
    // "540" alone would give 540 for both sides.
    if (sides.size() != 2 || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text,
                                                kSmallestSide, kLargestSide));
    }
}

std::string AppOptions::DefaultDataDirectory(std::string_view name) {
    // A relative path is passed over, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/{}", data, name);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/{}", home, name);
    throw StorageError("Neither XDG_DATA_HOME nor HOME is set. Name a folder for the player's data with --data-dir.");
}

Application::Application(AppOptions options) : m_Options(std::move(options)) {
    Use<Device>() = m_Options.device;
    Use<Input>().SetDevKeys(m_Options.device.hasDevKeys);
    if (m_Options.width > 0) Use<Screen>().SetDisplay({m_Options.width, m_Options.height});
    LoadSettings(m_Options.settingsFile);
    if (!m_Options.localServer.empty()) FillAddresses(m_Options.localServer);

    PrefStore& store = Use<PrefStore>();
    // Without a folder the store is never opened and keeps its values in memory.
    if (!m_Options.dataDirectory.empty()) store.Open(m_Options.dataDirectory);
    Use<DataFolder>().Open(m_Options.dataDirectory);
    m_World.On(Phase::Commit, [&store] { store.Commit(); });
}

Application::~Application() {
    // Comes before the flush, so that what components store on quitting is still saved.
    m_World.NotifyQuit();
    Use<PrefStore>().Flush();
}

void Application::Start() {
    if (m_Options.device.isHost) Use<Mixer>().OpenDevice();
    if (!Scenes::Load(m_Options.firstScene)) {
        throw ContentError(fmt::format(start::kSceneNotLoaded, m_Options.firstScene));
    }
    // A scene can load and still leave a fatal error on the device, which ends the start in the
    // same way.
    if (const std::string& error = Use<Device>().fatalError; !error.empty()) throw ContentError(error);
}

void Application::SetPaused(bool isPaused) {
    // The exchange yields the old state, so a repeated call does nothing and callers need not
    // check first.
    if (std::exchange(m_IsPaused, isPaused) == isPaused) return;
    Use<Mixer>().SetMuted(isPaused);
    m_World.NotifyPaused(isPaused);
    if (isPaused) Use<PrefStore>().Flush();
}

void Application::QuitOnSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { g_WasSignalled = 1; });
    // A closed log pipe or a file size limit must fail one write, not end the game unsaved.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool Application::WantsToQuit() const { return g_WasSignalled || Use<Device>().wantsToQuit; }

}  // namespace engine
