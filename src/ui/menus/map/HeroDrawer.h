#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "engine/scene/Tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class UICharacterProfile;
class UISelectHero;

/// The card of the hero who will fight, with a drawer of all four to choose from. Every popup that starts a match has
/// one; it looks after itself.
class HeroDrawer : public Component {
public:
    static void Describe(Fields<HeroDrawer>& fields);

    void OnSelect(CharacterType type);
    /// Opens or closes the drawer.
    void ShowSelection();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void SetUpChars();

    Ref<engine::RectTransform> m_PanelSelectHero;
    Ref<Object> m_PanelHero;
    Ref<engine::Button> m_ButtonShowHide;
    Ref<Object> m_GOArrow;
    Ref<Object> m_Pointer;
    std::vector<Ref<UISelectHero>> m_ListChars;
    Ref<UICharacterProfile> m_CharProfile;

    bool IsShowingSelection = false;
    float m_ClosedHeight = 0;
    engine::Tween m_Slide;
};

}  // namespace game
