#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// How the engine's systems call an object's hooks: on each component that is awake, behind the error boundary.
class Hooks {
public:
    static void TriggerEntered(Object& object, Collider& other);
    static void TriggerStayed(Object& object, Collider& other);
    static void TriggerLeft(Object& object, Collider& other);
    static void Collided(Object& object, const Collision& collision);
    static void ParticleHit(Object& object, Object& other);
    static void ParentChanged(Object& object);
    static void ChildrenChanged(Object& object);

    /// Visits each of an object's components once, even if the visitor removes some. Those it adds are left out.
    template <class Visitor>
    static void ForEachComponent(Object& object, const Visitor& visit) {
        std::vector<Component*>& stack = Stack();
        const size_t first = stack.size();
        for (const auto& component : object.Components()) stack.push_back(component.get());
        for (size_t i = first, end = stack.size(); i < end; ++i) {
            if (!stack[i]->m_IsLeaving) visit(*stack[i]);
        }
        stack.resize(first);
    }

private:
    static std::vector<Component*>& Stack();

    template <class... Parameters, class... Arguments>
    static void Send(Object& object, Component::Hook hook, std::string_view name,
                     void (Component::*method)(Parameters...), Arguments&... arguments);
};

}  // namespace engine
