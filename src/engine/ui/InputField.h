#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace engine {

class Text;

/// One line of text that takes the keyboard from a tap on it until Return, Escape or a press elsewhere.
class InputField : public Button {
public:
    static void Describe(Fields<InputField>& fields);

    /// Also for a change made by code.
    Signal<const std::string&> onValueChanged;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

private:
    void Validate() const override;
    void WhenEnabled() override { Show(); }
    void WhenDisabled() override;
    void EachFrame() override;
    void Act() override;

    void Take(const input::Event& event);
    void StopTyping();
    void Show();

    std::string m_Text;
    size_t m_MaxLength = 64;  ///< Letters.
    Ref<Text> m_Label;
    Ref<Object> m_Placeholder;
    Ref<Object> m_Caret;  ///< A child of the label.
    bool m_IsTyping = false;
};

}  // namespace engine
