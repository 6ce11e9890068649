#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"
#include "core/GameTypes.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

using HeroChosen = std::function<void(CharacterType)>;

/// A hero's portrait to tap, with a padlock until the player owns him.
class UIHeroIcon : public Component {
public:
    static void Describe(Fields<UIHeroIcon>& fields);

    void Setup(CharacterType characterType, HeroChosen onClick);
    void UpdateStatus();
    void SetLock(bool isLocked);
    void OnClick();

    CharacterType m_CharacterType = CharacterType::NONE;
    bool IsLocked = false;

private:
    Ref<engine::Image> m_ImageAvatar;
    Ref<Object> m_PanelLock;
    HeroChosen m_OnClick;
};

/// An entry of the row of heroes, whose background tells whether it is the chosen one.
class UICharacterSelector : public UIHeroIcon {
public:
    static void Describe(Fields<UICharacterSelector>& fields);

    void SetSelect(bool isSelected);

    bool IsSelected = false;

private:
    Ref<engine::Image> m_ImageBG;
    std::vector<engine::Sprite> m_BGSprites;  ///< Normal, then selected.
};

/// An owned hero's portrait and level, in the hero chooser.
class UICharacterIcon : public Component {
public:
    static void Describe(Fields<UICharacterIcon>& fields);

    void Setup(CharacterType characterType, int level, HeroChosen onClick);
    void OnClick();

    CharacterType m_CharacterType = CharacterType::NONE;
    int m_Level = 0;

private:
    Ref<engine::Image> m_Icon;
    Ref<engine::Text> m_TextLevel;
    HeroChosen m_OnClickCallback;
};

}  // namespace game
