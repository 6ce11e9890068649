/*
 * Carries out clicks and changes the look of the button and all below it. A tap and a call of
 * Click take one path: Act, then the operation from the data, then the onClick signal.
 */
#include "engine/ui/Button.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr Color kPressedTint{0.85f, 0.85f, 0.88f};
constexpr Color kDisabledTint{0.62f, 0.63f, 0.7f};
constexpr float kPressedShrink = 14;  ///< Canvas units along its longer side.

}  // namespace

void Button::Describe(Fields<Button>& fields) {
    fields("onClick", &Button::m_OnClick);
    fields("interactable", &Button::m_IsInteractable);
    fields("showsPressed", &Button::m_ShowsPressed);
    fields("showsDisabled", &Button::m_ShowsDisabled);
}

void Button::Click() {
    if (!m_IsInteractable || !IsActiveAndEnabled()) return;
    Act();
    Guard(this, "its click", [this] { m_OnClick(); });
    onClick();
}

void Button::Affect(Surroundings& surroundings) const {
    if (!m_IsInteractable) {
        // The exchange also tells whether a button above has marked the surroundings already, so
        // nested disabled buttons dim only once.
        if (!m_ShowsDisabled || std::exchange(surroundings.looksDisabled, true)) return;
        surroundings.tint = surroundings.tint * kDisabledTint;
    } else if (m_IsPressed && m_ShowsPressed) {
        const Rect area = GetRect().Area();
        const Vec3 centre = GetObject().LocalToWorld(Vec3(area.Center(), 0));
        const float side = std::max(area.Size().x, area.Size().y);
        // A side of 126 gives 126 / 140 = 0.9. A short side shrinks more in proportion, but never
        // to nothing.
        const Vec3 scale(side / (side + kPressedShrink));
        // Applied from the right: the centre goes to the origin, is scaled there and goes back, so
        // it stays in place.
        surroundings.AddWarp(glm::translate(glm::scale(glm::translate(Mat4(1), centre), scale), -centre));
        surroundings.tint = surroundings.tint * kPressedTint;
    }
}

}  // namespace engine
