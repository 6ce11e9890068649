#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Draws for one widget: takes points in its object's space, and applies its surroundings.
class Painter {
public:
    Painter(DrawList& list, const Object& object, const Surroundings& surroundings);

    DrawList& List() const { return m_List; }
    const Surroundings& Around() const { return m_Surroundings; }

    Pixel Shade(Color color, bool isAdditive = false) const;
    Vec3 ToWorld(Vec2 point) const { return m_Origin + m_Right * point.x + m_Up * point.y; }
    void Quad(const TextureRegion& region, const Rect& area, Pixel top, Pixel bottom);

private:
    DrawList& m_List;
    const Surroundings& m_Surroundings;
    Vec3 m_Origin, m_Right, m_Up;
};

}  // namespace engine
