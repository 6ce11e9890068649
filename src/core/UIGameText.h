#pragma once

#include "core/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Keeps the label on its object in the player's language.
class UIGameText : public Component {
public:
    static void Describe(Fields<UIGameText>& fields);

    void UpdateText();

private:
    void WhenCreated() override;

    int id = 0;  ///< Of the text; 0 leaves the label as it is.
    bool IsUppercase = false;
    bool IsJapanFixed = false;
    Ref<Object> m_JapanFixedText;  ///< A drawn label that stands in for the text in Japanese.
    Ref<engine::Text> m_LabelText;
};

}  // namespace game
