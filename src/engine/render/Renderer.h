#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"

namespace engine {

class RenderQueue;

/// A component that shows something in the world while it is enabled.
class Renderer : public Component, public Tintable {
public:
    /// Runs only when a frame is drawn, so nothing that play depends on may happen here.
    virtual void Draw(RenderQueue& queue) const = 0;
};

}  // namespace engine
