#include <cctype>
#include <cmath>
#include <functional>
#include <variant>

#include "engine/storage/Prefs.h"
#include "profile/DateTimeManager.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

constexpr double kMinute = 60, kHour = 3600, kDay = 86400, kYear = 365 * kDay;
/// What the fixed ticks and whole seconds of the saved times may round away.
constexpr double kSlack = 2;

/// The device's clock is set this far.
struct Move {
    double seconds;
};
/// The device's clock is set to this time.
struct SetTo {
    DateTime time;
};
/// The game is played this long, and the device's clock goes on with it.
struct Play {
    double seconds;
};
/// The game is closed this long, and started again.
struct Away {
    double seconds;
};
/// The game is left in the background this long.
struct Background {
    double seconds;
};
/// The game is closed and started again on a store of a build whose clock kept no time of its own.
struct FromAnOlderBuild {};
using Step = std::variant<Move, SetTo, Play, Away, Background, FromAnOlderBuild>;

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

/// Play and time away that add up to a little more than a day, on a clock that stays where it was set.
std::vector<Step> ADayLeftAlone(Step setBack) {
    return {setBack,
            Play{10 * kMinute},
            Away{6 * kHour},
            Play{10 * kMinute},
            Background{6 * kHour},
            Play{10 * kMinute},
            Away{11 * kHour},
            Play{10 * kMinute},
            Background{kHour},
            Play{kMinute}};
}

/// Minutes of play around time away. After a clock set back, the time away stays shorter than the set-back: a longer
/// one cannot be told from a clock set right again, and loses the difference once.
std::vector<Step> AShortTurn(Step move, double away) {
    return {move, Play{6 * kMinute}, Away{away}, Play{6 * kMinute}, Background{away}, Play{3 * kMinute}};
}

std::vector<Step> FiveRestartsBeforeAPassedMidnight() {
    // Past the first midnight, then back to just before it, five times over.
    std::vector<Step> steps = {Away{14 * kHour + 5 * kMinute}, Play{kMinute}};
    for (int i = 0; i < 5; ++i) {
        for (const Step step : {Step(SetTo{{2024, 5, 6, 23, 59}}), Step(Away{0}), Step(Play{2 * kMinute})}) {
            steps.push_back(step);
        }
    }
    return steps;
}

const Sequence kSequences[] = {
    {"back a minute", AShortTurn(Move{-kMinute}, 40)},
    {"back an hour", AShortTurn(Move{-kHour}, 20 * kMinute)},
    {"back a day, left alone for a day", ADayLeftAlone(Move{-kDay})},
    {"back a year, left alone for a day", ADayLeftAlone(Move{-kYear})},
    {"back to 1970, left alone for a day", ADayLeftAlone(SetTo{DateTime::UnixEpoch()})},
    {"forward a minute", AShortTurn(Move{kMinute}, 10 * kMinute)},
    {"forward an hour", AShortTurn(Move{kHour}, 10 * kMinute)},
    {"forward a day", AShortTurn(Move{kDay}, 10 * kMinute)},
    {"forward a year", AShortTurn(Move{kYear}, 10 * kMinute)},
    {"back and forward again over the same hours",
     {Move{-6 * kHour}, Play{10 * kMinute}, Away{30 * kMinute}, Move{6 * kHour}, Play{10 * kMinute}, Away{30 * kMinute},
      Move{-6 * kHour}, Background{kHour}, Move{6 * kHour}, Play{5 * kMinute}, Away{kHour}, Move{-6 * kHour}, Away{0},
      Move{6 * kHour}, Away{0}, Play{kMinute}}},
    {"just before a passed midnight, five restarts", FiveRestartsBeforeAPassedMidnight()},
    {"back two days on an older build's store, then set right",
     {Move{-2 * kDay}, Play{10 * kMinute}, FromAnOlderBuild{}, Play{10 * kMinute}, Move{2 * kDay}, Play{10 * kMinute},
      Away{kHour}, Play{kMinute}}},
};

/// Drives the device's clock and the game through steps, and keeps the real time that passes. The time that the game
/// may have reached is the real time, moved on by every jump of the device's clock ahead of it, each counted once.
class GameClockTest : public ProfileTest, public testing::WithParamInterface<Sequence> {
protected:
    /// Something that the time pays: a timer's steps, the next sale offer, the end of the quiet hours after a sale.
    struct Payer {
        const char* what;
        double period;
        std::function<int()> paid;     ///< Counts up with every payment.
        std::function<void()> renew;   ///< Takes what was paid, and so begins a new wait; empty where the game does.
        std::function<bool()> isFull;  ///< Nothing more can come until it is taken.
        /// The latest real time and the earliest reached time at which the current wait can have begun.
        double realFrom = 0, reachedFrom = 0;
        int counted = 0;
    };

    void Run(const Sequence& sequence) {
        Tick();
        m_Payers = Payers();
        for (Payer& payer : m_Payers) Begin(payer, m_Reached);
        m_DaysFrom = Profile().td;
        m_Seen = DateTimeManager::Now();
        for (const Step& step : sequence.steps) {
            std::visit([this](const auto& s) { Take(s); }, step);
            Check();
            if (HasFailure()) return;
        }
    }

private:
    static DateTime Device() { return Clock::UtcNow(); }

