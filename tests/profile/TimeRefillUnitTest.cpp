/*
 * Checks counters that win back one unit per period, and the game's clock they measure by, against
 * a device clock that the tests set, shift and reboot at will. The fixture fixes the time and
 * records the counters' events; a test then typically builds a unit, leaves the game for a while
 * and looks at what Load or Update has caught up on. Between two runs of the game, state passes
 * through Prefs and the saved text. The later tests mostly read the clock itself, started from a
 * saved mark, the device or a time server's reply.
 */
#include "profile/TimeRefillUnit.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/SavedFields.h"
#include "engine/app/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "profile/DateTimeManager.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;
using testing::ElementsAre;

class RefillTest : public engine::WorldTest {
protected:
    // The device stands at 10:00 universal time, two hours behind local time, so the local times
    // in the tests begin at 12:00. Events are kept in the order they fire.
    RefillTest() {
        Clock::Set({2024, 5, 6, 10}, TimeSpan::FromHours(2));
        const auto bus = Object::Create("Bus")->AddComponent<EventManager>();
        for (const char* name : {"ket", "full"}) {
            EventManager::StartListening(name, bus, [this, name] { m_Events.push_back(name); });
        }
    }

    // Writing the field directly sends no event. A step takes 150 s and the counter is full at
    // 100; "ket" is both the Prefs key of the count and the event sent when the count changes.
    static TimeRefillUnit Energy(int value) {
        TimeRefillUnit unit(150, 100, 100, "ket", "ket", "full");
        unit.cv = value;
        return unit;
    }

    /// Quits, which saves the game's clock, and moves the device's clock on. The next reading starts the game's clock
    /// again.
    static void StayAway(double seconds) {
        const auto clock = DateTimeManager::Instance();
        clock->Save();
        // Only with the old instance gone does the next call of Instance start a clock that has to
        // find its time from the saved mark.
        clock->GetObject().DestroyNow();
        Clock::Advance(TimeSpan::FromSeconds(seconds));
    }
    /// As on a device that has never run the game.
    static void ForgetTheClock() {
        DateTimeManager::Instance()->GetObject().DestroyNow();
        engine::Prefs::DeleteKey(DateTimeManager::kKey);
    }

    std::vector<std::string> m_Events;
};

// From 90, the 1000 s away hold six whole periods of 150 s, so the count becomes 96 and the last
// step moves by 900 s. The other 100 s stay credited: 50 s remain of the running period, and three
// more periods fill the counter.
TEST_F(RefillTest, CatchesUpOnWholePeriodsAcrossARestart) {
    TimeRefillUnit before = Energy(100);
    before.Consume(10);
    const std::string text = ToSavedText(before);
    // Drops what Consume sent, so that the events counted below come from Load alone.
    m_Events.clear();

    StayAway(1000);
    TimeRefillUnit after;
    ReadSavedText(text, after);
    after.cv = 3;  // The stored count wins over the text's.
    after.Load();

    EXPECT_EQ(after.GetCurrentValueProgress(), "96/100");
    EXPECT_EQ(after.ltc, before.ltc.AddSeconds(900));
    EXPECT_EQ(after.GetTimeToFullfill(), 50 + 3 * 150);
    EXPECT_EQ(m_Events.size(), 6u);
    EXPECT_EQ(engine::Prefs::GetInt("ket"), 96);
    EXPECT_EQ(engine::Prefs::GetString("LastTimeAddket"), "05/06/2024 12:15:00");
}

// Coming back 1000 s before the time of leaving must neither add steps nor stretch the wait past
// one period. The next step is dated exactly 150 s after the last one, and consuming below full
// leaves that date alone.
TEST_F(RefillTest, AClockSetBackLosesNoTimeAndKeepsTheLastStep) {
    TimeRefillUnit unit = Energy(5);
    const DateTime lastStep = unit.ltc;
    StayAway(-1000);
    unit.Update();
    EXPECT_EQ(unit.cv, 5);
    EXPECT_EQ(unit.tta, 150) << "no wait is longer than its period";
    EXPECT_EQ(unit.ltc, lastStep) << "the saved last step stays";
    RunFor(150);
    unit.Update();
    EXPECT_EQ(unit.cv, 6);
    EXPECT_EQ(unit.ltc, lastStep.AddSeconds(150));
    unit.Consume(1);
    EXPECT_EQ(unit.ltc, lastStep.AddSeconds(150));

    TimeRefillUnit full = Energy(100);
    const DateTime fullSince = full.ltc;
    StayAway(-1000);
    full.Update();
    EXPECT_EQ(full.ltc, fullSince) << "a full counter waits for nothing";
}

