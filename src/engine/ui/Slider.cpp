/*
 * Keeps a number within its bounds and shows it by moving the anchors of the fill and the handle.
 * Press, drag and code all go through SetValue.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields("value", &Slider::m_Value);
    fields("min", &Slider::m_Min);
    fields("max", &Slider::m_Max);
    fields("fill", &Slider::m_Fill);
    fields("handle", &Slider::m_Handle);
    fields("onChange", &Slider::m_OnChange);
}

void Slider::SetValue(float value) {
    value = std::min(std::max(value, m_Min), m_Max);
    // An unchanged value ends here, so a drag held beyond an end tells the listeners nothing more.
    if (std::exchange(m_Value, value) == value) return;
    Show();
    m_OnChange(value);
    onValueChanged(value);
}

void Slider::WhenDragged(const PointerEvent& event) {
    const Rect area = GetRect().Area();
    SetValue(Lerp(m_Min, m_Max, InverseLerp(area.min.x, area.max.x, GetRect().ToLocal(event.point).x)));
}

void Slider::Show() {
    const float share = InverseLerp(m_Min, m_Max, m_Value);
    if (m_Fill) m_Fill->SetAnchors({0, 0}, {share, 1});
    if (m_Handle) m_Handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace engine
