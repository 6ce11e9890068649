#pragma once

#include "core/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A box of explanation that keeps itself on the screen.
class UIToolTip : public Component {
public:
    static void Describe(Fields<UIToolTip>& fields);

    void ShowText(std::string_view title, std::string_view content);
    /// After it has been moved to where it is wanted.
    void Setup();

private:
    Ref<engine::Text> m_TipTitle, m_TipContent;
};

}  // namespace game
