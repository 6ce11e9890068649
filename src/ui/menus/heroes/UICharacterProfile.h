#pragma once

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIProgressBar;

/// A hero's card: portrait, name, level and experience. At the end of a match it acts out a level-up.
class UICharacterProfile : public Component {
public:
    static void Describe(Fields<UICharacterProfile>& fields);

    void Setup(CharacterType ct);
    void SetupEndGame(CharacterType ct, bool isLevelUp);

private:
    void WhenStarted() override;
    void WhenEnabled() override;

    void ShowExperience();
    void ShowLevel();
    Routine PlayLevelUp();

    Ref<engine::Image> m_ImageAvatar, m_HightLightProgress;
    Ref<engine::Text> m_TextLevel, m_TextCharacterName;
    Ref<UIProgressBar> m_UIEXPProgress;

    CharacterType m_CharacterType = CharacterType::NONE;
    bool IsInGame = false;
    bool IsLevelUp = false;
};

}  // namespace game
