#pragma once

#include <memory>

#include "core/Engine.h"
#include "core/GameEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterProfileData;
class UIProgressBar;

/// A hero's card that runs the experience of a match up its bar, level after level.
class UIEndGameHeroDetails : public Component {
public:
    static void Describe(Fields<UIEndGameHeroDetails>& fields);

    void Setup(CharacterType characterType, int inStageEXP);
    void StartShow() { StartRoutine(CountExperience()); }

private:
    Routine CountExperience();
    void ShowLevel(int level);

    Ref<engine::Text> m_TextHeroName, m_TextStageEXP, m_TextLevel;
    Ref<UIProgressBar> m_UIEXPProgressPrevious, m_UIEXPProgressCurrent;
    Ref<engine::Image> m_ImageAvatar;

    int m_InStageEXP = 0;
    std::shared_ptr<CharacterProfileData> m_CharacterProfileData;
};

}  // namespace game
