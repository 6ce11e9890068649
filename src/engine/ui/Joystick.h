#pragma once

#include <string>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The on-screen stick. It comes to wherever its rectangle is pressed, and follows the steering keys otherwise.
class Joystick : public Widget, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// The enabled joystick of that name.
    static Ref<Joystick> Find(std::string_view name);
    /// Its horizontal and vertical axes; zero while there is none.
    static Vec2 Axes(std::string_view name);

    /// At most 1 long.
    Vec2 Value() const;
    bool IsHeld() const { return m_Push.has_value(); }
    /// How far the finger goes for a full push, in canvas units.
    float Radius() const { return m_Radius; }

    bool TakesHits() const override { return true; }

private:
    void Validate() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    bool DragsAtOnce() const override { return true; }
    bool TakesUpARestingFinger() const override { return true; }
    void WhenPointerDown(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent&) override { LetGo(); }
    void LetGo();

    std::string m_Name;
    float m_Radius = 120;
    Ref<RectTransform> m_Base;  ///< A child.
    Ref<RectTransform> m_Knob;  ///< A child of the base.

    std::optional<Vec2> m_Push;  ///< While a finger holds it.
    Vec2 m_Home{0, 0};           ///< The base's anchored position at rest.
};

}  // namespace engine
