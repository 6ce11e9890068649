/*
 * Owns the objects of the running world and drives them by ticks. A component that wakes for the
 * first time is queued; StartPending starts it and puts it on the lists from which its per-tick
 * hooks are called, in between the phases of the engine's systems. Destruction takes two steps: a
 * released object moves from the store to a graveyard, which is emptied late in the tick, so plain
 * pointers to it hold until then. Services are made on demand and outlast the objects.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {
namespace {

/// How often tearing a scene down goes back for objects that were made meanwhile.
constexpr int kTeardownRounds = 16;

World* g_World = nullptr;

}  // namespace

float Time::Delta() { return World::Current().m_Delta; }
double Time::Now() { return World::Current().m_Now; }
int64_t Time::Frame() { return World::Current().m_Frame; }
float Time::Scale() { return World::Current().m_TimeScale; }
void Time::SetScale(float scale) { World::Current().m_TimeScale = std::max(0.0f, scale); }

World::World() : m_Routines(std::make_unique<RoutineScheduler>()), m_Delta(Time::kTick) {
    if (g_World) throw std::logic_error("there is a world already");
    g_World = this;
}

// The order matters: farewells may still need routines, services and World::Current, so the roots
// go first and g_World is cleared last. A service's entry is cleared before the service dies; if a
// destructor asks for it again, a new one is made and this loop takes that down too.
World::~World() {
    DestroyRoots(true);
    m_Routines.reset();
    EmptyGraveyard();
    m_Objects.clear();
    while (!m_Services.empty()) {
        const std::shared_ptr<void> service = std::move(m_Services.back());
        m_Services.pop_back();
        std::ranges::replace(m_ServicesById, service.get(), static_cast<void*>(nullptr));
    }
    g_World = nullptr;
}

World& World::Current() {
    if (!g_World) throw std::logic_error("there is no world");
    return *g_World;
}

void World::Tick() {
    ++m_Frame;
    m_Delta = Time::kTick * m_TimeScale;
    m_Now += m_TimeScale / 60.0;

    Run(Phase::Input);
    Run(Phase::Network);
    Run(Phase::SceneLoad);
    // Ahead of the hooks, so that WhenStarted comes before a component's first EachStep or
    // EachFrame.
    StartPending();
    if (m_Delta > 0) {
        RunTickHook(Component::kEachStep, "EachStep", &Component::EachStep);
        Run(Phase::Physics);
    }
    RunTickHook(Component::kEachFrame, "EachFrame", &Component::EachFrame);
    m_Routines->ResumeDue(false);
    Run(Phase::Agents);
    Run(Phase::Animation);
    Run(Phase::Tweens);
    RunTickHook(Component::kAfterFrame, "AfterFrame", &Component::AfterFrame);
    Run(Phase::LateTweens);
    Run(Phase::Layout);
    m_Routines->ResumeDue(true);
    DestroyDoomed();
    EmptyGraveyard();
    Run(Phase::Commit);
}

void World::NotifyPaused(bool paused) {
    TellAll("WhenAppPaused", [paused](Component& component) { component.WhenAppPaused(paused); });
}

void World::NotifyQuit() {
    TellAll("WhenAppQuits", [](Component& component) { component.WhenAppQuits(); });
}

void World::TellAll(const char* name, const std::function<void(Component&)>& tell) {
    std::vector<Component*> components;
    for (const Object* root : m_Roots) root->CollectComponents(components);
    for (Component* component : components) {
        if (component->m_IsAwake) Guard(component, name, [&] { tell(*component); });
    }
    Run(Phase::Commit);
}

// Held by pointer, so that a running system stays in place when it adds another and the list
// grows.
void World::On(Phase phase, std::function<void()> system) {
    m_Systems[static_cast<size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(system)));
}

void World::Run(Phase phase) {
    // By index: a system may bring another to life.
    const auto& systems = m_Systems[static_cast<size_t>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) {
        try {
            (*systems[i])();
        } catch (const std::exception& error) {
            Log::Error("The engine failed in its {} phase: {}", EnumName(phase), error.what());
        }
    }
}

size_t World::NewServiceId() {
    static size_t next = 0;
    return next++;
}

// Ids belong to types and outlive a world, so a new world may have to fill a gap with nulls. A
// service that another's constructor uses is added ahead of it, and so is destroyed after it.
void World::AddService(size_t id, std::shared_ptr<void> service) {
    if (id >= m_ServicesById.size()) m_ServicesById.resize(id + 1);
    m_ServicesById[id] = service.get();
    m_Services.push_back(std::move(service));
}

Object& World::Store(std::unique_ptr<Object> object) {
    object->m_StoreIndex = m_Objects.size();
    return *m_Objects.emplace_back(std::move(object));
}

// Fills the gap with the last object instead of shifting the rest: taking index 1 of 5 moves the
// object at 4 to 1.
void World::Release(Object& object) {
    const size_t index = object.m_StoreIndex;
    std::swap(m_Objects[index], m_Objects.back());
    m_Objects[index]->m_StoreIndex = index;
    m_Graveyard.push_back(std::move(m_Objects.back()));
    m_Objects.pop_back();
}

void World::DestroyLater(Tracked& target, float delay) { m_Doomed.push_back({target, m_Now + delay}); }

void World::DestroyDoomed() {
    // By index: a farewell may doom more.
    for (size_t i = 0; i < m_Doomed.size(); ++i) {
        if (!Time::HasReached(m_Doomed[i].time)) continue;
        // Taken out before the call, since a farewell may doom more and make the vector move its
        // items. The null also marks the entry for removal below.
        const Ref<Tracked> target = std::exchange(m_Doomed[i].target, nullptr);
        Guard(target, "its destruction", [&] {
            if (const auto object = target.As<Object>()) object->DestroyNow();
            if (const auto component = target.As<Component>()) component->DestroyComponentNow();
        });
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.target; });
}

// A farewell may create new roots, so the search is repeated, but a bounded number of times, or
// roots that each leave a successor would keep it going for ever. It walks a copy, as destroying
// may change m_Roots, and asks mustGo again, as an earlier farewell may have destroyed or adopted
// the next root.
void World::DestroyRoots(bool keptOnesToo) {
    const auto mustGo = [&](const Object* object) {
        return !object->m_Parent && !object->m_IsDying && (keptOnesToo || !object->m_IsKept);
    };
    for (int round = 0; round < kTeardownRounds && std::ranges::any_of(m_Roots, mustGo); ++round) {
        for (Object* root : std::vector(m_Roots)) {
            if (mustGo(root)) root->DestroyNow();
        }
    }
}

void World::EmptyGraveyard() {
    while (!m_Graveyard.empty()) {
        const std::unique_ptr<Tracked> remains = std::move(m_Graveyard.back());
        m_Graveyard.pop_back();
    }
}

void World::Enlist(Component& component) {
    if (!component.m_WasStarted) {
        m_PendingStarts.push_back(component);
        return;
    }
    for (int hook = 0; hook < Component::kTickHookCount; ++hook) {
        if (!component.MayOverride(static_cast<Component::Hook>(hook))) continue;
        component.m_TickListIndex[hook] = static_cast<int>(m_TickLists[hook].size());
        m_TickLists[hook].push_back(&component);
    }
}

// The slot becomes null and is not erased, which would shift the indexes that other components
// hold. RunTickHook closes the gaps.
void World::Delist(Component& component) {
    for (int hook = 0; hook < Component::kTickHookCount; ++hook) {
        const int index = std::exchange(component.m_TickListIndex[hook], Component::kNotListed);
        if (index != Component::kNotListed) m_TickLists[hook][index] = nullptr;
    }
}

void World::StartPending() {
    // By index: what is created here starts here too.
    for (size_t i = 0; i < m_PendingStarts.size(); ++i) {
        Component* component = m_PendingStarts[i];
        // The exchange comes last, so a sleeping component is not marked as started and is queued
        // anew when it is next enlisted. One that is queued twice starts once.
        if (!component || !component->m_IsAwake || std::exchange(component->m_WasStarted, true)) continue;
        Enlist(*component);
        Guard(component, "WhenStarted", [component] { component->WhenStarted(); });
    }
    m_PendingStarts.clear();
}

void World::RunTickHook(int hook, const char* name, void (Component::*method)()) {
    std::vector<Component*>& list = m_TickLists[hook];
    // One that wakes during the pass is appended, and waits for the next tick. The list is closed up on the way.
    const size_t due = list.size();
    // Live entries move down over the gaps: [A, null, B] becomes [A, B], and B's index goes from 2
    // to 1. The index is set before the hook is called, so a component that is delisted during its
    // own hook clears the right slot.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component) continue;
        list[i] = nullptr;
        if (!component->MayOverride(static_cast<Component::Hook>(hook))) {
            component->m_TickListIndex[hook] = Component::kNotListed;
            continue;
        }
        component->m_TickListIndex[hook] = static_cast<int>(kept);
        list[kept++] = component;
        if (i < due) Guard(component, name, [&] { (component->*method)(); });
    }
    list.resize(kept);
}

}  // namespace engine