// A wait of 140 s means that the 10 s away were counted, one of 150 s that the clock could not
// know of them. In no row may the day of the wrong setting count as time away, which would be
// 86400 / 150 = 576 steps.
TEST_F(RefillTest, AClockSetRightAgainCountsOnlyTheTimeThatPassed) {
    engine::Use<engine::Settings>().timeServer = "http://time.test/";
    // The device's clock is a day behind while the game starts, 10 s after the last step; a start on the same boot
    // knows the 10 s by the boot clock, one after a reboot by the time server, or else once the clock is set right and
    // the device started again. On the same boot, a clock set right by hand cannot tell them.
    const struct {
        bool isNewBoot, hasServer;
        int waitAtStart, waitOnceSetRight;
        bool rebootsOnceSetRight;
    } cases[] = {{false, false, 140, 140, false},
                 {true, true, 150, 140, false},
                 {true, false, 150, 150, false},
                 {true, false, 150, 140, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("new boot {}, server {}, reboots {}", c.isNewBoot, c.hasServer, c.rebootsOnceSetRight));
        Clock::Set({2024, 5, 6, 10}, TimeSpan::FromHours(2));
        ForgetTheClock();
        TimeRefillUnit unit = Energy(90);
        unit.Save();
        engine::Use<engine::HttpClient>().AnswerWith([c](const engine::HttpRequest&) {
            return c.hasServer
                       ? engine::HttpReply{.status = 200, .headers = {{"Date", "Mon, 06 May 2024 10:00:10 GMT"}}}
                       : engine::HttpReply{};
        });
        StayAway(10);
        if (c.isNewBoot) Clock::Reboot();
        // Shift moves the device's clock alone, while Advance moves the boot clock too, so the
        // first row can still tell the 10 s.
        Clock::Shift(TimeSpan::FromDays(-1));
        unit.Load();
        EXPECT_EQ(unit.tta, c.waitAtStart);

        const std::string text = ToSavedText(unit);
        Tick();
        StayAway(0);
        if (c.rebootsOnceSetRight) Clock::Reboot();
        Clock::Shift(TimeSpan::FromDays(1));
        unit = {};
        ReadSavedText(text, unit);
        unit.Load();
        Tick();
        unit.Update();
        EXPECT_EQ(unit.cv, 90);
        EXPECT_NEAR(unit.tta, c.waitOnceSetRight, 1);
    }
}

// Leaving exactly full begins a new period, so the 70 s spent full do not count toward it. The
// overfull unit goes from 120 to 110, is still above full and keeps its date. The poor unit has 5
// and is asked for 10, so nothing changes and no event goes out.
TEST_F(RefillTest, ConsumingRestartsTheClockOnlyFromExactlyFull) {
    TimeRefillUnit poor = Energy(5), full = Energy(100), overfull = Energy(120);
    const DateTime start = full.ltc;
    StayAway(70);

    poor.Consume(10);
    EXPECT_EQ(poor.cv, 5);
    EXPECT_TRUE(m_Events.empty());
    full.Consume(10);
    overfull.Consume(10);
    EXPECT_EQ(full.ltc, start.AddSeconds(70));
    EXPECT_EQ(overfull.ltc, start);
}

// Without the cap, 90 + 30 passes full to 120, and adding INT_MAX stops at INT_MAX instead of
// wrapping round. With the cap, even adding 1 brings the count down to 100.
TEST_F(RefillTest, AddingCapsOnRequestAndNeverOverflows) {
    TimeRefillUnit unit = Energy(90);
    unit.Add(30, false);
    EXPECT_EQ(unit.cv, 120);
    EXPECT_THAT(m_Events, ElementsAre("full", "ket"));
    unit.Add(INT_MAX, false);
    EXPECT_EQ(unit.cv, INT_MAX);
    unit.Add(1, true);
    EXPECT_EQ(unit.cv, 100);
}

