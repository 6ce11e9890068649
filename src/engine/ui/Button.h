#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Takes the taps on its rectangle. With all below it, it sinks while pressed and dims while not interactable.
class Button : public Widget, public PressHandler {
public:
    static void Describe(Fields<Button>& fields);

    Signal<> onClick;

    bool IsInteractable() const { return m_IsInteractable; }
    /// One that is not still covers what lies under it.
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }
    /// As if it were tapped: nothing happens unless it is active and interactable.
    void Click();

    void Affect(Surroundings& surroundings) const override;
    bool TakesHits() const override { return true; }

protected:
    void WhenDisabled() override { m_IsPressed = false; }

private:
    /// What a tap does.
    virtual void Act() {}

    void WhenPointerDown(const PointerEvent&) override { m_IsPressed = true; }
    void WhenPointerUp(const PointerEvent&) override { m_IsPressed = false; }
    void WhenClicked(const PointerEvent&) override { Click(); }

    Operation m_OnClick;
    bool m_IsInteractable = true;
    bool m_ShowsPressed = true;
    bool m_ShowsDisabled = true;
    bool m_IsPressed = false;
};

}  // namespace engine
