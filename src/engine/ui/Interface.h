#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class Canvas;
class LayoutGroup;
struct InterfaceFrame;

/// All enabled canvases: lays them out, draws them and finds what lies under a point. A service.
class Interface {
public:
    using Visit = std::function<void(Widget&, const Surroundings&)>;

    Interface();

    /// Fills the frame's lists.
    void Draw(InterfaceFrame& frame);
    /// The objects that take hits at a screen position, the topmost first.
    std::vector<Ref<Object>> HitTest(Vec2 screenPosition);
    /// Every enabled widget of the screen's canvases, in drawing order.
    void VisitScreen(const Visit& visit);

    /// Does the layout that is due now, instead of late in the tick.
    void UpdateLayout();
    /// How often a layout group has arranged its children.
    int64_t LayoutCount() const { return m_LayoutCount; }

private:
    friend class Canvas;
    friend class LayoutGroup;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void DrawWorld(InterfaceFrame& frame);

    std::vector<Canvas*> m_ScreenCanvases;
    std::vector<Canvas*> m_WorldCanvases;
    std::vector<Ref<LayoutGroup>> m_DueLayouts;
    int64_t m_LayoutCount = 0;
};

}  // namespace engine
