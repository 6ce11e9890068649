/*
 * Compares saving a large profile with merely dumping the same JSON document. StartRichPlayer
 * prepares the profile for both and needs a live World, because it creates objects.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "config/GameData.h"
#include "engine/base/Json.h"
#include "engine/scene/World.h"
#include "profile/EquipmentItemData.h"
#include "profile/ProfileManager.h"

namespace {

using namespace game;

constexpr size_t kItems = 500;

PlayerProfile& StartRichPlayer() {
    Log::SetPrintLevel(engine::LogLevel::Error);
    Object::Create("GameData")->AddComponent<GameData>();
    // The configuration tables are created before the profile that refers to them.
    Object::Create("ProfileManager")->AddComponent<ProfileManager>();
    auto& profile = ProfileManager::MyProfile();
    while (profile.eqi.size() < kItems) {
        profile.AddNewWeapon(52, 37, 3);
        for (const int slot : {1, 2}) {
            // Each slot gets a gear object of its own, since the weapon is handed a shared
            // pointer. The weapon just added is expected at the back of the list.
            const auto gear = std::make_shared<GearData>();
            gear->Init(slot, 12);
            profile.eqi.back()->ApplyGear(gear, slot);
        }
    }
    return profile;
}

/// Its budget is twice `DumpOfTheSameDocument`. Neither includes the write to disk.
void SaveOfALargeProfile(benchmark::State& state) {
    engine::World world;
    auto& profile = StartRichPlayer();
    for (auto _ : state) {
        profile.AddGadium(1);  // The store skips a text that has not changed.
        profile.SaveDataToLocal(false);
    }
}
BENCHMARK(SaveOfALargeProfile)->Unit(benchmark::kMicrosecond);

void DumpOfTheSameDocument(benchmark::State& state) {
    engine::World world;
    // Parsing happens once, before the loop, so only the dump is timed.
    const auto document = engine::ParseJson(StartRichPlayer().ToJsonString());
    for (auto _ : state) benchmark::DoNotOptimize(document.dump());
}
BENCHMARK(DumpOfTheSameDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
