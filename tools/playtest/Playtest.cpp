/*
 * Runs scripts against the game without a display. Script lines are gathered into complete
 * `repeat` blocks, unrolled, and handed one by one to their commands, which start the game if they
 * need it. Game time advances only in ticks, and the clock moves along with each. The log is
 * checked after every start, quit, tick and command, so an unexpected error fails close to its
 * cause.
 */
#include "playtest/Playtest.h"

#include <time.h>
#include <filesystem>
#include <sstream>
#include <thread>

#include "Game.h"
#include "core/Keys.h"
#include "engine/base/Clock.h"
#include "engine/base/File.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/storage/Prefs.h"
#include "playtest/Commands.h"
#include "server/StandIn.h"

namespace playtest {
namespace {

using engine::Clock;
using engine::Time;

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "vextors-playtest-XXXXXX";
    // Replaces the Xs in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw Failure("cannot make " + path);
    return path;
}

/// The processor time of this thread: a tick's cost, whatever else the machine gives its time to.
double ThreadSeconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// How a line changes the depth of `repeat` blocks.
int Nesting(const Line& line) { return (line.Verb() == "repeat") - (line.Verb() == "end"); }

template <class Action>
void Blame(const Line& line, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        throw Failure(fmt::format("line {}: {}: {}", line.NumberInScript(), line.Text(), error.what()));
    }
}

}  // namespace

Playtest::Playtest(Options options) : m_Options(std::move(options)) {
    engine::RegisterComponents();
    game::RegisterComponents();
    // m_TemporaryData is set only for a folder made here; the destructor deletes that one and
    // leaves a given directory alone.
    if (m_Options.app.dataDirectory.empty()) m_Options.app.dataDirectory = m_TemporaryData = MakeTemporaryFolder();
    // A Monday morning: far from a change of day or of week.
    Clock::Set({2025, 6, 2, 10});
    KeepTheTimeForTheServer();
}

Playtest::~Playtest() {
    // The game goes first, while its data folder and the playtest's clock are still there.
    m_Game.reset();
    Clock::UseDeviceTime();
    std::error_code ignored;
    if (!m_TemporaryData.empty()) std::filesystem::remove_all(m_TemporaryData, ignored);
}

void Playtest::Run(std::istream& script) {
    std::vector<Line> block;
    int depth = 0;
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        depth += Nesting(block.emplace_back(text, ++number));
        // A line outside any `repeat` runs at once; a block waits for its last `end`. A stray
        // `end` makes the depth -1 and runs too, so that RunLine can refuse it.
        if (depth <= 0) RunBlock(std::exchange(block, {}));
    }
    if (depth > 0) Blame(block.front(), [] { throw Failure("it has no \"end\""); });
}

void Playtest::Run(std::string_view script) {
    std::istringstream stream{std::string(script)};
    Run(stream);
}

void Playtest::RunBlock(std::span<const Line> lines) {
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->Verb() != "repeat") {
            Blame(*line, [&] { RunLine(*line); });
            continue;
        }
        int count = 0;
        Blame(*line, [&] { count = line->Whole(0); });
        const auto first = line + 1;
        // Moves line on to the matching `end`, counting inner blocks. It cannot run off the span,
        // because Run passes on balanced blocks only.
        for (int depth = 1; depth > 0;) depth += Nesting(*++line);
        // The range leaves out the closing `end`. Inner repeats recurse, so 2 around 3 runs the
        // body 6 times; a count of zero or less skips it.
        for (int pass = 0; pass < count; ++pass) RunBlock({first, line});
    }
}

void Playtest::RunLine(const Line& line) {
    if (line.Verb().empty()) return;
    if (line.Verb() == "end") throw Failure("it has no \"repeat\"");
    const Command& command = FindCommand(line);
    // Other commands leave the game unstarted, so they can still change the options for its first
    // start.
    if (command.needs == Command::Needs::RunningGame) Game();
    command.run(*this, line);
    CheckLog();
}

