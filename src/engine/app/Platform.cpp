/*
 * Answers the game's questions about the machine and takes its requests, all by way of the shared
 * Device service. Device::Host reads the language and description once, while the network is
 * looked at anew on each call; a device that is not the host answers from its fields. Quitting,
 * vibrating and opening links leave their mark in that same Device, and quitting is no more than a
 * flag there.
 */
#include "engine/app/Platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <random>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

constexpr char kDeviceIdKey[] = "device_id";

// The first variable that is set and not empty decides. "de_DE.UTF-8" and the list "de:en" both
// give "de"; "C.UTF-8" is cut to "C", which counts as English.
std::string HostLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = std::getenv(name) ? std::getenv(name) : "";
        if (locale.empty()) continue;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.:@-"));
        return language == "C" || language == "POSIX" ? "en" : ToLower(language);
    }
    return "en";
}

std::string HostDescription() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

/// Loopback counts, since the servers may run on this machine.
bool HasRunningInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool isRunning = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        isRunning |= (each->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(interfaces);
    return isRunning;
}

}  // namespace

Device Device::Host() { return {.isHost = true, .language = HostLanguage(), .description = HostDescription()}; }

std::string Platform::Version() { return PROGRAM_VERSION; }

int Platform::VersionCode() {
    int code = 0;
    // Two decimal digits for each part: "1.2.3" gives 10203. A part above 99 would spill into the
    // one before it, and one that is not a number throws.
    for (const std::string& part : Split(Version(), '.')) code = code * 100 + ParseInt(part).value();
    return code;
}

std::string Platform::Language() { return Use<Device>().language; }
std::string Platform::SystemDescription() { return Use<Device>().description; }
void Platform::Vibrate() { ++Use<Device>().vibrations; }
void Platform::Quit() { Use<Device>().wantsToQuit = true; }

void Platform::QuitWithError(std::string message) {
    Use<Device>().fatalError = std::move(message);
    Quit();
}

std::string Platform::DeviceId() {
    // A fixed id, returned before the preferences are touched.
    if (!Use<Device>().isHost) return "test-device";
    if (!Prefs::HasKey(kDeviceIdKey)) {
        std::random_device entropy;
        Prefs::SetString(kDeviceIdKey,
                         fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Prefs::GetString(kDeviceIdKey);
}

bool Platform::IsNetworkUp() {
    const Device& device = Use<Device>();
    return device.isHost ? HasRunningInterface() : device.isNetworkUp;
}

void Platform::OpenLink(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("\"{}\" is not a web address: see the links in the settings", url);
        return;
    }
    // The link is noted on every device, even if the browser then fails to open.
    Device& device = Use<Device>();
    device.openedLinks.push_back(url);
    if (device.isHost && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
