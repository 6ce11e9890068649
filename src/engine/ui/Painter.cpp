/*
 * Turns rectangles in a widget's space into world-space quads on a draw list, with the tint, warp
 * and clip of its surroundings applied.
 */
#include "engine/ui/Painter.h"

namespace engine {

Painter::Painter(DrawList& list, const Object& object, const Surroundings& surroundings)
    : m_List(list), m_Surroundings(surroundings) {
    const Mat4 matrix = surroundings.warp ? *surroundings.warp * object.WorldMatrix() : object.WorldMatrix();
    // Columns 0, 1 and 3 are the x axis, the y axis and the position; flat points need no z axis.
    m_Right = matrix[0];
    m_Up = matrix[1];
    m_Origin = matrix[3];
    // Set on the list here and not for each quad, so one widget's drawing must be finished before
    // the next Painter on that list is made.
    list.SetClip(surroundings.clip);
}

Pixel Painter::Shade(Color color, bool isAdditive) const {
    const Color tinted = color * m_Surroundings.tint;
    return isAdditive ? Pixel::Additive(tinted) : Pixel::From(tinted);
}

void Painter::Quad(const TextureRegion& region, const Rect& area, Pixel top, Pixel bottom) {
    const Rect& uv = region.uv;
    m_List.AddQuad(*region.texture, {{{ToWorld(area.min), uv.min, bottom},
                                      {ToWorld({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, top},
                                      {ToWorld(area.max), uv.max, top},
                                      {ToWorld({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, bottom}}});
}

}  // namespace engine