engine::Application& Playtest::Game() {
    if (!m_Game) Start();
    return *m_Game;
}

void Playtest::Start() {
    // Seeded anew at every start and before the application is built, so each run begins from the
    // same random state.
    engine::Random::Seed(m_Options.seed);
    m_Game = std::make_unique<engine::Application>(m_Options.app);
    // Emptied on use: a start after Quit goes on with the game's own saved data instead of loading
    // this profile again.
    if (const std::string file = std::exchange(m_Options.profileFile, {}); !file.empty()) {
        engine::Prefs::SetString(game::Keys::key_profile, engine::Trim(engine::ReadFile(file)));
    }
    m_Game->Start();
    CheckLog();
}

void Playtest::Quit() {
    m_Game.reset();
    CheckLog();
}

void Playtest::UseServer(const std::string& file) {
    const auto copy = std::filesystem::path(m_Options.app.dataDirectory) / "server.json";
    // The game may not have started yet, so its data directory need not exist.
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    // Reads the atomic and not the Clock, which this thread keeps moving.
    m_Server = std::make_unique<server::StandIn>(copy, [this] { return m_UnixSeconds.load(); });
    m_Options.app.localServer = m_Server->Address();
}

void Playtest::KeepTheTimeForTheServer() {
    // After the clock is set an hour ahead, UtcNow and m_ClockAhead have both grown by an hour and
    // the result stays the same. When an hour passes, only UtcNow grows, and the server's time
    // follows.
    const engine::DateTime real = Clock::UtcNow() - m_ClockAhead;
    m_UnixSeconds = static_cast<int64_t>((real - engine::DateTime::UnixEpoch()).TotalSeconds());
}

void Playtest::PassTime(double seconds) {
    if (seconds < 0) throw Failure("time only runs forwards: set the device's clock back with \"clock\" or \"away\"");
    // No tick runs here, so the game meets the whole jump at its next tick.
    Clock::Advance(engine::TimeSpan::FromSeconds(seconds));
    KeepTheTimeForTheServer();
}

void Playtest::SetClockBy(double seconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    Clock::Shift(span);
    // Must change together with the shift and before the update below, or the server would see the
    // device's new time as real.
    m_ClockAhead = m_ClockAhead + span;
    KeepTheTimeForTheServer();
}

void Playtest::Tick() {
    engine::Application& game = Game();
    const double start = ThreadSeconds();
    game.Tick();
    // Only the game's own tick is timed, not the log check or the sleep.
    m_TickSeconds += ThreadSeconds() - start;
    ++m_Ticks;
    Clock::Advance(engine::TimeSpan::FromSeconds(Time::kTick));
    KeepTheTimeForTheServer();
    CheckLog();
    // An answer takes real time to arrive; at full speed, a wait counted in ticks could run out
    // before it.
    if (engine::Use<engine::HttpClient>().IsBusy())
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::kTick));
}

void Playtest::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& isDone, double seconds) {
    Game();
    // Tests before each tick and once more after the last, so 3 ticks allow 4 tests, and zero
    // seconds still test once.
    for (int ticksLeft = engine::RoundToInt(seconds / Time::kTick); !isDone(); --ticksLeft) {
        if (ticksLeft <= 0) return false;
        Tick();
    }
    return true;
}

void Playtest::Print(std::string_view answer) {
    if (m_Answers) {
        m_Answers->emplace_back(answer);
    } else {
        fmt::print("{}\n", answer);
        // Lets a program that reads through a pipe see each answer at once.
        std::fflush(stdout);
    }
}

void Playtest::CheckLog() {
    for (const std::string& error : m_Errors.TakeErrors()) {
        const auto allows = [&](const std::string& text) { return engine::Contains(error, text); };
        // One allowed text found anywhere in the error is enough to excuse it.
        if (std::ranges::none_of(m_Allowed, allows)) throw Failure("the game logged an error: " + error);
    }
}

}  // namespace playtest
