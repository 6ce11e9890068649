/*
 * Builds a world from the same start for each test, steps it tick by tick, and turns logged errors
 * that are left over into failures at the end. Components, seed and clock are set before the world
 * exists, and RunFor and RunUntil both go through Tick.
 */
#include "support/WorldTest.h"

#include "Game.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace engine {

WorldTest::WorldTest() {
    Log::SetPrintLevel(LogLevel::Off);
    Content::AddOverlay(Content::Root() + "/../tests/content");
    RegisterComponents();
    game::RegisterComponents();
    Random::Seed(1);
    Clock::UseDeviceTime();
    m_World.emplace();
}

WorldTest::~WorldTest() {
    // The world goes first, while the overlays are still there, and whatever it logs as it goes
    // still counts.
    m_World.reset();
    Content::DropOverlays();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

void WorldTest::Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        // A tick takes real time, as in the game, on a clock that the test stopped.
        if (Clock::IsStopped()) Clock::Advance(TimeSpan::FromSeconds(Time::kTick));
        m_World->Tick();
    }
}

void WorldTest::RunFor(float seconds) { Tick(RoundToInt(seconds / Time::kTick)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the first tick and again after the last, so 0 seconds asks
    // once and ticks nothing.
    for (int left = RoundToInt(seconds / Time::kTick); !condition(); --left) {
        if (left == 0) return false;
        Tick();
    }
    return true;
}

void WorldTest::Define(const std::string& path, std::string json) {
    Content::Put("templates/" + path + ".json", std::move(json));
}

Ref<Object> WorldTest::Make(std::string json, Object* parent) {
    // A new number each time, since a path's template is read once.
    const std::string path = fmt::format("Test/Made{}", ++m_MadeCount);
    Define(path, std::move(json));
    return Instantiate(Templates::Load(path), parent);
}

}  // namespace engine
