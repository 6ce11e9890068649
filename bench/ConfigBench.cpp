/*
 * Times the parsing of the table and text files as bare JSON, and beside it the creation of a
 * `GameData` component in a new world.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "config/GameData.h"
#include "engine/base/Content.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

/// The yardstick for `LoadTables`, which may take three times as long.
void ParseTables(benchmark::State& state) {
    // The files are read before the loop, so that only parsing is timed.
    std::vector<std::string> texts{*Content::Read("texts/EN.json")};
    for (const std::string& file : Content::List("tables")) {
        if (!file.starts_with("DG_Month_")) texts.push_back(*Content::Read("tables/" + file));
    }
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}
BENCHMARK(ParseTables)->Unit(benchmark::kMillisecond);

void LoadTables(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Warning);
    for (auto _ : state) {
        // Building and tearing down the world falls within the timed loop.
        const World world;
        Object::Create("GameData")->AddComponent<game::GameData>();
    }
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

}  // namespace
