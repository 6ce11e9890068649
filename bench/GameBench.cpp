#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <numeric>

#include "BusyRoom.h"
#include "GameRoom.h"
#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "engine/base/Content.h"
#include "engine/scene/World.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "playtest/Autopilot.h"

namespace {

using namespace engine;
using namespace bench;

constexpr int kWarmUpSeconds = 10;
/// The bare room takes a turn of 60 ticks after each 300 of the game.
constexpr int kGameTicksPerTurn = 300;
constexpr int kBareTicksPerTurn = 60;
/// The bare room's turn pushes the game out of the processor's caches. The first ticks after one are left out of the
/// percentiles, for no player sees that.
constexpr int kColdTicks = 5;

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[std::min(samples.size() - 1, static_cast<size_t>(share * samples.size()))];
}

/// The processor time of all the process's threads.
double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void WarmUp(GameRoom& room) {
    for (int tick = 0; tick < kWarmUpSeconds / Time::kTick; ++tick) {
        room.Refill();
        room.Tick();
    }
}

/// Ticks of the game alone, each timed, and turns of the bare room between them, so that whatever else the machine
/// does weighs on both alike: the ratio is the median of the turns' ratios of their mean ticks. Refilling the room is
/// left out of the time. Answers that ratio.
double TimeGameTicks(benchmark::State& state, GameRoom::Size size) {
    GameRoom room(size);
    BareRoom bare;
    WarmUp(room);
    for (int tick = 0; tick < kWarmUpTicks; ++tick) bare.Tick();

    std::vector<double> ticks;
    std::vector<double> warmTicks;
    std::vector<double> turnRatios;
    double bareSeconds = 0;
    double turnSeconds = 0;
    double enemies = 0, bullets = 0, items = 0;
    for (auto _ : state) {
        room.Refill();
        enemies += room.LiveEnemies();
        bullets += room.LiveBullets();
        items += room.LiveItems();
        const double start = Clock::RealSeconds();
        room.Tick();
        ticks.push_back(Clock::RealSeconds() - start);
        state.SetIterationTime(ticks.back());
        turnSeconds += ticks.back();
        if (ticks.size() % kGameTicksPerTurn >= kColdTicks || ticks.size() <= kGameTicksPerTurn)
            warmTicks.push_back(ticks.back());
        if (ticks.size() % kGameTicksPerTurn == 0) {
            const double bareStart = Clock::RealSeconds();
            for (int tick = 0; tick < kBareTicksPerTurn; ++tick) bare.Tick();
            const double bareTurn = Clock::RealSeconds() - bareStart;
            bareSeconds += bareTurn;
            turnRatios.push_back(std::exchange(turnSeconds, 0) / kGameTicksPerTurn / (bareTurn / kBareTicksPerTurn));
        }
    }
    const double median = Percentile(warmTicks, 0.5);
    const double p99 = Percentile(warmTicks, 0.99);
    const double count = static_cast<double>(ticks.size());
    state.counters["enemies"] = enemies / count;
    state.counters["bullets"] = bullets / count;
    state.counters["items"] = items / count;
    state.counters["median_us"] = median * 1e6;
    state.counters["p99_us"] = p99 * 1e6;
    state.counters["p99/median"] = p99 / median;
    if (turnRatios.empty()) return 0;
    state.counters["bare_us"] = bareSeconds / static_cast<double>(turnRatios.size() * kBareTicksPerTurn) * 1e6;
    const double overBare = Percentile(turnRatios, 0.5);
    state.counters["over_bare"] = overBare;
    return overBare;
}

/// What the first room's tick weighs against the bare room, for the doubled room to be compared with.
double g_GameOverBare = 0;

