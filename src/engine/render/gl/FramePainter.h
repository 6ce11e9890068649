#pragma once

#include <optional>

#include "engine/render/gl/Gpu.h"

namespace engine {

/// Paints whole frames at the screen's resolution: the main camera's view, then the interface.
class FramePainter {
public:
    void Paint(const InterfaceFrame& interface);

    int DrawCalls() const { return m_Gpu.DrawCalls(); }
    /// Holds the frame that was painted last.
    const gl::Target& Picture() const { return m_Plain.value(); }

private:
    /// The world's flat things that go over its models, and the view they are seen in.
    struct WorldOver {
        DrawList flats;
        View eye;
    };

    /// Draws the world's models and what lies under them.
    WorldOver PaintWorld(const Camera& camera, const InterfaceFrame& interface);
    void PaintOver(const WorldOver& over, const InterfaceFrame& interface);
    void PaintEntries(const DrawList& list, std::span<const DrawList::Entry> entries);
    void PaintPicture(const DrawList::Picture& picture);
    void PaintModels(const DrawList::Models& models);
    void PaintInInterface(RenderQueue& queue, const Object& root, float alpha);

    Gpu m_Gpu;
    std::optional<gl::Target> m_Multisampled;
    std::optional<gl::Target> m_Plain;
};

}  // namespace engine
