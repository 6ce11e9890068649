/*
 * Collects typed text while the field has the keyboard. Act starts the typing, EachFrame hands the
 * tick's events to Take, and StopTyping or WhenDisabled gives the keyboard back. Typing, erasing
 * and outside callers all change the text through SetText, which keeps the limit, shows the result
 * and then signals it.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Text.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1;  ///< Seconds.

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Button>();
    fields("text", &InputField::m_Text);
    fields("maxLength", &InputField::m_MaxLength);
    fields("label", &InputField::m_Label);
    fields("placeholder", &InputField::m_Placeholder);
    fields("caret", &InputField::m_Caret);
}

void InputField::Validate() const {
    if (!m_Label) throw ContentError("it needs a label");
}

// The limit is applied before the comparison, so typing into a full field changes nothing and
// sends no signal.
void InputField::SetText(std::string_view text) {
    text = FirstCodePoints(text, m_MaxLength);
    if (m_Text == text) return;
    m_Text = std::string(text);
    Show();
    onValueChanged(m_Text);
}

void InputField::WhenDisabled() {
    Button::WhenDisabled();
    // Only a field that was typing lets go, or disabling an idle one would take the keyboard from
    // another.
    if (std::exchange(m_IsTyping, false)) Use<Input>().SetTyping(false);
}

void InputField::Act() {
    m_IsTyping = true;
    Use<Input>().SetTyping(true);
}

void InputField::EachFrame() {
    if (!m_IsTyping) return;
    Use<Input>().SetTyping(true);  // Another field may just have let go.
    for (const input::Event& event : Use<Input>().Events()) {
        // Asked again for each event, since one may end the typing: letters after a Return in the
        // same tick are dropped.
        if (m_IsTyping) Take(event);
    }
    Show();
}

void InputField::Take(const input::Event& event) {
    if (const auto* typed = std::get_if<input::TextTyped>(&event)) {
        SetText(m_Text + typed->text);
    } else if (const auto* press = std::get_if<input::PointerPressed>(&event)) {
        if (Pointer::HitAt(press->position) != &GetObject()) StopTyping();
    } else if (const auto* key = std::get_if<input::KeyChanged>(&event); key && key->isDown) {
        if (key->key == Key::Return || key->key == Key::Escape) StopTyping();
        if (key->key == Key::Backspace && !m_Text.empty())
            SetText(FirstCodePoints(m_Text, CountCodePoints(m_Text) - 1));
    }
}

void InputField::StopTyping() {
    m_IsTyping = false;
    Use<Input>().SetTyping(false);
}

void InputField::Show() {
    m_Label->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty() && !m_IsTyping);
    if (!m_Caret) return;
    // Lit for the first half of each period: at 3.2 s the remainder is 0.2 and the caret shows, at
    // 3.7 s it is hidden.
    m_Caret->SetActive(m_IsTyping && std::fmod(Time::UnscaledNow(), kBlinkPeriod) < kBlinkPeriod / 2);
    m_Caret->SetLocalPosition(Vec3(m_Label->ShownArea().At({1, 0.5f}), 0));
}

}  // namespace engine