void GameTick(benchmark::State& state) { g_GameOverBare = TimeGameTicks(state, GameRoom::Size{}); }
BENCHMARK(GameTick)->Name("BusyRoom/Game")->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Its `over_game` is the ratio of the two rooms' `over_bare`, which the machine's load sways least.
void DoubledGameTick(benchmark::State& state) {
    const double overBare = TimeGameTicks(state, GameRoom::Doubled());
    if (g_GameOverBare > 0) state.counters["over_game"] = overBare / g_GameOverBare;
}
BENCHMARK(DoubledGameTick)
    ->Name("BusyRoom/GameDoubled")
    ->Iterations(1500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// A frame of the busy room on the phone's screen, in whatever GL the machine has: with no GPU, in software.
void DrawGameRoom(benchmark::State& state) {
    GameRoom room;
    WarmUp(room);
    Window& window = Use<Window>();
    // The driver compiles its shaders in the first frames.
    for (int frame = 0; frame < 10; ++frame) {
        room.Refill();
        room.Tick();
        window.Draw();
        window.ReadPixels();
    }
    const Bitmap first = window.ReadPixels();
    int mostCalls = 0;
    double seconds = 0, submitSeconds = 0;
    std::vector<double> frameSeconds, frameWork;
    for (auto _ : state) {
        room.Refill();
        room.Tick();
        const double startWork = ProcessSeconds();
        const double start = Clock::RealSeconds();
        window.Draw();
        const double submitted = Clock::RealSeconds();
        benchmark::DoNotOptimize(window.ReadPixels());  // Waits until the frame is finished.
        const double finished = Clock::RealSeconds();
        frameWork.push_back(ProcessSeconds() - startWork);
        frameSeconds.push_back(finished - start);
        state.SetIterationTime(finished - start);
        seconds += finished - start;
        submitSeconds += submitted - start;
        mostCalls = std::max(mostCalls, window.DrawCalls());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw calls"] = mostCalls;
    state.counters["width"] = first.width;
    state.counters["height"] = first.height;
    state.counters["fps"] = frames / seconds;
    // Until the commands are given, as against until the frame is finished.
    state.counters["submit_ms"] = submitSeconds / frames * 1e3;
    // A loaded machine slows some frames down more than others, and starves the driver's threads; the fastest frame
    // is the least disturbed. With LP_NUM_THREADS=0 software GL draws on this thread alone, and `cpu_ms` is all the
    // work of a frame.
    state.counters["median_ms"] = Percentile(frameSeconds, 0.5) * 1e3;
    state.counters["fastest_ms"] = Percentile(frameSeconds, 0) * 1e3;
    state.counters["cpu_ms"] = Percentile(frameWork, 0.5) * 1e3;
}
BENCHMARK(DrawGameRoom)->Name("BusyRoom/Draw")->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Long play, in equal stretches. The tick's cost and the resident memory over the first few stretches after the
/// warm-up are set against those of the last few: a list that only grows, or a leak, shows as a difference.
class Soak {
public:
    Soak(playtest::Playtest& test, int warmUp, int window) : m_Test(test), m_WarmUp(warmUp), m_Window(window) {}

    /// Plays one stretch.
    template <class Play>
    void Stretch(Play play) {
        const double seconds = m_Test.TickSeconds();
        const int64_t ticks = m_Test.Ticks();
        play();
        m_Seconds.push_back(m_Test.TickSeconds() - seconds);
        m_Ticks.push_back(m_Test.Ticks() - ticks);
        m_Memory.push_back(ResidentMegabytes());
        m_Objects.push_back(ActiveObjects());
    }

    void Report(benchmark::State& state) const {
        const size_t end = m_Seconds.size() - m_Window;
        const double warmTick = TickMicroseconds(m_WarmUp), endTick = TickMicroseconds(end);
        const double warmMemory = m_Memory[m_WarmUp + m_Window - 1], endMemory = m_Memory.back();
        state.counters["tick_us_warm"] = warmTick;
        state.counters["tick_us_end"] = endTick;
        state.counters["tick_change_%"] = (endTick / warmTick - 1) * 100;
        state.counters["rss_mb_warm"] = warmMemory;
        state.counters["rss_mb_end"] = endMemory;
        state.counters["rss_change_%"] = (endMemory / warmMemory - 1) * 100;
        state.counters["peak_mb"] = PeakMegabytes();
        // What is in play differs from room to room: more of it costs more, and means no fault.
        state.counters["objects_change_%"] = (Mean(m_Objects, end) / Mean(m_Objects, m_WarmUp) - 1) * 100;
    }

private:
    static int ActiveObjects() {
        int count = 0;
        const std::function<void(const Object&)> visit = [&](const Object& object) {
            if (!object.IsActive()) return;
            ++count;
            for (const Object* child : object.Children()) visit(*child);
        };
        for (const Object* root : World::Current().Roots()) visit(*root);
        return count;
    }

    double Mean(const std::vector<int>& samples, size_t first) const {
        return std::accumulate(samples.begin() + first, samples.begin() + first + m_Window, 0.0) / m_Window;
    }

    /// The median of the stretches' mean ticks, which one stretch that the machine disturbed does not sway.
    double TickMicroseconds(size_t first) const {
        std::vector<double> means;
        for (size_t i = first; i < first + m_Window; ++i)
            means.push_back(m_Seconds[i] / static_cast<double>(m_Ticks[i]));
        return Percentile(means, 0.5) * 1e6;
    }

    playtest::Playtest& m_Test;
    size_t m_WarmUp;
    size_t m_Window;
    std::vector<double> m_Seconds;
    std::vector<int64_t> m_Ticks;
    std::vector<double> m_Memory;
    std::vector<int> m_Objects;  ///< Active at the end of each stretch.
};

/// The same few seconds of the first level, several times, as the least disturbed of their mean ticks in microseconds:
/// a probe is short, and another program's turn on the processor or in its caches sways it by a fifth.
double ProbeTick(playtest::Playtest& test) {
    std::vector<double> means;
    for (int trip = 0; trip < 15; ++trip) {
        const double seconds = test.TickSeconds();
        const int64_t ticks = test.Ticks();
        test.Run("match CAMPAIGN 1 1 NORMAL\nwait 5\nmenu\n");
        means.push_back((test.TickSeconds() - seconds) / static_cast<double>(test.Ticks() - ticks));
    }
    return Percentile(means, 0.2) * 1e6;
}

/// Half an hour of an endless run by the autopilot, whose hero cannot fall, in stretches of ten seconds. The run grows
/// harder and fuller, so its own ticks (minutes 3 to 7 against the last five) are no measure of what the half hour
/// leaves behind: the first level is played before it and after it, and `probe_change_%` compares the two. Nothing
/// is drawn: run it alone for a true peak.
void EndlessSoak(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Off);
    ResetPeakMemory();
    for (auto _ : state) {
        playtest::Playtest test(
            {.profileFile = Content::Root() + "/../tests/play/profiles/world-4-late.json", .scriptFolder = "."});
        test.Run("until TapToStart\nmenu\n");
        const double probeBefore = ProbeTick(test);
        test.Run("match ENDLESS 1 1 NORMAL\n");
        Soak soak(test, 12, 30);
        for (int stretch = 0; stretch < 180; ++stretch) {
            soak.Stretch([&] {
                game::IngameManager::Instance()->CurrentCharacter()->SetImmunityTime(1e6f);
                playtest::Autopilot::Play(test, 10);
            });
        }
        state.counters["stage"] = game::IngameManager::Instance()->GetCurrentEndlessStage();
        test.Run("menu\n");
        const double probeAfter = ProbeTick(test);
        soak.Report(state);
        state.counters["probe_us_before"] = probeBefore;
        state.counters["probe_us_after"] = probeAfter;
        state.counters["probe_change_%"] = (probeAfter / probeBefore - 1) * 100;
    }
}
BENCHMARK(EndlessSoak)->Name("Soak/Endless")->Iterations(1)->Unit(benchmark::kSecond);

/// Fifty trips from the main menu into the first level and back, with five seconds of play in each. Trips 6 to 10
/// are set against the last five.
void MenuTrips(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Off);
    ResetPeakMemory();
    for (auto _ : state) {
        playtest::Playtest test;
        test.Run("until TapToStart\nmenu\n");
        Soak soak(test, 5, 5);
        for (int trip = 0; trip < 50; ++trip) {
            soak.Stretch([&] { test.Run("match CAMPAIGN 1 1 NORMAL\nwait 5\nmenu\n"); });
        }
        soak.Report(state);
    }
}
BENCHMARK(MenuTrips)->Name("Soak/Trips")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
