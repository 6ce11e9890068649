/*
 * Keeps an on/off state, shows the object that matches it, and reports a change first to
 * `m_OnChange`, then to `onValueChanged`.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Button>();
    fields("isOn", &Toggle::m_IsOn);
    fields("on", &Toggle::m_OnLook);
    fields("off", &Toggle::m_OffLook);
    fields("onChange", &Toggle::m_OnChange);
}

void Toggle::SetOn(bool isOn) {
    // The new state is stored before anyone hears of it; setting the same state again reports
    // nothing.
    if (std::exchange(m_IsOn, isOn) == isOn) return;
    Show();
    m_OnChange(isOn);
    onValueChanged(isOn);
}

void Toggle::Show() {
    if (m_OnLook) m_OnLook->SetActive(m_IsOn);
    if (m_OffLook) m_OffLook->SetActive(!m_IsOn);
}

}  // namespace engine
