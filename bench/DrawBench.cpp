/*
 * Times whole frames, from drawing to reading the pixels back, for a grid of primitives and for
 * the arena scene. Each benchmark sets up its world first and then hands over to `MeasureFrames`,
 * which also fails the run if the last frame took too many draw calls.
 */
#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

constexpr int kColumns = 50;
// The first count that fails: 29 calls pass, 30 do not.
constexpr int kMostDrawCalls = 30;

void MeasureFrames(benchmark::State& state) {
    Window window;
    window.Draw();  // The driver compiles its shaders for the first frame.
    window.ReadPixels();
    for (auto _ : state) {
        window.Draw();
        benchmark::DoNotOptimize(window.ReadPixels());  // Waits until the frame is finished.
    }
    state.counters["draw calls"] = window.DrawCalls();
    if (window.DrawCalls() >= kMostDrawCalls) state.SkipWithError("too many draw calls");
}

/// Every primitive is an object of its own, and all are in view.
void DrawPrimitives(benchmark::State& state) {
    World world;
    const Ref<Object> eye = Object::Create("Camera");
    eye->SetPosition({0, 30, 0});
    eye->SetEulerAngles({90, 0, 0});
    eye->AddComponent<Camera>();
    const auto shapes = EnumEntries<Shape>();
    for (int i = 0; i < state.range(); ++i) {
        const Ref<MeshRenderer> mesh = Object::Create("Primitive")->AddComponent<MeshRenderer>();
        // Whole-number division gives column and row. Number 0 lies at (-5, -10) and number 4999
        // at (4.8, 9.8); a step of 0.2 leaves gaps of 0.02 between primitives.
        mesh->SetPosition(Vec3(i % kColumns - kColumns / 2, 0, i / kColumns - kColumns) * 0.2f);
        mesh->shape = static_cast<Shape>(shapes[i % shapes.size()].value);
        mesh->size = Vec3(0.18f);
        mesh->color = Color::FromBytes(i % 256, i * 7 % 256, 200);
    }

    MeasureFrames(state);
}
// Real time, because the wait for the driver hardly shows in this thread's processor time.
BENCHMARK(DrawPrimitives)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawArena(benchmark::State& state) {
    RegisterComponents();
    Content::AddOverlay(Content::Root() + "/../tests/content");
    World world;
    if (!Scenes::Load("Arena")) return state.SkipWithError("the arena did not load");
    for (int tick = 0; tick < 60; ++tick) world.Tick();
    MeasureFrames(state);
    Content::DropOverlays();
}
BENCHMARK(DrawArena)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
