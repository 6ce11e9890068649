/*
 * Forwards engine events to the hook methods of an object's awake components, each call wrapped in
 * `Guard`. All but the particle event go through `Send`, which first asks whether any component
 * listens and then visits them through `ForEachComponent`. That visit works on a snapshot kept on
 * the world's wake stack, so a hook may add or remove components, or raise further events, while
 * it runs.
 */
#include "engine/scene/Hooks.h"

#include "engine/scene/World.h"

namespace engine {

std::vector<Component*>& Hooks::Stack() { return World::Current().m_WakeStack; }

template <class... Parameters, class... Arguments>
void Hooks::Send(Object& object, Component::Hook hook, std::string_view name, void (Component::*method)(Parameters...),
                 Arguments&... arguments) {
    const auto listens = [hook](const Component& component) {
        return component.m_IsAwake && component.MayOverride(hook);
    };
    if (std::ranges::none_of(object.Components(), [&](const auto& component) { return listens(*component); })) return;
    ForEachComponent(object, [&](Component& component) {
        // Asked again at each turn, because an earlier component's hook may have put this one to
        // sleep since the check above.
        if (listens(component)) Guard(&component, name, [&] { (component.*method)(arguments...); });
    });
}

void Hooks::TriggerEntered(Object& object, Collider& other) {
    Send(object, Component::kTriggerEntered, "WhenTriggerEntered", &Component::WhenTriggerEntered, other);
}

void Hooks::TriggerStayed(Object& object, Collider& other) {
    Send(object, Component::kTriggerStayed, "WhenTriggerStayed", &Component::WhenTriggerStayed, other);
}

void Hooks::TriggerLeft(Object& object, Collider& other) {
    Send(object, Component::kTriggerLeft, "WhenTriggerLeft", &Component::WhenTriggerLeft, other);
}

void Hooks::Collided(Object& object, const Collision& collision) {
    Send(object, Component::kCollided, "WhenCollided", &Component::WhenCollided, collision);
}

// Has no `Component::Hook` to filter by, so each awake component is called without asking
// `MayOverride`.
void Hooks::ParticleHit(Object& object, Object& other) {
    ForEachComponent(object, [&](Component& component) {
        if (component.m_IsAwake) Guard(&component, "WhenParticleHit", [&] { component.WhenParticleHit(other); });
    });
}

void Hooks::ParentChanged(Object& object) {
    Send(object, Component::kParentChanged, "WhenParentChanged", &Component::WhenParentChanged);
}

void Hooks::ChildrenChanged(Object& object) {
    Send(object, Component::kChildrenChanged, "WhenChildrenChanged", &Component::WhenChildrenChanged);
}

}  // namespace engine
