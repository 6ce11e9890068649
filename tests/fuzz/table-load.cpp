// Puts each input in place of one shipped table, which its first byte picks, and loads the game's data as a start
// does. A broken table must stop the load with its failure told, and a broken row be skipped; never a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "Game.h"
#include "config/GameData.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

using namespace game;

struct Table {
    std::string path;
    std::string shipped;
};

std::vector<Table> g_Tables;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    engine::RegisterComponents();
    game::RegisterComponents();
    for (const std::string& name : engine::Content::List("tables")) {
        const std::string path = "tables/" + name;
        if (auto text = engine::Content::Read(path)) g_Tables.push_back({path, std::move(*text)});
    }
    static engine::World world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || g_Tables.empty()) return 0;
    const Table& table = g_Tables[data[0] % g_Tables.size()];
    engine::Content::Put(table.path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    Object::Create("GameData")->AddComponent<GameData>()->GetObject().DestroyNow();
    engine::Content::Put(table.path, table.shipped);
    return 0;
}
