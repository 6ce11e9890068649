/*
 * Switches scenes, at once or through a queue worked off in the SceneLoad phase. A queued load
 * takes at least two runs of that phase: one reads the template and sets the progress to 0.9, a
 * later one activates it through the same Load.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <deque>

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("scenes/{}.json", name); }

// Loading takes whole ticks instead of a thread, so that one seed always gives one game.
struct SceneState {
    SceneState() {
        World::Current().On(Phase::SceneLoad, [this] { AdvanceFirstLoad(); });
    }

    void AdvanceFirstLoad() {
        if (loads.empty()) return;
        const std::shared_ptr<SceneLoad> load = loads.front();
        if (load->progress < SceneLoad::kReady) {
            if (Templates::LoadFile(FileOf(load->name))) {
                load->progress = SceneLoad::kReady;
            } else {
                loads.pop_front();
            }
        } else if (load->allowActivation) {
            // Taken off before Load runs the new scene's code, which may queue loads itself. The
            // local shared_ptr keeps this one alive.
            loads.pop_front();
            load->progress = 1;
            load->isDone = true;
            Scenes::Load(load->name);
        }
    }

    std::string activeName;
    Signal<> activated;
    std::deque<std::shared_ptr<SceneLoad>> loads;
};

}  // namespace

bool Scenes::Load(std::string_view name) {
    const Template scene = Templates::LoadFile(FileOf(name));
    // Read before anything is destroyed, so that a failure leaves the old scene standing.
    if (!scene) return false;
    World::Current().DestroySceneObjects();
    // Set before the objects are made, so that their code already sees the new name.
    Use<SceneState>().activeName = name;
    InstantiateChildren(*scene);
    Activated()();
    return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return Use<SceneState>().loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::string(name)}));
}

const std::string& Scenes::ActiveName() { return Use<SceneState>().activeName; }

Signal<>& Scenes::Activated() { return Use<SceneState>().activated; }

}  // namespace engine
