#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <variant>

#include "core/Keys.h"
#include "engine/app/Settings.h"
#include "engine/base/Text.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "profile/DateTimeManager.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

constexpr double kMinute = 60, kHour = 3600, kDay = 86400, kWeek = 7 * kDay;
/// What a time server's whole seconds and the fixed ticks may round away.
constexpr double kSlack = 1.5;

/// The device's clock is set this far, and no time passes.
struct Move {
    double seconds;
};
/// The game is played this long.
struct Play {
    double seconds;
};
/// A match's pause popup stays this long: the game's time scale is 0.
struct Pause {
    double seconds;
};
/// The game is left in the background this long, and the device's clock is set by `move` meanwhile.
struct Background {
    double seconds, move = 0;
};
/// The game is closed this long and started again, on the same boot of the device.
struct Closed {
    double seconds, move = 0;
};
/// The game is closed, the device starts again, and the game starts that much later.
struct Reboot {
    double seconds, move = 0;
};
/// The game is closed and started again on a store of a build whose clock kept no time of its own.
struct FromAnOlderBuild {};
/// A super sale begins, as a saved or adopted profile can hold one.
struct SuperSale {};
using Step = std::variant<Move, Play, Pause, Background, Closed, Reboot, FromAnOlderBuild, SuperSale>;

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    DateTime start{2024, 5, 6, 10};  ///< A Monday, where the device starts the game for the first time.
};

std::vector<Step> Times(int count, std::vector<Step> steps) {
    std::vector<Step> all;
    for (int i = 0; i < count; ++i) all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

const Sequence kSequences[] = {
    {"back an hour and forward again through the background",
     {Play{kMinute}, Background{10 * kMinute, -kHour}, Play{kMinute}, Background{10 * kMinute, kHour}, Play{kMinute}}},
    {"back a day and forward again, four times through the background",
     Times(4, {Background{0, -kDay}, Play{4}, Background{0, kDay}, Play{4}})},
    {"back a day and forward again, four times through restarts",
     Times(4, {Closed{0, -kDay}, Play{4}, Closed{0, kDay}, Play{4}})},
    {"back a week and forward again through restarts and the background",
     {Closed{kHour, -kWeek}, Play{kMinute}, Background{kHour, kWeek}, Play{kMinute}, Closed{kHour, -kWeek},
      Closed{kHour, kWeek}, Play{kMinute}}},
    {"forward a day and back again through restarts",
     Times(3, {Closed{kMinute, kDay}, Play{4}, Closed{kMinute, -kDay}})},
    {"back a day and closed across a midnight",
     {Move{-kDay}, Play{kMinute}, Closed{15 * kHour}, Play{kMinute}, Background{10 * kHour}, Play{kMinute}}},
    {"a pause of ten minutes with the clock a day behind", {Move{-kDay}, Play{kMinute}, Pause{10 * kMinute}}},
    {"a pause across a midnight", {Closed{13 * kHour + 55 * kMinute, -kDay}, Pause{10 * kMinute}, Play{kMinute}}},
    {"into a Friday, and back and forward across it",
     {Closed{3 * kDay + 13 * kHour + 59 * kMinute + 50}, Play{20}, Background{kMinute, -kDay}, Play{4},
      Closed{kMinute, kDay}, Play{4}}},
    {"into a new year, which begins a week of its own",
     {Play{20}, Closed{kDay - kMinute}, Play{kMinute}},
     {2021, 12, 30, 23, 59, 50}},
    {"a super sale runs its two days and ends",
     {SuperSale{}, Play{kMinute}, Closed{kDay, -kDay}, Closed{kDay - kMinute - 10, kDay}, Play{20}, Closed{kHour}}},
    {"a reboot with the clock behind", {Move{-kDay}, Play{kMinute}, Reboot{6 * kHour}, Play{kMinute}}},
    {"a reboot with the clock set right again",
     {Move{-kDay}, Play{kMinute}, Reboot{2 * kHour, kDay}, Play{kMinute}, Reboot{kMinute}}},
    {"forward a day, back and forward again across reboots",
     {Reboot{kMinute, kDay}, Play{4}, Reboot{kMinute, -kDay}, Play{4}, Reboot{kMinute, kDay}, Play{4}}},
    {"back two days on an older build's store, then set right",
     {Move{-2 * kDay}, Play{kMinute}, FromAnOlderBuild{}, Play{kMinute}, Closed{kHour, 2 * kDay}, Play{kMinute}}},
};

/// Seconds from a countdown's text in any of its forms ("01D:02H:03M:04S", "01H:02M:03S", "02M:03S", "01:02:03");
/// nothing for the empty text.
std::optional<double> SecondsIn(const std::string& text) {
    if (text.empty()) return {};
    const auto parts = engine::Split(text, ':');
    double seconds = 0;
    const double plain[] = {kHour, kMinute, 1};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const char unit = part.back();
        const double weight = unit == 'D'   ? kDay
                              : unit == 'H' ? kHour
                              : unit == 'M' ? kMinute
                              : unit == 'S' ? 1
                                            : plain[3 - parts.size() + i];
        seconds +=
            std::stoi(std::isdigit(static_cast<unsigned char>(unit)) ? part : part.substr(0, part.size() - 1)) * weight;
    }
    return seconds;
}

