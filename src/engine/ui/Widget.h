#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Painter;

/// What an interface object inherits from those above it.
struct Surroundings {
    Color tint;
    std::optional<Rect> clip;  ///< In the world's x and y.
    /// Moves what is drawn, in the world, and not what is hit.
    std::optional<Mat4> warp;
    bool takesHits = true;
    bool looksDisabled = false;

    void AddWarp(const Mat4& inner) { warp = warp ? *warp * inner : inner; }
};

/// A component of the interface: it has a rectangle, and may draw in it, take hits in it or change what lies below.
class Widget : public Component {
public:
    RectTransform& GetRect() const;

    /// Applies to this object's widgets and to everything below it.
    virtual void Affect(Surroundings&) const {}
    virtual void Draw(Painter&) {}
    virtual bool TakesHits() const { return false; }

protected:
    /// A subclass that overrides this calls it.
    void WhenCreated() override { GetRect(); }

private:
    friend class RectTransform;

    virtual void WhenResized() {}
    virtual void WhenChildResized() {}

    mutable Ref<RectTransform> m_Rect;
};

/// Visits an object's enabled components of a class or interface. The visit may add and destroy components.
template <class T, class Visit>
void ForEachEnabled(const Object& object, Visit&& visit) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsActiveAndEnabled()) continue;
        if (T* match = dynamic_cast<T*>(component)) visit(*match);
    }
}

}  // namespace engine
