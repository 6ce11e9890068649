#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Component;
class Object;
class RoutineScheduler;

/// The places in a tick where the engine's systems run, in order.
enum class Phase { Input, Network, SceneLoad, Physics, Agents, Animation, Tweens, LateTweens, Layout, Commit };

/// All objects and the tick that moves them. There is one at a time; everything in it ends with it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    void Tick();
    /// Tells every awake component, then commits.
    void NotifyPaused(bool paused);
    void NotifyQuit();

    /// Has a system run in every tick from now on. `Physics` is left out at time scale 0.
    void On(Phase phase, std::function<void()> system);

    /// The objects without a parent, oldest first.
    std::span<Object* const> Roots() const { return m_Roots; }
    /// Destroys every root but those that are kept across scenes.
    void DestroySceneObjects() { DestroyRoots(false); }

    /// See `Use`.
    template <class T>
    T& Service() {
        static const size_t id = NewServiceId();
        if (id >= m_ServicesById.size() || !m_ServicesById[id]) AddService(id, std::make_shared<T>());
        return *static_cast<T*>(m_ServicesById[id]);
    }

private:
    friend class Component;
    friend class Hooks;
    friend class Object;
    friend class Time;

    struct Doomed {
        Ref<Tracked> target;
        double time;
    };

    static size_t NewServiceId();
    void AddService(size_t id, std::shared_ptr<void> service);
    RoutineScheduler& Routines() { return *m_Routines; }

    Object& Store(std::unique_ptr<Object> object);
    void Release(Object& object);
    void DestroyLater(Tracked& target, float delay);
    void DestroyDoomed();
    void DestroyRoots(bool keptOnesToo);
    void EmptyGraveyard();

    void Enlist(Component& component);
    void Delist(Component& component);
    void StartPending();
    void RunTickHook(int hook, const char* name, void (Component::*method)());
    void Run(Phase phase);
    void TellAll(const char* name, const std::function<void(Component&)>& tell);

    std::vector<std::unique_ptr<Object>> m_Objects;  ///< In no order.
    std::vector<Object*> m_Roots;
    std::vector<Object*> m_TemplateRoots;
    std::vector<Doomed> m_Doomed;
    std::vector<std::unique_ptr<Tracked>> m_Graveyard;  ///< Destroyed in this tick; freed at its end.

    std::vector<Ref<Component>> m_PendingStarts;
    std::array<std::vector<Component*>, 3> m_TickLists;  ///< In order of waking. Null where one has left.
    std::vector<Component*> m_WakeStack;                 ///< Scratch space, shared by nested calls.
    std::unique_ptr<RoutineScheduler> m_Routines;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<size_t>(Phase::Commit) + 1> m_Systems;

    std::vector<std::shared_ptr<void>> m_Services;  ///< In order of creation.
    std::vector<void*> m_ServicesById;

    int64_t m_Frame = 0;
    double m_Now = 0;
    float m_Delta;
    float m_TimeScale = 1;
};

/// The world's one `T`, made on first use and destroyed after the last object, the newest first. This is the home of
/// state that lasts the whole run, so that each test's world starts clean.
template <class T>
T& Use() {
    return World::Current().Service<T>();
}

}  // namespace engine
