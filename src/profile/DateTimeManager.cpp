#include "profile/DateTimeManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/app/Settings.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

/// Stands for a boot id that the system does not tell, or that cannot tell the time closed before it.
constexpr char kUnknownBoot[] = "-";
/// How long, on the boot clock, a start that cannot tell the time closed waits for the time server's answer before it
/// goes by the device's clock. The request itself has no time-out, and a late answer still moves the clock on.
constexpr TimeSpan kServerPatience = TimeSpan::FromMicroseconds(10'000'000);

/// Microseconds since 1970, so that the saved time keeps what a saved text's whole seconds would round away.
int64_t ToCount(DateTime time) { return (time - DateTime::UnixEpoch()).TotalMicroseconds(); }

struct Boot {
    std::string id;
    TimeSpan since;
};

struct Mark {
    DateTime latest;
    std::optional<Boot> boot;  ///< Empty in the store of an older build, which kept the device's time instead.
};

std::optional<int64_t> ReadCount(std::string_view text) {
    int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return count;
}

/// "LATEST BOOT-CLOCK BOOT-ID": the time in microseconds since 1970, universal time, and the boot clock then in
/// microseconds. An older build wrote "LATEST DEVICE", the device's time in place of the boot's.
std::optional<Mark> ReadMark() {
    if (!engine::Prefs::HasKey(DateTimeManager::kKey)) return {};
    const std::string text = engine::Prefs::GetString(DateTimeManager::kKey);
    const auto words = engine::Split(text, ' ');
    const auto latest = ReadCount(words[0]);
    const auto second = words.size() > 1 ? ReadCount(words[1]) : std::nullopt;
    // Far enough to hold any date, and far from overflowing when it is turned into one.
    constexpr int64_t kFarthest = int64_t{1} << 60;
    const bool isRead = latest && second && (words.size() == 2 || words.size() == 3) && std::abs(*latest) < kFarthest &&
                        (words.size() == 2 || *second >= 0);
    const DateTime time = isRead ? DateTime::UnixEpoch() + TimeSpan::FromMicroseconds(*latest) : DateTime();
    if (!isRead || !DateTimeManager::CanHold(time)) {
        Log::Warning("The game's clock cannot use its saved time \"{}\" and goes on from the device's", text);
        return {};
    }
    Mark mark{time, {}};
    if (words.size() == 3 && words[2] != kUnknownBoot) mark.boot = Boot{words[2], TimeSpan::FromMicroseconds(*second)};
    return mark;
}

}  // namespace

Ref<DateTimeManager> DateTimeManager::Instance() {
    if (!m_Instance) Object::Create("DateTimeManager")->AddComponent<DateTimeManager>();
    return m_Instance;
}

void DateTimeManager::WhenCreated() {
    m_Instance = this;
    GetObject().KeepAcrossScenes();
    const auto mark = ReadMark();
    if (!mark) {
        // Nothing to go on from: even a device's clock that it cannot hold gives the nearest time that it can.
        const DateTime device = engine::Clock::UtcNow();
        StartFrom(std::clamp(device, Earliest(), Latest().AddSeconds(-1)));
        if (!CanHold(device)) {
            Log::Warning("The device's clock reads {}, which the game's clock cannot hold; it starts from {}",
                         device.ToString(), GetUniversalNow().ToString());
        }
    } else if (const TimeSpan sinceBoot = engine::Clock::SinceBoot();
               mark->boot && mark->boot->id == engine::Clock::BootId() && sinceBoot >= mark->boot->since) {
        // The same boot: its clock tells the time closed exactly, however the device's clock was set meanwhile.
        StartFrom(mark->latest + (sinceBoot - mark->boot->since));
    } else {
        // A new boot, or a store that cannot tell: the time server's answer tells the time closed. Without one it
        // counts only as far as the device's clock is past the latest time answered, which a clock set back and
        // forward again cannot pass twice.
        StartFrom(mark->latest);
        m_GoesByTheDeviceUnlessAnswered = true;
        m_WaitsFrom = m_BootFrom;
    }
    m_HasKeptItsTime = mark.has_value();
    LoadTimeCurrent();
}

