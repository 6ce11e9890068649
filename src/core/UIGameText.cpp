/*
 * Fills a label from a text id, once on creation and again at each `Keys::UpdateText` event.
 */
#include "core/UIGameText.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"

namespace game {

void UIGameText::Describe(Fields<UIGameText>& fields) {
    fields("id", &UIGameText::id);
    fields("IsUppercase", &UIGameText::IsUppercase);
    fields("IsJapanFixed", &UIGameText::IsJapanFixed);
    fields("m_JapanFixedText", &UIGameText::m_JapanFixedText);
}

void UIGameText::WhenCreated() {
    m_LabelText = GetComponent<engine::Text>();
    UpdateText();
    EventManager::StartListening(Keys::UpdateText, this, &UIGameText::UpdateText);
}

void UIGameText::UpdateText() {
    const auto data = GameData::Instance();
    // Without the game data the label keeps what it shows until the next event.
    if (!data) return;

    const bool isDrawn = IsJapanFixed && m_JapanFixedText && data->GetCurrentLanguage() == LANGUAGE_ID::JP;
    if (m_JapanFixedText) m_JapanFixedText->SetActive(isDrawn);
    if (isDrawn) {
        // Emptied so that it does not show together with the drawn label. After a change of
        // language the next update fills it again, if `id` is not 0.
        m_LabelText->SetText("");
    } else if (id != 0) {
        const std::string text = data->GetGameTextByID(id);
        m_LabelText->SetText(IsUppercase ? engine::ToUpper(text) : text);
    }
}

}  // namespace game
