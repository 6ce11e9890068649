#pragma once

#include <optional>

#include "core/Engine.h"
#include "engine/base/Clock.h"

namespace engine {
struct HttpReply;
}

namespace game {

/// The game's clock. Every rule that compares times reads it: the refill timers, the day change, the weekly keys, the
/// sales and their quiet hours, the dates of mail. It runs on game time from the time server's answer; before and
/// without one it follows the device's clock whenever that is ahead. It never runs backwards, across runs too: the
/// latest time that it has answered is saved, and a clock behind it is not followed.
class DateTimeManager : public Component {
public:
    /// The preference key of the latest time answered and of the device's time then.
    static constexpr const char* kKey = "GameClock";

    /// Makes one when there is none.
    static Ref<DateTimeManager> Instance();
    /// In the device's time zone.
    static engine::DateTime Now() { return engine::Clock::ToLocal(UtcNow()); }
    static engine::DateTime UtcNow() { return Instance()->GetUniversalNow(); }

    engine::DateTime GetDateTimeNow() { return engine::Clock::ToLocal(GetUniversalNow()); }
    engine::DateTime GetUniversalNow();
    /// Asks the time server again.
    void LoadTimeCurrent();
    /// Keeps the latest time answered with the player's data. Every save of the profile calls it.
    void Save();
    /// A time (local) saved with the player's data. Before the clock has kept a time of its own, as in a store of an
    /// older build, those times are the latest that it has answered: it goes on from the latest of them, so that a
    /// clock set back and then set right pays nothing twice.
    void GoOnFrom(engine::DateTime saved);

    bool IsConnectedTimeToNetwork = false;

private:
    struct ServerTime {
        engine::DateTime universal;
        double gameTime;  ///< Scaled, when it answered.
    };

    void WhenCreated() override;
    void WhenAppPaused(bool isPaused) override;
    void WhenAppQuits() override { Save(); }
    void OnTimeReply(const engine::HttpReply& reply);

    /// What the clock follows: the time server's answer moved on by game time, or else the device's clock.
    engine::DateTime Followed() const;
    /// After time away: the device's clock if it is past the latest time answered, or else that time moved on by
    /// as much as the device's clock has moved since it was answered.
    void ComeBack(engine::DateTime latest, engine::DateTime deviceThen);

    static inline Ref<DateTimeManager> m_Instance;

    engine::DateTime m_Universal;   ///< The latest time answered.
    engine::DateTime m_DeviceSeen;  ///< The device's clock at the last reading.
    double m_GameTimeSeen = 0;      ///< `Time::Now()` at the last reading.
    std::optional<ServerTime> m_Server;
    bool m_HasKeptItsTime = false;  ///< A saved time of its own was read, or it has saved one.
};

}  // namespace game
