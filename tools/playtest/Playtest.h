#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "playtest/Line.h"

namespace server {
class StandIn;
}

namespace playtest {

struct Options {
    /// Without a data directory, a temporary one is made and removed again: the player's own data is never touched.
    engine::AppOptions app;
    uint64_t seed = 1;
    std::string profileFile;   ///< A saved profile text to start from.
    std::string scriptFolder;  ///< Where the files that a script reads are looked for.
};

/// The real game with no display, driven by script lines or by code. It starts with the first line that needs it, on
/// a fixed date, and its wall clock moves with its ticks. Every failure, an unexpected logged error too, throws
/// `Failure`.
class Playtest {
public:
    explicit Playtest(Options options = {});
    ~Playtest();

    /// Lines run as they arrive, so a script can be piped in bit by bit. A failure names its line.
    void Run(std::istream& script);
    void Run(std::string_view script);

    /// Starts the game unless it is running.
    engine::Application& Game();
    /// Quits as a player would. The next line starts the game again on the same data.
    void Quit();
    /// Changes count from the next start.
    Options& NextStart() { return m_Options; }

    /// From the next start on, a stand-in server answers. It works on a copy of that file of saves and rankings.
    void UseServer(const std::string& file);

    /// At full speed, but in real time while a request is on the network.
    void Tick();
    /// The processor time that the game's ticks have taken, and how many there were, since it started.
    double TickSeconds() const { return m_TickSeconds; }
    int64_t Ticks() const { return m_Ticks; }
    void Wait(double seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& isDone, double seconds);

    /// From now on, logged errors that contain the text are expected.
    void Allow(std::string text) { m_Allowed.push_back(std::move(text)); }
    /// Gives a line's answer: to standard output, unless `CaptureAnswers` was called.
    void Print(std::string_view answer);
    void CaptureAnswers(std::vector<std::string>& answers) { m_Answers = &answers; }

    /// Real time passes, on the device's wall and boot clocks alike. It only runs forwards.
    void PassTime(double seconds);
    /// The device's wall clock is set by that much, while no time passes: the stand-in still tells the real time.
    void SetClockBy(double seconds);

private:
    void RunBlock(std::span<const Line> lines);
    void RunLine(const Line& line);
    void Start();
    void CheckLog();
    /// Hands the real time to the stand-in's thread; every move of the clocks calls it.
    void KeepTheTimeForTheServer();

    Options m_Options;
    std::string m_TemporaryData;
    engine::LogCapture m_Errors{engine::LogLevel::Error};
    std::vector<std::string> m_Allowed;
    std::vector<std::string>* m_Answers = nullptr;
    /// The real time, for the stand-in's thread: it tells this time as the time server.
    std::atomic<int64_t> m_UnixSeconds = 0;
    engine::TimeSpan m_ClockAhead;  ///< How far the device's wall clock was set ahead of the real time.
    std::unique_ptr<server::StandIn> m_Server;
    std::unique_ptr<engine::Application> m_Game;
    double m_TickSeconds = 0;
    int64_t m_Ticks = 0;
};

/// FNV-1a of every active object's name and place in the current world, as the "hash" line prints it.
uint64_t HashOfWorld();

}  // namespace playtest
