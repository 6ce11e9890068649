/*
 * Checks that the interface reuses its work while timing it: once on a still gallery screen, once
 * on numbers that change every frame. Both go through `MeasureFrames`, which compares the running
 * totals of layouts and rasterised glyphs before and after the loop and fails the run if either
 * grew.
 */
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Font.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

/// Times a change, a tick and the filling of the draw lists. None of them may lay out or rasterise anything.
void MeasureFrames(benchmark::State& state, World& world, const std::function<void()>& change) {
    const auto runFrame = [&] {
        world.Tick();
        InterfaceFrame frame;
        Use<Interface>().Draw(frame);
        benchmark::DoNotOptimize(frame);
    };
    // The first frame has to lay out and rasterise, so it runs before the totals are noted.
    runFrame();
    const auto layouts = Use<Interface>().LayoutCount();
    const auto glyphs = Use<Font>().RasterisedCount();
    for (auto _ : state) {
        change();
        runFrame();
    }
    state.counters["layouts"] = Use<Interface>().LayoutCount() - layouts;
    state.counters["new glyphs"] = Use<Font>().RasterisedCount() - glyphs;
    if (state.counters["layouts"] + state.counters["new glyphs"] > 0) state.SkipWithError("work was done again");
}

void UnchangedScreen(benchmark::State& state) {
    RegisterComponents();
    Content::AddOverlay(Content::Root() + "/../tests/content");
    World world;
    if (!Scenes::Load("Gallery")) return state.SkipWithError("the gallery did not load");
    MeasureFrames(state, world, [] {});
    Content::DropOverlays();
}
BENCHMARK(UnchangedScreen)->Unit(benchmark::kMicrosecond);

/// Damage numbers: each is a canvas in the world, and changes in every frame.
void ChangingNumbers(benchmark::State& state) {
    RegisterComponents();
    // The starting text holds all ten digits, so the untimed first frame already rasterises every
    // glyph that the later numbers need.
    Content::Put("templates/Number.json",
                 R"({"scale": 0.01, "canvas": {"world": true}, "text": {"text": "0123456789"}})");
    World world;
    std::vector<Ref<Text>> numbers;
    for (int i = 0; i < state.range(); ++i)
        numbers.push_back(Instantiate(Templates::Load("Number"))->GetComponent<Text>());
    int value = 0;
    MeasureFrames(state, world, [&] {
        // The count runs on through all numbers and frames. With 300 of them the first shows 1,
        // then 301, then 601, so each text differs from the frame before; after 9972 it wraps to
        // 0.
        for (const Ref<Text>& number : numbers) number->SetText(std::to_string(++value % 9973));
    });
    Content::DropOverlays();
}
BENCHMARK(ChangingNumbers)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
