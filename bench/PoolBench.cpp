#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "core/IngameObject.h"
#include "core/SimplePool.h"
#include "engine/scene/World.h"

namespace {

using namespace game;

/// Stands for a bullet: it is in the entity registry, and ticks, while it is out of its pool.
class Shot : public IngameObject {
    void WhenEnabled() override { RegisterInScene(); }
    void WhenDisabled() override { UnregisterInScene(); }
    void EachFrame() override { SetPosition(Position() + Forward() * Time::Delta()); }
};

/// A volley is spawned, flies for a tick and is handed back.
void VolleyFromWarmPool(benchmark::State& state) {
    constexpr std::string_view kName = "Bullet_ElectricOrangeBall";
    engine::World world;
    const auto original = Object::Create(std::string(kName));
    original->SetActive(false);
    original->AddComponent<Shot>();
    std::vector<Ref<Object>> volley(state.range(0));
    SimplePool::Preload(original, static_cast<int>(volley.size()), kName);

    const auto fire = [&] {
        for (auto& shot : volley) shot = SimplePool::Spawn(kName, engine::kForward);
        world.Tick();
        for (const auto& shot : volley) SimplePool::Despawn(shot);
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) fire();

    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = bench::AllocationCount();
        fire();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(VolleyFromWarmPool)->Arg(1)->Arg(20)->Arg(200);

}  // namespace
