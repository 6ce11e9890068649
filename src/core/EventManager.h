#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/Keys.h"
#include "engine/base/Signal.h"

namespace game {

/// The event bus: whoever changes something fires a name from `Keys`, and its listeners run at once, in the order they
/// registered. Without a bus in the world every operation does nothing.
class EventManager : public Component {
public:
    using Listener = std::function<void()>;

    static Ref<EventManager> Instance();

    /// The listener ends with its owner: a component, or a plain object that derives from `engine::Tracked`.
    static void StartListening(std::string_view eventName, engine::Owner owner, Listener listener);
    template <class T, class Class>
    static void StartListening(std::string_view eventName, T* owner, void (Class::*method)()) {
        StartListening(eventName, owner, [owner, method] { (owner->*method)(); });
    }
    /// Ends all of the owner's listeners to that event.
    static void StopListening(std::string_view eventName, const engine::Tracked* owner);
    static void TriggerEvent(std::string_view eventName);

    /// Runs the action in the bus's next frame step, if its owner is still there.
    static void AddEventNextFrame(engine::Owner owner, Listener action);

private:
    struct QueuedAction {
        engine::Owner owner;
        Listener action;
    };

    void EachFrame() override;
    static engine::Signal<>* FindEvent(std::string_view eventName);

    static inline Ref<EventManager> eventManager;

    std::map<std::string, engine::Signal<>, std::less<>> eventDictionary;
    std::vector<QueuedAction> eventStack;
};

}  // namespace game