void DateTimeManager::WhenAppPaused(bool isPaused) {
    // The boot clock goes on in the background; the time server is asked again on the way back, as its answer is the
    // one that tells the time across a reboot.
    if (isPaused) {
        Save();
    } else if (IsConnectedTimeToNetwork) {
        LoadTimeCurrent();
    }
}

void DateTimeManager::EachFrame() {
    if (!m_GoesByTheDeviceUnlessAnswered || engine::Clock::SinceBoot() - m_WaitsFrom < kServerPatience) return;
    Log::Info("The time server does not answer; the game's clock goes by the device's");
    m_GoesByTheDeviceUnlessAnswered = false;
    GoByTheDevice();
}

void DateTimeManager::GoByTheDevice() {
    if (const auto device = HeldDevice(); device && *device > GetUniversalNow()) StartFrom(*device);
}

DateTime DateTimeManager::GetUniversalNow() const {
    return m_From + std::max(engine::Clock::SinceBoot() - m_BootFrom, TimeSpan());
}

void DateTimeManager::StartFrom(DateTime universal) {
    m_From = universal;
    m_BootFrom = engine::Clock::SinceBoot();
}

std::optional<DateTime> DateTimeManager::HeldDevice() {
    const DateTime device = engine::Clock::UtcNow();
    if (CanHold(device)) return device;
    Log::Warning("The device's clock reads {}, which the game's clock cannot hold; it goes on from its own",
                 device.ToString());
    return {};
}

void DateTimeManager::Save() {
    // Until it has heard from the time server or the device's clock, it still cannot tell the time closed before this
    // boot, and the next start on it must not go on as if it could.
    const std::string boot = m_GoesByTheDeviceUnlessAnswered ? "" : engine::Clock::BootId();
    engine::Prefs::SetString(
        kKey, fmt::format("{} {} {}", ToCount(GetUniversalNow()), engine::Clock::SinceBoot().TotalMicroseconds(),
                          boot.empty() || engine::Contains(boot, " ") ? kUnknownBoot : boot));
    m_HasKeptItsTime = true;
}

void DateTimeManager::GoOnFrom(DateTime saved) {
    if (m_HasKeptItsTime) return;
    const DateTime now = GetUniversalNow();
    const DateTime universal = saved - (engine::Clock::ToLocal(now) - now);
    if (!CanHold(universal)) {
        Log::Warning("The game's clock cannot hold the saved time {} and passes it by", saved.ToString());
        return;
    }
    if (universal > now) StartFrom(universal);
}

void DateTimeManager::LoadTimeCurrent() {
    engine::Http::Send(*this, {.url = engine::Use<engine::Settings>().timeServer},
                       [this](const engine::HttpReply& reply) { OnTimeReply(reply); });
}

void DateTimeManager::OnTimeReply(const engine::HttpReply& reply) {
    // A reply with an error status tells the time as well as any other.
    const auto universal = DateTime::ParseHttpDate(reply.Header("date"));
    IsConnectedTimeToNetwork = !reply.IsNetworkError() && universal;
    const bool goesByTheDevice = std::exchange(m_GoesByTheDeviceUnlessAnswered, false);
    if (IsConnectedTimeToNetwork && !CanHold(*universal)) {
        Log::Warning("The time server answers {}, which the game's clock cannot hold; it goes on from the device's",
                     universal->ToString());
        IsConnectedTimeToNetwork = false;
    } else if (!IsConnectedTimeToNetwork) {
        Log::Info("Get date time error. ");
    }
    if (!IsConnectedTimeToNetwork) {
        if (goesByTheDevice) GoByTheDevice();
        return;
    }
    // The server tells the time really passed, also what no boot clock could: a time ahead of the clock is taken.
    // One behind it is not, as the clock never runs backwards.
    if (*universal > GetUniversalNow()) StartFrom(*universal);
}

}  // namespace game
