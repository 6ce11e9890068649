/*
 * Finds the object's rectangle on first use and keeps the reference.
 */
#include "engine/ui/Widget.h"

namespace engine {

RectTransform& Widget::GetRect() const {
    if (!m_Rect) m_Rect = RectTransform::Of(GetObject());
    return *m_Rect;
}

}  // namespace engine
