#pragma once

#include "core/GameTypes.h"
#include "core/MiniPool.h"
#include "ui/menus/heroes/HeroIcons.h"

namespace game {

/// The row of the four heroes. It puts the one that is tapped into the preview.
class UIPanelHeroSelector : public Component {
public:
    static void Describe(Fields<UIPanelHeroSelector>& fields);

    void Setup(CharacterType characterType);
    void OnSelectedCharacter(CharacterType characterType);

    HeroChosen m_OnSelectCallback;

private:
    void Init(const std::vector<CharacterType>& heroes);
    void UpdateUI();

    Ref<Object> m_UIHeroSelectorParent;
    Template m_UIHeroSelectorPrefab;
    bool IsUpdateInventory = true;  ///< Tapping an owned hero makes him the one who fights.
    bool IsAllowSelectLockedHero = true;

    MiniPool<UICharacterSelector> m_UIHeroSelectorMiniPool;
    CharacterType m_CurrentCharacterType = CharacterType::NONE;
};

}  // namespace game
