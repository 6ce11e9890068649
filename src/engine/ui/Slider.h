#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A number between two bounds, set by pressing or dragging along its width.
class Slider : public Widget, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    /// Also for a change made by code.
    Signal<float> onValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);

    bool TakesHits() const override { return true; }

private:
    void WhenEnabled() override { Show(); }
    bool DragsAtOnce() const override { return true; }
    void WhenPointerDown(const PointerEvent& event) override { WhenDragged(event); }
    void WhenDragged(const PointerEvent& event) override;
    void Show();

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
    Operation m_OnChange;
};

}  // namespace engine
