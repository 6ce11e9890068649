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
    /// Draws the world's solid models, and answers the rest of what it shows.
    RenderQueue PaintWorld(const Camera& camera, const InterfaceFrame& interface);
    /// Lays the world's see-through things and labels over its solid models.
    void PaintOver(const RenderQueue& world, const std::pair<DrawList, DrawList>& flats,
                   const InterfaceFrame& interface);
    void PaintEntries(const DrawList& list, std::span<const DrawList::Entry> entries);
    void PaintPicture(const DrawList::Picture& picture);
    void PaintModels(const DrawList::Models& models);
    void PaintInInterface(RenderQueue& queue, const Object& root, float alpha);

    Gpu m_Gpu;
    std::optional<gl::Target> m_Multisampled;
    std::optional<gl::Target> m_Plain;
};

}  // namespace engine
