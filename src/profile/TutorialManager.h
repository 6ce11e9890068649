#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/TutorialType.h"

namespace game {

class TutorialElement;

/// Opens the tutorial overlay on a hint's marker, until the player has passed that hint. It ends with its scene.
class TutorialManager : public Component {
public:
    /// Makes one when the scene has none.
    static Ref<TutorialManager> Instance();

    void TryTriggerTutorial(TutorialType type);
    /// Does nothing outside the main menu and the campaign, or while no marker of that type is shown.
    void LoadAllTutorial(TutorialType type);

private:
    void WhenCreated() override { m_Instance = this; }

    static inline Ref<TutorialManager> m_Instance;

    std::vector<Ref<TutorialElement>> m_TutorialElements;
};

}  // namespace game
