#pragma once

#include <optional>

#include "engine/scene/AnimationGraph.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tintable.h"

namespace engine {

/// An object that an animator poses. What no clip keys stays at, or goes back to, the object's rest; a value that
/// something else has changed meanwhile, as layout does, becomes the new rest.
class AnimatedObject {
public:
    explicit AnimatedObject(Ref<Object> object);

    const Object* Target() const { return m_Object; }
    /// Shows `pose` and clears it for the next tick.
    void Apply();

    AnimationPose pose;

private:
    template <class V>
    struct Slot {
        /// `posed` makes the new value from the rest, and is not called while nothing is keyed.
        template <class Posed>
        std::optional<V> Update(bool isKeyed, V current, const Posed& posed);

        V rest{};
        std::optional<V> written;
    };

    Ref<Object> m_Object;
    Ref<Tintable> m_Tintable;
    Slot<Vec3> m_Position;
    Slot<Quat> m_Rotation;
    Slot<Vec3> m_Scale;
    Slot<Color> m_Color;
    Slot<bool> m_Active;
};

}  // namespace engine
