// Loads each input as a template, which may take the shipped ones as bases, and makes an instance of what loads, in a
// world of its own. A broken template must be reported as such, never crash.
#include <cstdint>
#include <string>

#include "Game.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    engine::RegisterComponents();
    game::RegisterComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Content::Put("templates/Fuzz/Input.json", std::string(reinterpret_cast<const char*>(data), size));
    engine::Random::Seed(1);
    engine::World world;
    if (const engine::Template loaded = engine::Templates::Load("Fuzz/Input")) {
        engine::Instantiate(loaded);
        world.Tick();
    }
    return 0;
}
