/*
 * Measures how the cost of a world tick grows with active objects, what inactive ones add to it,
 * and how long a scene takes to tear down. AddMovers fills the world with objects that move and
 * blink, and WarmUp runs it for a while before anything is measured. The tick benchmark also fails
 * if a tick allocates memory.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/base/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

/// Stands for a bullet: it moves in every tick, and blinks on a routine.
class Mover : public Component {
    void WhenEnabled() override { StartRoutine(Blink()); }
    void EachFrame() override { SetPosition(Position() + Forward() * Time::Delta()); }

    Routine Blink() {
        // Needs the glow to be the first child. The reference lives in the coroutine's frame
        // across every wait, so the child has to outlive the routine.
        Object& glow = GetObject().ChildAt(0);
        while (true) {
            co_await Seconds(0.25f);
            glow.SetActive(!glow.IsActiveSelf());
        }
    }
};

std::vector<Ref<Object>> AddMovers(int64_t count) {
    std::vector<Ref<Object>> movers(count);
    for (Ref<Object>& mover : movers) {
        mover = Object::Create("Mover");
        // The child comes before the component, because Mover's routine asks for child 0.
        Object::Create("Glow", mover);
        mover->AddComponent<Mover>();
    }
    return movers;
}

void WarmUp(World& world) {
    for (int tick = 0; tick < 60; ++tick) world.Tick();
}

void TickOfActiveObjects(benchmark::State& state) {
    World world;
    AddMovers(state.range(0));
    WarmUp(world);
    int64_t allocations = 0;
    for (auto _ : state) {
        // The counter is read right around the tick, so allocations made by the benchmark's own
        // bookkeeping are left out.
        const int64_t before = bench::AllocationCount();
        world.Tick();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetComplexityN(state.range(0));
    if (allocations > 0) state.SkipWithError("a tick that creates nothing has allocated");
}
// Runs with 128, 256, 512, 1024, 2048 and 4096 objects and fits the times to a linear cost.
BENCHMARK(TickOfActiveObjects)->RangeMultiplier(2)->Range(128, 4096)->Complexity(benchmark::oN);

/// The fastest of many seconds of play, which is the one that the rest of the machine disturbed least.
double BestTickSeconds(int64_t active, int64_t pooled) {
    constexpr int kTicks = 60;
    World world;
    // Pooled objects have been in play before.
    const std::vector<Ref<Object>> pool = AddMovers(pooled);
    AddMovers(active);
    WarmUp(world);
    // Switched off only after the warm-up, so that their routines have started and they have
    // ticked like objects that return to a pool.
    for (Object* object : pool) object->SetActive(false);
    double best = INFINITY;
    for (int round = 0; round < 50; ++round) {
        const double start = Clock::RealSeconds();
        for (int tick = 0; tick < kTicks; ++tick) world.Tick();
        // Averages over a round of 60 ticks, then keeps the lowest average of the 50 rounds.
        best = std::min(best, (Clock::RealSeconds() - start) / kTicks);
    }
    return best;
}

void CostOfAnIdlePool(benchmark::State& state) {
    double alone = INFINITY;
    double withPool = INFINITY;
    for (auto _ : state) {
        // Both cases are measured in every iteration, so a slow spell of the machine is less
        // likely to hit just one of them.
        alone = std::min(alone, BestTickSeconds(1000, 0));
        withPool = std::min(withPool, BestTickSeconds(1000, 10'000));
    }
    state.counters["tick_us"] = alone * 1e6;
    state.counters["with_pool_us"] = withPool * 1e6;
    // For example, 100 µs alone and 103 µs with the pool give 3 percent.
    state.counters["added_percent"] = (withPool / alone - 1) * 100;
}
BENCHMARK(CostOfAnIdlePool)->Iterations(8)->Unit(benchmark::kMillisecond);

void SceneTeardown(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // Filling the scene and its first tick are not timed; the destruction and the tick that
        // follows it are.
        state.PauseTiming();
        AddMovers(state.range(0));
        world.Tick();
        state.ResumeTiming();
        world.DestroySceneObjects();
        world.Tick();
    }
}
BENCHMARK(SceneTeardown)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
