#pragma once

#include "core/GameTypes.h"
#include "core/MiniPool.h"
#include "core/UICanvas.h"

namespace engine {
class Text;
}

namespace game {

class UICharacterIcon;

/// Chooses the hero to play among those owned. Nothing changes in the profile until the choice is confirmed.
class PopupCharacter : public UICanvas {
public:
    static void Describe(Fields<PopupCharacter>& fields);

    void Setup(CharacterType characterType);
    void OnSelectCharacter(CharacterType characterType);
    void OnConfirmSelectCharacter();
    void UpdateCharacterList();
    void OnClose() override;

private:
    void WhenCreated() override;
    /// The icons only get their places once they are laid out.
    void AfterFrame() override { PlaceSelectedPoint(); }
    void PlaceSelectedPoint();

    Ref<engine::Text> m_TextCharacterName;
    Ref<engine::Button> m_ButtonConfirmCharacter;
    Ref<Object> m_SelectedPoint, m_IconParent;
    Template m_IconPrefab;

    MiniPool<UICharacterIcon> m_UICharacterList;
    CharacterType m_CurrentCharacterType = CharacterType::NONE;
    CharacterType m_HeroToLeave = CharacterType::NONE;  ///< Whom the shared preview shows once this has closed.
};

}  // namespace game