/// Drives the real time, the device's clocks and the game through steps, with or without a time server, and keeps
/// what the game's clock ought to read: the real time, except where neither the boot clock nor a time server can tell
/// (a reboot with no answer), where the time closed counts only as far as the device's clock passes the latest time.
class GameClockTest : public ProfileTest, public testing::WithParamInterface<std::tuple<Sequence, bool>> {
protected:
    /// Something that the time pays: a timer's steps, the next sale offer, the end of the quiet hours after a sale.
    struct Payer {
        const char* what;
        double period;
        std::function<int()> paid;     ///< Counts up with every payment.
        std::function<void()> renew;   ///< Takes what was paid, and so begins a new wait; empty where the game does.
        std::function<bool()> isFull;  ///< Nothing more can come until it is taken.
        double from = 0;               ///< The game's time when the current wait began, in seconds from the start.
        int counted = 0;
    };
    /// A countdown the player sees, and what it announces.
    struct Countdown {
        const char* what;
        double longest;                      ///< Seconds; none is ever longer.
        std::function<std::string()> text;   ///< Empty while it is not shown.
        std::function<std::string()> event;  ///< Changes when what it announces happens.
        std::optional<double> left;          ///< At the last look.
        std::string happened;
    };

    void Run(const Sequence& sequence, bool hasServer) {
        m_HasServer = hasServer;
        if (hasServer) {
            engine::Use<engine::Settings>().timeServer = "http://time.test/";
            engine::Use<engine::HttpClient>().AnswerWith([this](const engine::HttpRequest&) {
                const DateTime real = Clock::UtcNow() - TimeSpan::FromSeconds(m_Ahead);
                return engine::HttpReply{.status = 200,
                                         .headers = {{"Date", real.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")}}};
            });
        }
        // A device that has never run the game.
        engine::Prefs::DeleteKey(Keys::key_profile);
        engine::Prefs::DeleteKey(DateTimeManager::kKey);
        Clock::Set(sequence.start);
        StartProfile();
        m_Start = sequence.start;
        Frames(Time::kTick);
        m_DaysFrom = Profile().td;

        m_Payers = Payers();
        for (Payer& payer : m_Payers) Begin(payer);
        m_Countdowns = Countdowns();
        Look();
        m_Seen = DateTimeManager::Now();
        for (const Step& step : sequence.steps) {
            std::visit([this](const auto& s) { Take(s); }, step);
            Check();
            if (HasFailure()) return;
        }
        if (!m_CannotTell) {
            EXPECT_NEAR(m_Game, m_Real, kSlack) << "the game's clock is not the real time";
        }
    }

private:
    double Device() const { return m_Real + m_Ahead; }

    /// Real time passes.
    void Pass(double seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        m_Real += seconds;
        m_Game += seconds;
    }
    void SetDeviceClockBy(double seconds) {
        Clock::Shift(TimeSpan::FromSeconds(seconds));
        m_Ahead += seconds;
    }
    /// The time server's answer, asked at a start or a return, tells the real time when it is ahead.
    void Answer() {
        if (m_HasServer) m_Game = std::max(m_Game, m_Real);
    }
    void Frames(double seconds) {
        for (long i = 0; i < std::lround(seconds / Time::kTick); ++i) {
            // The tick moves the device's clocks on.
            m_Real += Time::kTick;
            m_Game += Time::kTick;
            Tick();
            if (!m_Countdowns.empty()) Check();
            if (HasFailure()) return;
        }
    }

    void Take(Move move) {
        SetDeviceClockBy(move.seconds);
        Frames(Time::kTick);
    }
    void Take(Play play) { Frames(play.seconds); }
    void Take(Pause pause) {
        Time::SetScale(0);
        Frames(pause.seconds);
        Time::SetScale(1);
    }
    void Take(Background background) {
        m_World->NotifyPaused(true);
        Pass(background.seconds);
        SetDeviceClockBy(background.move);
        m_World->NotifyPaused(false);
        Answer();
        Frames(Time::kTick);
    }
    void Take(Closed closed) {
        m_World->NotifyQuit();
        Pass(closed.seconds);
        SetDeviceClockBy(closed.move);
        StartProfile();
        Answer();
        Frames(Time::kTick);
    }
    void Take(Reboot reboot) {
        m_World->NotifyQuit();
        Clock::Reboot();
        const double latest = m_Game;
        Pass(reboot.seconds);
        SetDeviceClockBy(reboot.move);
        m_Game = latest;
        StartProfile();
        CannotTell();
        Frames(Time::kTick);
    }
    void Take(FromAnOlderBuild) {
        m_World->NotifyQuit();
        engine::Prefs::DeleteKey(DateTimeManager::kKey);
        StartProfile();
        // Such a store cannot tell how long ago its latest saved time was, which the clock goes on from: the clock and
        // the waits are measured from here on.
        m_CannotTell = true;
        m_Game = (DateTimeManager::UtcNow() - m_Start).TotalSeconds();
        m_Seen = DateTimeManager::Now();
        for (Payer& payer : m_Payers) Begin(payer);
        Look();
        CannotTell();
        Frames(Time::kTick);
    }
    void Take(SuperSale) {
        Profile().ActiveSuperSale(GameData::Instance()->GetSuperSalePackages().at(0)->productID);
        // The offer that it replaces ends with no countdown of its own.
        Look();
        Frames(Time::kTick);
    }

    /// The boot clock cannot tell the time closed: a time server's answer does, or else a device's clock past the
    /// latest time.
    void CannotTell() {
        m_Game = std::max(m_Game, m_HasServer ? m_Real : Device());
        if (std::abs(m_Game - m_Real) > kSlack) m_CannotTell = true;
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
            {"quiet hours after a sale", 8 * kHour, [] { return Profile().IsReadyShowSale() ? 1 : 0; },
             [] { Profile().SaveTimeBuySale(); }, [] { return Profile().IsReadyShowSale(); }},
        };
    }

    static std::vector<Countdown> Countdowns() {
        return {
            {"the season's", kWeek, [] { return Profile().GetTimeToEndSeason(); },
             [] { return PlayerProfile::GetWeekFromYearString(); }},
            {"the day's", kDay, [] { return PlayerProfile::GetDayResetTime(); },
             [] { return std::to_string(Profile().td); }},
            {"the sale's", 2 * kDay, [] { return Profile().GetSaleCooldownTime(); },
             // A super sale stands in for the daily offer, which may change beneath it.
             [] {
                 const PlayerProfile& p = Profile();
                 return p.SSPID.empty() ? fmt::format("{} {}", p.STID, p.SID) : p.SSPID;
             }},
            {"energy's", 150, [] { return Profile().GetTimeToNextAddEnergy(); },
             [] { return std::to_string(Profile().ET.cv); }},
            {"the free box's", 600, [] { return Profile().GetLootBoxVideoCoolDown(); },
             [] { return std::to_string(Profile().LBT.cv); }},
            {"the video gems'", kDay, [] { return Profile().GetTimeToNextAdsGem(); },
             [] { return std::to_string(Profile().AG.cv); }},
        };
    }

    void Begin(Payer& payer) {
        if (payer.renew) payer.renew();
        payer.from = m_Game;
        payer.counted = payer.paid();
    }

    void Look() {
        for (Countdown& countdown : m_Countdowns) {
            countdown.left = SecondsIn(countdown.text());
            countdown.happened = countdown.event();
        }
        m_LastLook = m_Game;
    }

    void Check() {
        const DateTime now = DateTimeManager::Now();
        ASSERT_NEAR((DateTimeManager::UtcNow() - m_Start).TotalSeconds(), m_Game, kSlack)
            << "the game's clock is " << DateTimeManager::UtcNow().ToString() << " at "
            << m_Start.AddSeconds(m_Real).ToString() << " real time";
        EXPECT_GE(now, m_Seen) << "the game's clock runs backwards";

        // One day per midnight of the game's clock; many passed while it could not look pay one.
        m_Days += std::min(1, (now.Date() - m_Seen.Date()).Days());
        EXPECT_EQ(Profile().td - m_DaysFrom, m_Days) << "the days paid are not those that passed";
        m_Seen = std::max(m_Seen, now);

        const double passed = m_Game - m_LastLook;
        for (Countdown& countdown : m_Countdowns) {
            const auto left = SecondsIn(countdown.text());
            const bool hasHappened = countdown.event() != countdown.happened;
            if (left) {
                EXPECT_LE(*left, countdown.longest + 1) << countdown.what << " countdown is longer than its wait";
            }
            if (hasHappened && countdown.left) {
                EXPECT_LE(*countdown.left, passed + 1)
                    << countdown.what << " countdown showed " << *countdown.left << " s before what it announces";
            } else if (!hasHappened && countdown.left && left) {
                EXPECT_NEAR(*left, *countdown.left - passed, 1 + kSlack)
                    << countdown.what << " countdown did not count down to what it announces, which did not happen; "
                    << countdown.happened << " at " << m_Start.AddSeconds(m_Game).ToString();
            } else if (!hasHappened && countdown.left) {
                EXPECT_GT(*countdown.left + 1, passed) << countdown.what << " countdown ran out, and nothing happened";
            }
        }

        for (Payer& payer : m_Payers) {
            const int paid = payer.paid() - payer.counted;
            const auto periods = [&](double seconds) { return static_cast<int>(std::floor(seconds / payer.period)); };
            EXPECT_LE(paid, periods(m_Game - payer.from + kSlack))
                << payer.what << " is paid twice: " << paid << " times in " << (m_Game - payer.from) / kHour << " h";
            if (!payer.isFull()) {
                EXPECT_GE(paid, periods(m_Game - payer.from - kSlack))
                    << payer.what << " waits longer than its period: " << paid << " times in "
                    << (m_Game - payer.from) / kHour << " h";
            }
            if (payer.isFull()) Begin(payer);
        }
        Look();
    }

    bool m_HasServer = false;
    DateTime m_Start;
    double m_Real = 0;          ///< Seconds since the start.
    double m_Ahead = 0;         ///< How far the device's clock is set ahead of the real time.
    double m_Game = 0;          ///< What the game's clock ought to read, in seconds since the start.
    bool m_CannotTell = false;  ///< Whether the game's clock can have left the real time.
    double m_LastLook = 0;
    int m_DaysFrom = 0;
    int m_Days = 0;
    DateTime m_Seen;
    std::vector<Payer> m_Payers;
    std::vector<Countdown> m_Countdowns;
};

TEST_P(GameClockTest, PaysWhatReallyPassedAndEndsEachCountdownWithWhatItAnnounces) {
    Run(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Moves, GameClockTest, testing::Combine(testing::ValuesIn(kSequences), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Sequence, bool>>& row) {
                             std::string name = std::get<0>(row.param).name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name + (std::get<1>(row.param) ? "_with_a_time_server" : "_with_no_time_server");
                         });

/// A time server that takes the request and never answers it.
class SilentTimeServer {
public:
    SilentTimeServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const bool isListening = m_Socket >= 0 && bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                                 listen(m_Socket, 8) == 0 &&
                                 getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        if (!isListening) ADD_FAILURE() << "cannot listen on the loopback";
        engine::Use<engine::Settings>().timeServer = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~SilentTimeServer() { close(m_Socket); }
    SilentTimeServer(const SilentTimeServer&) = delete;
    SilentTimeServer& operator=(const SilentTimeServer&) = delete;

private:
    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
};

using SilentTimeServerTest = ProfileTest;

/// Across a reboot, a time server that never answers leaves the clock to the device's, as one that cannot be reached
/// does, once it has waited long enough; also when the game was closed before then.
TEST_F(SilentTimeServerTest, LeavesTheTimeClosedAcrossARebootToTheDevicesClock) {
    const SilentTimeServer server;
    const auto reboot = [&](double secondsAway, double secondsPlayed) {
        m_World->NotifyQuit();
        Clock::Reboot();
        Clock::Advance(TimeSpan::FromSeconds(secondsAway));
        StartProfile();
        RunFor(static_cast<float>(secondsPlayed));
        ASSERT_TRUE(engine::Use<engine::HttpClient>().IsBusy()) << "the time server answered";
    };
    RunFor(1);
    Profile().ET.Consume(30);

    // A quarter of an hour is six steps of energy; the device's clock is right all along.
    reboot(15 * kMinute, 15);
    EXPECT_NEAR((DateTimeManager::UtcNow() - Clock::UtcNow()).TotalSeconds(), 0, kSlack);
    EXPECT_EQ(Profile().ET.GetCurrentValue(), 76);

    // Closed again on the same boot before the clock stopped waiting: what the device's clock tells is still due.
    reboot(15 * kMinute, 1);
    Restart(kMinute);
    RunFor(15);
    EXPECT_NEAR((DateTimeManager::UtcNow() - Clock::UtcNow()).TotalSeconds(), 0, kSlack);
    EXPECT_EQ(Profile().ET.GetCurrentValue(), 82);
}

}  // namespace
}  // namespace game
