/*
 * Times game ticks through a scripted playtest, first on the start menu's dashboard and then with
 * the inventory tab open and its list moving. Both benchmarks go through OpenMenu, which must
 * finish before the timed loop so that start-up and item creation stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Object.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Playtest.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace {

using namespace engine;

void OpenMenu(playtest::Playtest& game, int spareItems) {
    Log::SetPrintLevel(LogLevel::Off);
    game.Run("until StartMenu");
    game::PlayerProfile& profile = game::ProfileManager::MyProfile();
    profile.ClaimDailyGift(profile.CDGI);
    profile.STID = profile.SID = "";
    for (int i = 0; i < spareItems; ++i) profile.AddNewWeapon(51 + i % 4, 1 + i % 40, 1 + i % 5);
    game.Run("menu\nwait 2");
}

/// What the next is measured against: it may cost twice as much.
void TickOfTheDashboard(benchmark::State& state) {
    playtest::Playtest game;
    OpenMenu(game, 0);
    for (auto _ : state) game.Tick();
}
BENCHMARK(TickOfTheDashboard)->Unit(benchmark::kMicrosecond);

void TickOfAScrollingInventory(benchmark::State& state) {
    constexpr int kTicksPerSweep = 600;
    playtest::Playtest game;
    OpenMenu(game, state.range());
    game.Run("tap TabInventory\nwait 70");
    const auto grid = Object::Find("SpareItems")->GetComponentInChildren<ScrollView>();
    int tick = 0;
    for (auto _ : state) {
        // The position follows a triangle wave from 1 to 0 and back: tick 0 gives |-600| / 600 =
        // 1, tick 600 gives 0, and tick 1200 is at 1 again.
        grid->SetVerticalPosition(std::abs(tick++ % (2 * kTicksPerSweep) - kTicksPerSweep) / float{kTicksPerSweep});
        game.Tick();
    }
}
BENCHMARK(TickOfAScrollingInventory)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
