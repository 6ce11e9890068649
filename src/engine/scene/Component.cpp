/*
 * Keeps a component's hooks in step with its object's activity, its own switch and its
 * destruction. SetEnabled and SayFarewell change a flag and let CatchUp compare the wanted state
 * with the recorded one, which decides the hooks to run. Routines depend on activity and
 * destruction but not on the switch.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace engine {

std::string Component::DebugName() const { return m_Class->name + " on " + m_Object->Path(); }

void Component::SetEnabled(bool enabled) {
    m_IsSwitchedOn = enabled;
    CatchUp();
}

void Component::CatchUp() {
    const auto isInPlay = [this] { return m_Object->IsActive() && !m_IsLeaving; };
    if (isInPlay() && !std::exchange(m_WasCreated, true)) Guard(this, "WhenCreated", [this] { WhenCreated(); });
    if (!isInPlay()) StopAllRoutines();

    // Asked afresh, because WhenCreated may have deactivated the object or begun the component's
    // destruction.
    const bool awake = isInPlay() && m_IsSwitchedOn;
    // The new state is stored before the hook runs, so a hook that calls SetEnabled compares
    // against the right state.
    if (std::exchange(m_IsAwake, awake) == awake) return;
    if (awake) {
        World::Current().Enlist(*this);
        Guard(this, "WhenEnabled", [this] { WhenEnabled(); });
    } else {
        World::Current().Delist(*this);
        Guard(this, "WhenDisabled", [this] { WhenDisabled(); });
    }
}

bool Component::SayFarewell() {
    if (std::exchange(m_SaidFarewell, true)) return false;
    m_IsLeaving = true;
    CatchUp();
    if (m_WasCreated) Guard(this, "WhenDestroyed", [this] { WhenDestroyed(); });
    return true;
}

void Component::DestroyComponent(float delay) { World::Current().DestroyLater(*this, delay); }

void Component::DestroyComponentNow() {
    if (!SayFarewell() || IsExpired()) return;
    Expire();
    auto& components = m_Object->m_Components;
    const auto own = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
    // Ownership moves to the graveyard, so erasing the emptied slot does not free a component
    // whose own code may still be running.
    World::Current().m_Graveyard.push_back(std::move(*own));
    components.erase(own);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActive() || m_IsLeaving) return nullptr;
    RoutineScheduler& scheduler = World::Current().Routines();
    const RoutineHandle run = scheduler.Add(*this, std::move(routine));
    std::erase(m_RunningRoutines, nullptr);
    // Listed before its first run, so that StopAllRoutines called from within that run finds it.
    m_RunningRoutines.push_back(run);
    run->Resume();
    return run;
}

void Component::StopRoutine(RoutineHandle routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    while (!m_RunningRoutines.empty()) {
        const RoutineHandle routine = m_RunningRoutines.back();
        m_RunningRoutines.pop_back();
        StopRoutine(routine);
    }
}

}  // namespace engine