    void Pass(double realSeconds, double deviceSeconds) {
        m_Real += realSeconds;
        Clock::Advance(TimeSpan::FromSeconds(deviceSeconds));
        m_Reached = std::max(m_Reached + realSeconds, (Device() - kStartTime).TotalSeconds());
    }
    void Frames(double seconds) {
        for (long i = 0; i < std::lround(seconds / Time::kTick); ++i) {
            Pass(Time::kTick, Time::kTick);
            Tick();
        }
    }

    void Take(Move move) {
        // Only a move past every time reached may pay, once: one that sets the clock right again pays nothing.
        const double reached = m_Reached;
        Pass(0, move.seconds);
        if (m_Reached > reached + kSlack) ++m_Jumps;
        Frames(Time::kTick);
    }
    void Take(SetTo set) { Take(Move{(set.time - Device()).TotalSeconds()}); }
    void Take(Play play) { Frames(play.seconds); }
    void Take(Away away) {
        m_World->NotifyQuit();
        Pass(away.seconds, away.seconds);
        StartProfile();
        Frames(Time::kTick);
    }
    void Take(FromAnOlderBuild) {
        m_World->NotifyQuit();
        engine::Prefs::DeleteKey(DateTimeManager::kKey);
        StartProfile();
        Frames(Time::kTick);
        // Such a store cannot tell how long ago its latest saved time was, which the clock goes on from: the clock and
        // the waits are measured from here on.
        m_Seen = DateTimeManager::Now();
        for (Payer& payer : m_Payers) Begin(payer, m_Reached);
    }
    void Take(Background background) {
        m_World->NotifyPaused(true);
        Pass(background.seconds, background.seconds);
        m_World->NotifyPaused(false);
        Frames(Time::kTick);
    }

    static Payer Timer(const char* what, RefillCounter& (*unit)()) {
        return {what, static_cast<double>(unit().ta), [unit] { return unit().GetCurrentValue(); },
                [unit] { unit().Consume(unit().GetCurrentValue()); }, [unit] { return unit().IsMaxValue(); }};
    }

    static std::vector<Payer> Payers() {
        return {
            Timer("energy", []() -> RefillCounter& { return Profile().ET; }),
            Timer("free box", []() -> RefillCounter& { return Profile().LBT; }),
            Timer("boxes after a win", []() -> RefillCounter& { return Profile().WBT; }),
            Timer("video gems", []() -> RefillCounter& { return Profile().AG; }),
            Timer("endless season", []() -> RefillCounter& { return Profile().EL; }),
            Timer("end-of-match video", []() -> RefillCounter& { return Profile().ER; }),
            // The game takes the sale timer's step at once to offer the next starter pack.
            {"daily sale", kDay, [] { return Profile().STD; }, {}, [] { return false; }},
            {"quiet hours after a sale", 8 * kHour, [] { return Profile().IsReadyShowSale() ? 1 : 0; },
             [] { Profile().SaveTimeBuySale(); }, [] { return Profile().IsReadyShowSale(); }},
        };
    }

    void Begin(Payer& payer, double reachedFrom) {
        if (payer.renew) payer.renew();
        payer.realFrom = m_Real;
        payer.reachedFrom = reachedFrom;
        payer.counted = payer.paid();
    }

    void Check() {
        const DateTime now = DateTimeManager::Now();
        EXPECT_GE(now, m_Seen) << "the game's clock runs backwards";
        m_Seen = std::max(m_Seen, now);
        for (Payer& payer : m_Payers) {
            const int paid = payer.paid() - payer.counted;
            const auto periods = [&](double seconds) { return static_cast<int>(std::floor(seconds / payer.period)); };
            EXPECT_LE(paid, periods(m_Reached - payer.reachedFrom + kSlack))
                << payer.what << " is paid twice: " << paid << " times in " << (m_Reached - payer.reachedFrom) / kHour
                << " h of the furthest time reached";
            if (!payer.isFull()) {
                EXPECT_GE(paid, periods(m_Real - payer.realFrom - kSlack))
                    << payer.what << " waits longer than its period: " << paid << " times in "
                    << (m_Real - payer.realFrom) / kHour << " h of real time";
            }
            // A wait that the game begins by itself began at some moment since the last look.
            if (payer.isFull()) Begin(payer, m_Reached);
            if (!payer.renew && paid > 0) Begin(payer, m_LastLook);
        }
        m_LastLook = m_Reached;

        const int days = Profile().td - m_DaysFrom;
        const DateTime realNow = kStartTime.AddSeconds(m_Real);
        const int midnights = (realNow.Date() - kStartTime.Date()).Days();
        EXPECT_LE(days, midnights + m_Jumps) << "the day changes more often than midnight comes";
        EXPECT_GE(days, static_cast<int>((m_Real - kSlack) / kDay)) << "a midnight passes without a new day";
    }

    double m_Real = 0;      ///< Seconds since the sequence began.
    double m_Reached = 0;   ///< The furthest time that the game may have reached, in seconds from the start.
    double m_LastLook = 0;  ///< What `m_Reached` was at the last look.
    int m_Jumps = 0;        ///< Moves of the device's clock forward, each of which may pay once.
    int m_DaysFrom = 0;
    DateTime m_Seen;
    std::vector<Payer> m_Payers;
};

TEST_P(GameClockTest, NeitherPaysTwiceNorWaitsLongerThanAPeriodWhereverTheDevicesClockGoes) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Moves, GameClockTest, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace game