// A period of zero seconds fits into any stretch of time without end, so catching up period by
// period would climb toward INT_MAX within one frame.
TEST_F(RefillTest, DamagedSettingsCannotHangAFrame) {
    TimeRefillUnit unit(0, INT_MAX, 0, "GA", "", "");
    unit.Load();
    EXPECT_LT(unit.cv, 10000);
}

// Negative counts load as 0, while counts above full, such as 250, stay as they are, since Add may
// take a counter past 100.
TEST_F(RefillTest, AStoredCountOutOfRangeLoadsInRange) {
    // What a count beyond 32 bits, or a damaged one, reads as.
    const struct {
        int stored;
        int loaded;
    } cases[] = {{INT_MIN, 0}, {-5, 0}, {40, 40}, {250, 250}, {INT_MAX, INT_MAX}};
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetInt("ket", stored);
        TimeRefillUnit energy(150, 100, 100, "ket", "ket", "full");
        energy.ltc = DateTimeManager::Now();
        energy.Load();
        EXPECT_EQ(energy.cv, loaded);
    }
}

// Type 2 has no hours to carry into, so 6000 s give 100M:00S. 90061 s are 86400 + 3600 + 60 + 1,
// one of each unit. At exactly 100, types 2 and 5 already give the default text, whereas type 4
// still writes its countdown and gives the default at 101.
TEST_F(RefillTest, WritesItsCountdowns) {
    const struct {
        int value, seconds, type;
        const char* text;
    } cases[] = {{0, 65, 2, "01M:05S"},      {0, 6000, 2, "100M:00S"}, {0, 3725, 3, "01H:02M:05S"},
                 {0, 150, 5, "00:02:30"},    {0, 150, 1, ""},          {100, 90061, 4, "01D:01H:01M:01S"},
                 {101, 90061, 4, "default"}, {100, 65, 2, "default"},  {100, 65, 5, "default"}};
    for (const auto& c : cases) {
        TimeRefillUnit unit = Energy(c.value);
        unit.tta = c.seconds;
        EXPECT_EQ(unit.GetTimeToNextAdd(c.type, "default"), c.text);
    }
}

// The wait follows the game's clock and not scaled time, so at a scale of 0 it still falls from 2
// to 1 to 0 and the charge returns.
TEST_F(RefillTest, TheSingleChargeComesBackAlsoDuringAPause) {
    engine::Use<engine::Settings>().timeServer = "http://time.test/";
    engine::Use<engine::HttpClient>().AnswerWith([](const engine::HttpRequest&) {
        return engine::HttpReply{.status = 200, .headers = {{"Date", "Mon, 06 May 2024 10:00:00 GMT"}}};
    });
    MiniTimeRefill charge(2, 1, "er");
    Tick();
    charge.Consume(1);
    EXPECT_EQ(ToSavedText(charge), R"({"ta":2,"cv":0,"ltc":"05/06/2024 12:00:00","tta":2,"kt":"LTAer","kv":"er"})");

    Time::SetScale(0);
    RunFor(1);
    charge.Update();
    EXPECT_EQ(std::pair(charge.cv, charge.tta), std::pair(0, 1));
    RunFor(1);
    charge.Update();
    EXPECT_EQ(std::pair(charge.cv, charge.tta), std::pair(1, 0));
}

