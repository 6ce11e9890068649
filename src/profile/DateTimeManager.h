#pragma once

#include "core/Engine.h"
#include "engine/base/Clock.h"

namespace engine {
struct HttpReply;
}

namespace game {

/// The clock of the refill timers and the sales. It is set once, from a time server or else from the device, and then
/// runs on game time, so that winding the device's clock forward during play refills nothing.
class DateTimeManager : public Component {
public:
    /// Makes one when there is none.
    static Ref<DateTimeManager> Instance();
    /// In the device's time zone.
    static engine::DateTime Now() { return Instance()->GetDateTimeNow(); }

    engine::DateTime GetDateTimeNow() const { return m_GoogleDateTime; }
    /// Asks the time server again.
    void LoadTimeCurrent();

    bool IsConnectedTimeToNetwork = false;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void OnTimeReply(const engine::HttpReply& reply);

    static inline Ref<DateTimeManager> m_Instance;

    engine::DateTime m_GoogleDateTime = engine::Clock::Now();
};

}  // namespace game
