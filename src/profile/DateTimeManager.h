#pragma once

#include <optional>
#include <string>

#include "core/Engine.h"
#include "engine/base/Clock.h"

namespace engine {
struct HttpReply;
}

namespace game {

/// The game's clock. Every rule that compares times reads it: the refill timers, the day change, the weekly keys, the
/// sales and their quiet hours, the dates of mail. It tells the time that really passed, as far as the game can know
/// it, whatever the device's clock is set to: it runs on the device's boot clock, which counts the background and the
/// pause and which no setting of the wall clock moves, and across restarts on the same boot it goes on by the boot
/// clock too; a time server's answer ahead of it moves it on. Only a start on a new boot that the time server does not
/// answer must go by the device's clock, and then only as far as that is past the latest time the clock has answered.
/// It never runs backwards.
class DateTimeManager : public Component {
public:
    /// The preference key of the latest time answered, with the boot clock then.
    static constexpr const char* kKey = "GameClock";
    /// The times the clock holds. Any other, from the device, a time server or the store, is damage: a clock at the
    /// last date a `DateTime` holds would stand still for good.
    static engine::DateTime Earliest() { return engine::DateTime::UnixEpoch(); }
    static engine::DateTime Latest() { return {9000, 1, 1}; }
    static bool CanHold(engine::DateTime universal) { return Earliest() <= universal && universal < Latest(); }

    /// Makes one when there is none.
    static Ref<DateTimeManager> Instance();
    /// In the device's time zone.
    static engine::DateTime Now() { return engine::Clock::ToLocal(UtcNow()); }
    static engine::DateTime UtcNow() { return Instance()->GetUniversalNow(); }

    engine::DateTime GetDateTimeNow() { return engine::Clock::ToLocal(GetUniversalNow()); }
    engine::DateTime GetUniversalNow() const;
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
    void WhenCreated() override;
    void WhenAppPaused(bool isPaused) override;
    void WhenAppQuits() override { Save(); }
    void EachFrame() override;
    void OnTimeReply(const engine::HttpReply& reply);

    /// From now on the clock runs from this time.
    void StartFrom(engine::DateTime universal);
    /// The device's clock, unless it is outside the times the clock holds.
    static std::optional<engine::DateTime> HeldDevice();
    /// Moves on to the device's clock where that is ahead and can be held.
    void GoByTheDevice();

    static inline Ref<DateTimeManager> m_Instance;

    engine::DateTime m_From;        ///< The time when the clock last started or was moved on.
    engine::TimeSpan m_BootFrom;    ///< The boot clock then.
    bool m_HasKeptItsTime = false;  ///< A saved time of its own was read, or it has saved one.
    /// It started on a new boot, or from a store that cannot tell, and has heard neither from the time server nor,
    /// after waiting for that, from the device's clock.
    bool m_GoesByTheDeviceUnlessAnswered = false;
    engine::TimeSpan m_WaitsFrom;  ///< The boot clock when it began to wait for the time server.
};

}  // namespace game
