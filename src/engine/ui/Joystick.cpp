/*
 * Turns a press and drag on the rectangle into a push, and shows it by moving the base and the
 * knob. m_Push has a value just while the stick is held: the press sets it, dragging changes it
 * and LetGo clears it.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

struct EnabledJoysticks {
    std::vector<Joystick*> all;
};

}  // namespace

void Joystick::Describe(Fields<Joystick>& fields) {
    fields("name", &Joystick::m_Name);
    fields("radius", &Joystick::m_Radius);
    fields("base", &Joystick::m_Base);
    fields("knob", &Joystick::m_Knob);
}

void Joystick::Validate() const {
    if (!m_Base || !m_Knob || m_Radius <= 0) throw ContentError("it needs a base, a knob and a radius");
}

Ref<Joystick> Joystick::Find(std::string_view name) {
    const auto& all = Use<EnabledJoysticks>().all;
    const auto found = std::ranges::find(all, name, &Joystick::m_Name);
    return found == all.end() ? nullptr : *found;
}

Vec2 Joystick::Axes(std::string_view name) {
    const auto joystick = Find(name);
    return joystick ? joystick->Value() : Vec2(0);
}

// A held stick wins even at zero, so the steering keys do nothing while a finger rests in its
// middle.
Vec2 Joystick::Value() const { return m_Push ? *m_Push : Use<Input>().Steering(); }

void Joystick::WhenEnabled() { Use<EnabledJoysticks>().all.push_back(this); }

void Joystick::WhenDisabled() {
    std::erase(Use<EnabledJoysticks>().all, this);
    LetGo();
}

void Joystick::EachFrame() { m_Knob->SetAnchoredPosition(Value() * m_Radius); }

void Joystick::WhenPointerDown(const PointerEvent& event) {
    // Saved before the base moves. A second press without LetGo in between would save the shifted
    // place as home.
    m_Home = m_Base->AnchoredPosition();
    m_Base->SetPosition(Vec3(event.point, Position().z));
    m_Push = Vec2(0);
}

void Joystick::WhenDragged(const PointerEvent& event) {
    if (!m_Push) return;
    // With a radius of 120, a finger 60 units to the right gives (0.5, 0); beyond 120 the length
    // stays 1.
    m_Push = ClampLength((GetRect().ToLocal(event.point) - GetRect().ToLocal(event.pressPoint)) / m_Radius, 1);
}

void Joystick::LetGo() {
    if (std::exchange(m_Push, std::nullopt) && m_Base) m_Base->SetAnchoredPosition(m_Home);
}

}  // namespace engine
