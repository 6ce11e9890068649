#pragma once

#include "core/UICanvas.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Covers a scene change, with a tip to read meanwhile.
class PopupLoading : public UICanvas {
public:
    static void Describe(Fields<PopupLoading>& fields);

    /// Shows a random tip.
    void Setup();
    void SetTip(std::string_view tip);

private:
    void WhenCreated() override;

    Ref<engine::Text> m_TextTip;
    Ref<engine::Text> m_TextVersion;
};

}  // namespace game
