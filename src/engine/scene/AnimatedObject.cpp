/*
 * Puts the pose gathered during a tick onto an object and restores what is no longer keyed. Each
 * property has a slot that remembers the rest and the value last written; comparing the latter
 * with the object's present value shows whether something else has changed it.
 */
#include "engine/scene/AnimatedObject.h"

#include "engine/scene/Component.h"

namespace engine {

AnimatedObject::AnimatedObject(Ref<Object> object)
    : m_Object(object), m_Tintable(object ? object->GetComponent<Tintable>() : nullptr) {}

template <class V>
template <class Posed>
std::optional<V> AnimatedObject::Slot<V>::Update(bool isKeyed, V current, const Posed& posed) {
    if (!isKeyed && !written) return std::nullopt;
    // With a rest of 1 and a written 3, reading 3 keeps the rest, while reading 5 makes 5 the
    // rest. An empty `written` differs from any value, so the first keyed tick takes the rest from
    // the object.
    if (written != current) rest = current;
    written = isKeyed ? std::optional<V>(posed(rest)) : std::nullopt;
    return written.value_or(rest);
}

void AnimatedObject::Apply() {
    // Cleared even if the object is gone, so that poses do not pile up.
    const AnimationPose now = std::exchange(pose, {});
    Object* object = m_Object;
    if (!object) return;

    const auto moved = [&](Vec3 rest) { return rest + now.offset; };
    if (const auto position = m_Position.Update(now.offset != kZero, object->LocalPosition(), moved)) {
        object->SetLocalPosition(*position);
    }
    const auto turned = [&](Quat rest) { return rest * Euler(now.angles); };
    if (const auto rotation = m_Rotation.Update(now.angles != kZero, object->LocalRotation(), turned)) {
        object->SetLocalRotation(*rotation);
    }
    const auto scaled = [&](Vec3 rest) { return rest * now.scale; };
    if (const auto scale = m_Scale.Update(now.scale != kOne, object->LocalScale(), scaled))
        object->SetLocalScale(*scale);

    if (Tintable* tintable = m_Tintable) {
        const auto tinted = [&](Color rest) {
            // A keyed alpha overrides that of a keyed colour.
            const Color color = now.color.value_or(rest);
            return color.WithAlpha(now.alpha.value_or(color.a));
        };
        if (const auto color = m_Color.Update(now.color || now.alpha, tintable->GetColor(), tinted)) {
            tintable->SetColor(*color);
        }
    }
    const auto switched = [&](bool) { return *now.active; };
    if (const auto active = m_Active.Update(now.active.has_value(), object->IsActiveSelf(), switched)) {
        object->SetActive(*active);
    }
}

}  // namespace engine
