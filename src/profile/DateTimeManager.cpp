#include "profile/DateTimeManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/app/Settings.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

using engine::DateTime;

/// Microseconds since 1970, so that the saved time keeps what a saved text's whole seconds would round away.
int64_t ToCount(DateTime time) { return (time - DateTime::UnixEpoch()).TotalMicroseconds(); }
DateTime FromCount(int64_t count) {
    // Wider than the years that a date can hold, which the sum then keeps to, and far from overflowing.
    constexpr int64_t kFarthest = int64_t{1} << 60;
    return DateTime::UnixEpoch() + engine::TimeSpan::FromMicroseconds(std::clamp(count, -kFarthest, kFarthest));
}

struct Mark {
    DateTime latest;
    DateTime device;
};

/// "LATEST DEVICE", each in microseconds since 1970, universal time.
std::optional<Mark> ReadMark() {
    if (!engine::Prefs::HasKey(DateTimeManager::kKey)) return {};
    const std::string text = engine::Prefs::GetString(DateTimeManager::kKey);
    int64_t latest = 0, device = 0;
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), end, latest);
    const auto second = first.ptr < end && *first.ptr == ' ' ? std::from_chars(first.ptr + 1, end, device)
                                                             : std::from_chars_result{end, std::errc::invalid_argument};
    if (first.ec != std::errc() || second.ec != std::errc() || second.ptr != end) {
        Log::Warning("The game's clock cannot read its saved time \"{}\" and starts from the device's", text);
        return {};
    }
    return Mark{FromCount(latest), FromCount(device)};
}

}  // namespace

Ref<DateTimeManager> DateTimeManager::Instance() {
    if (!m_Instance) Object::Create("DateTimeManager")->AddComponent<DateTimeManager>();
    return m_Instance;
}

void DateTimeManager::WhenCreated() {
    m_Instance = this;
    GetObject().KeepAcrossScenes();
    m_Universal = m_DeviceSeen = engine::Clock::UtcNow();
    m_GameTimeSeen = Time::Now();
    if (const auto mark = ReadMark()) {
        ComeBack(mark->latest, mark->device);
        m_HasKeptItsTime = true;
    }
    LoadTimeCurrent();
}

void DateTimeManager::WhenAppPaused(bool isPaused) {
    if (isPaused) {
        Save();
    } else {
        // The time server's answer runs on game time, which stands still in the background: the time away is measured
        // as before any answer, and the server is asked again. The pause saved, and no tick has run since.
        const bool hasAnswered = m_Server.has_value();
        m_Server.reset();
        ComeBack(m_Universal, m_DeviceSeen);
        if (hasAnswered) LoadTimeCurrent();
    }
}

DateTime DateTimeManager::GetUniversalNow() {
    // It runs on game time, as the time server's answer does, and takes the device's clock whenever that is ahead.
    // Behind the latest time answered (a clock set back, or a time server that answers less) it goes on from that
    // time, so that setting the device's clock forward again over the same hours pays nothing.
    const double played = std::max(0.0, Time::Now() - m_GameTimeSeen);
    m_Universal = std::max(Followed(), m_Universal.AddSeconds(played));
    m_GameTimeSeen = Time::Now();
    m_DeviceSeen = engine::Clock::UtcNow();
    return m_Universal;
}

void DateTimeManager::ComeBack(DateTime latest, DateTime deviceThen) {
    const DateTime device = engine::Clock::UtcNow();
    const DateTime followed = Followed();
    // A device's clock past the latest time cannot be told from one that was set forward: it is taken as it is, once.
    m_Universal = followed >= latest ? followed : latest + std::max(device - deviceThen, engine::TimeSpan());
    m_DeviceSeen = device;
    m_GameTimeSeen = Time::Now();
}

DateTime DateTimeManager::Followed() const {
    if (!m_Server) return engine::Clock::UtcNow();
    return m_Server->universal.AddSeconds(Time::Now() - m_Server->gameTime);
}

void DateTimeManager::Save() {
    const DateTime latest = GetUniversalNow();
    engine::Prefs::SetString(kKey, fmt::format("{} {}", ToCount(latest), ToCount(m_DeviceSeen)));
    m_HasKeptItsTime = true;
}

void DateTimeManager::GoOnFrom(DateTime saved) {
    if (m_HasKeptItsTime) return;
    const DateTime now = GetUniversalNow();
    const engine::TimeSpan zone = engine::Clock::ToLocal(now) - now;
    m_Universal = std::max(m_Universal, saved - zone);
}

void DateTimeManager::LoadTimeCurrent() {
    engine::Http::Send(*this, {.url = engine::Use<engine::Settings>().timeServer},
                       [this](const engine::HttpReply& reply) { OnTimeReply(reply); });
}

void DateTimeManager::OnTimeReply(const engine::HttpReply& reply) {
    // A reply with an error status tells the time as well as any other.
    const auto universal = DateTime::ParseHttpDate(reply.Header("date"));
    IsConnectedTimeToNetwork = !reply.IsNetworkError() && universal;
    if (!IsConnectedTimeToNetwork) Log::Info("Get date time error. ");
    // Whatever it answers, the clock goes on from the time it has already given.
    GetUniversalNow();
    if (IsConnectedTimeToNetwork) {
        m_Server = ServerTime{*universal, Time::Now()};
    } else {
        m_Server.reset();
    }
    GetUniversalNow();
}

}  // namespace game
