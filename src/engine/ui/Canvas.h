#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// The root of a tree of interface objects: over the whole screen, or standing in the world. One inside another only
/// gives its part of the tree a place of its own in the drawing order, free of any clipping above it.
class Canvas : public Widget {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Higher is drawn later and hit first. None for a nested canvas that is drawn in its turn.
    std::optional<int> SortingOrder() const { return m_Order; }
    void SetSortingOrder(int order) { m_Order = order; }

    bool IsRoot() const;
    bool IsInWorld() const { return m_IsInWorld; }
    bool FacesCamera() const { return m_FacesCamera; }
    /// Makes a root canvas of the screen cover it, wherever it has been moved.
    void CoverScreen();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::optional<int> m_Order;
    bool m_IsInWorld = false;
    bool m_FacesCamera = true;
};

}  // namespace engine