// A mark holds the universal time in microseconds, the time since boot at that moment and the
// boot's id. On the same boot, the time since then is added: 11:00 + 5 minutes gives 11:05, or
// 13:05 local. On another boot the later of the saved time and the device's clock wins. A mark in
// the year 9000 counts as damage.
TEST_F(RefillTest, TheClockStartsFromItsSavedTimeOrElseFromTheDevices) {
    // 10:00 universal time; the device's clock stands at 12:00 local, 10:00 universal, 10 minutes after its boot.
    const int64_t tenOClock = (DateTime{2024, 5, 6, 10} - DateTime::UnixEpoch()).TotalMicroseconds();
    const int64_t hour = 3'600'000'000;
    const std::string boot = Clock::BootId();
    const int64_t sinceBoot = Clock::SinceBoot().TotalMicroseconds();
    const int64_t lastDate = (DateTime{9000, 1, 1} - DateTime::UnixEpoch()).TotalMicroseconds();
    const struct {
        std::string saved;
        const char* local;
    } cases[] = {
        // The same boot, five minutes before: the boot clock tells, whatever the device's clock says.
        {fmt::format("{} {} {}", tenOClock + hour, sinceBoot - hour / 12, boot), "05/06/2024 13:05:00"},
        {fmt::format("{} {} {}", tenOClock - hour, sinceBoot - hour / 12, boot), "05/06/2024 11:05:00"},
        // Another boot, or an older build's store, which kept the device's time: only a device's clock past it.
        {fmt::format("{} {} other-boot", tenOClock + hour, sinceBoot - hour / 12), "05/06/2024 13:00:00"},
        {fmt::format("{} {} other-boot", tenOClock - hour, sinceBoot - hour / 12), "05/06/2024 12:00:00"},
        {fmt::format("{} {}", tenOClock + hour, tenOClock - hour), "05/06/2024 13:00:00"},
        {fmt::format("{} {}", tenOClock - hour, tenOClock - hour), "05/06/2024 12:00:00"},
        // Damage: the device's clock.
        {"damaged", "05/06/2024 12:00:00"},
        {"-9223372036854775808 9223372036854775807", "05/06/2024 12:00:00"},
        {fmt::format("{}", tenOClock + hour), "05/06/2024 12:00:00"},
        {fmt::format("{} {} {}", lastDate, sinceBoot, boot), "05/06/2024 12:00:00"},
        {fmt::format("{} {} other-boot", lastDate + hour, sinceBoot), "05/06/2024 12:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        ForgetTheClock();
        engine::Prefs::SetString(DateTimeManager::kKey, c.saved);
        // Whatever the time server answers, or fails to, comes with the first tick.
        DateTimeManager::Instance();
        Tick();
        EXPECT_EQ(DateTimeManager::Now().AddSeconds(-Time::kTick).ToString(), c.local);
    }
}

// The Date header counts whatever the status, so a 503 moves the clock just as a 200 does:
// 08:49:37 universal is 10:49:37 local. An earlier or unreadable date, or no reply, changes
// nothing.
TEST_F(RefillTest, TheClockTakesAnyReplysDateAheadOfItAndNeverGoesBack) {
    engine::Use<engine::Settings>().timeServer = "http://time.test/";
    const struct {
        int status;
        const char* date;
        const char* local;
    } cases[] = {{200, "Tue, 07 May 2024 08:49:37 GMT", "05/07/2024 10:49:37"},
                 {503, "Tue, 07 May 2024 08:49:37 GMT", "05/07/2024 10:49:37"},
                 {200, "Sun, 06 Nov 2022 08:49:37 GMT", "05/06/2024 12:00:00"},
                 {200, "yesterday", "05/06/2024 12:00:00"},
                 {0, "", "05/06/2024 12:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        ForgetTheClock();
        engine::Use<engine::HttpClient>().AnswerWith([c](const engine::HttpRequest&) {
            return engine::HttpReply{.status = c.status, .headers = {{"Date", c.date}}};
        });
        EXPECT_EQ(DateTimeManager::Now(), Clock::Now());
        Tick();
        EXPECT_EQ(DateTimeManager::Now().ToString(), c.local);
    }
}

// Two hours away must count as 7200 s. An answer given after the return is a day behind, like the
// device's clock, and must not pull the game's clock back.
TEST_F(RefillTest, TimeInTheBackgroundCountsAlsoOnTheTimeServersClock) {
    engine::Use<engine::Settings>().timeServer = "http://time.test/";
    // The server's answer is a minute ahead of the device's clock, as far as the device's, or a minute behind it.
    for (const double ahead : {60.0, 0.0, -60.0}) {
        SCOPED_TRACE(ahead);
        ForgetTheClock();
        // As a real server, it tells its time when it is asked.
        engine::Use<engine::HttpClient>().AnswerWith([ahead](const engine::HttpRequest&) {
            const std::string date = Clock::UtcNow().AddSeconds(ahead).ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
            return engine::HttpReply{.status = 200, .headers = {{"Date", date}}};
        });
        DateTimeManager::Instance();
        Tick();
        ASSERT_TRUE(DateTimeManager::Instance()->IsConnectedTimeToNetwork);
        const DateTime before = DateTimeManager::UtcNow();
        m_World->NotifyPaused(true);
        Clock::Advance(TimeSpan::FromHours(2));
        Clock::Shift(TimeSpan::FromDays(-1));
        m_World->NotifyPaused(false);
        // The boot clock tells the time away, whatever the device's clock was set to meanwhile.
        EXPECT_NEAR((DateTimeManager::UtcNow() - before).TotalSeconds(), 7200, 1);
        Tick();
        EXPECT_NEAR((DateTimeManager::UtcNow() - before).TotalSeconds(), 7200, 1);
        Clock::Shift(TimeSpan::FromDays(1));
    }
}

// Each row puts a time beyond the clock's range in one place, and the clock must fall back with a
// single warning: to the device for a bad mark or answer, to the saved 09:00 for a bad device
// clock, or, with nothing else left, to one second before the year 9000.
TEST_F(RefillTest, ATimeTheClockCannotHoldIsDamageAndTheClockRunsOn) {
    engine::Use<engine::Settings>().timeServer = "http://time.test/";
    const DateTime device{2024, 5, 6, 10}, lastDate{9999, 12, 31, 23, 59, 59};
    const int64_t saved = (device.AddHours(-1) - DateTime::UnixEpoch()).TotalMicroseconds();
    const int64_t farAhead = (lastDate - DateTime::UnixEpoch()).TotalMicroseconds();
    const struct {
        const char* what;
        std::string mark;  ///< Empty for none; "BOOT" stands for this boot's id.
        DateTime deviceClock;
        const char* answer;
        DateTime from;  ///< Universal time.
    } cases[] = {
        {"a saved time", fmt::format("{} 0 BOOT", farAhead), device, "", device},
        {"a time server's answer", "", device, "Fri, 31 Dec 9999 23:59:59 GMT", device},
        {"the device's clock on a new boot", fmt::format("{} 0 other-boot", saved), lastDate, "", device.AddHours(-1)},
        {"the device's clock on a new device", "", lastDate, "", DateTime{9000, 1, 1}.AddSeconds(-1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::Set(c.deviceClock);
        ForgetTheClock();
        if (!c.mark.empty()) {
            std::string mark = c.mark;
            if (mark.ends_with("BOOT")) mark.replace(mark.size() - 4, 4, Clock::BootId());
            engine::Prefs::SetString(DateTimeManager::kKey, mark);
        }
        engine::Use<engine::HttpClient>().AnswerWith([c](const engine::HttpRequest&) {
            return engine::HttpReply{.status = 200, .headers = {{"Date", c.answer}}};
        });
        engine::LogCapture warnings(engine::LogLevel::Warning);
        DateTimeManager::Instance();
        Tick();
        EXPECT_NEAR((DateTimeManager::UtcNow() - c.from).TotalSeconds(), Time::kTick, 0.01);
        EXPECT_EQ(warnings.Lines().size(), 1u);

        // It runs on, and so does every wait.
        TimeRefillUnit unit = Energy(90);
        // In the last row this runs past the start of the year 9000, so the limit holds for where
        // the clock starts, not for how far it runs.
        Clock::Advance(TimeSpan::FromSeconds(150));
        unit.Update();
        EXPECT_EQ(unit.cv, 91);
        EXPECT_NEAR((DateTimeManager::UtcNow() - c.from).TotalSeconds(), 150 + Time::kTick, 0.01);
    }
}

}  // namespace
}  // namespace game
