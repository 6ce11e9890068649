#pragma once

#include <span>

#include "engine/render/RenderQueue.h"

namespace engine {

/// One pass down trees of objects, which queues what their renderers show and finds their light.
class SceneWalk {
public:
    /// The `skipped` objects are left out, with all below them.
    explicit SceneWalk(RenderQueue& queue, std::span<const Object* const> skipped = {})
        : m_Queue(queue), m_Skipped(skipped) {}

    void Visit(const Object& object, RenderQueue::Style style = {});
    const std::optional<Lighting>& FoundLight() const { return m_Light; }

private:
    RenderQueue& m_Queue;
    std::span<const Object* const> m_Skipped;
    std::optional<Lighting> m_Light;
};

}  // namespace engine
