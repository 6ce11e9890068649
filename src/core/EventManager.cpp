/*
 * Passes named events and deferred actions through one bus component found in the world.
 * Triggering runs the listeners directly, while queued actions wait for `EachFrame`.
 */
#include "core/EventManager.h"

namespace game {

Ref<EventManager> EventManager::Instance() {
    // Searches again whenever the cached reference is empty.
    if (!eventManager) eventManager = Object::FindComponent<EventManager>();
    return eventManager;
}

void EventManager::StartListening(std::string_view eventName, engine::Owner owner, Listener listener) {
    if (const auto bus = Instance()) bus->eventDictionary[std::string(eventName)].Add(owner, std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const engine::Tracked* owner) {
    if (auto* event = FindEvent(eventName)) event->Remove(owner);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    if (auto* event = FindEvent(eventName)) (*event)();
}

void EventManager::AddEventNextFrame(engine::Owner owner, Listener action) {
    if (const auto bus = Instance()) bus->eventStack.push_back({owner, std::move(action)});
}

void EventManager::EachFrame() {
    // By index: an action may queue more, and those run in this step too.
    for (size_t i = 0; i < eventStack.size(); ++i) {
        // Moved out first, because an action that queues another may reallocate the vector under a
        // reference.
        const QueuedAction queued = std::move(eventStack[i]);
        if (queued.owner) engine::Guard(queued.owner, "a queued action", queued.action);
    }
    eventStack.clear();
}

// Does not create an entry for an unknown name. The pointer survives listeners registering new
// names, since std::map does not move its nodes.
engine::Signal<>* EventManager::FindEvent(std::string_view eventName) {
    const auto bus = Instance();
    if (!bus) return nullptr;
    const auto found = bus->eventDictionary.find(eventName);
    return found == bus->eventDictionary.end() ? nullptr : &found->second;
}

}  // namespace game
