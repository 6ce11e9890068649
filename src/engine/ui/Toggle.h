#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that each tap turns on or off. It shows one object while on and another while off.
class Toggle : public Button {
public:
    static void Describe(Fields<Toggle>& fields);

    /// Also for a change made by code.
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool isOn);

private:
    void WhenEnabled() override { Show(); }
    void Act() override { SetOn(!m_IsOn); }
    void Show();

    bool m_IsOn = false;
    Ref<Object> m_OnLook;
    Ref<Object> m_OffLook;
    Operation m_OnChange;
};

}  // namespace engine
