#pragma once

#include <array>

#include "core/GameModes.h"
#include "core/UICanvas.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LevelFocus;
class UIWorldLevel;

/// The level map: the player picks a level, a difficulty and a hero, and starts the match.
class PopupSelectLevel : public UICanvas {
public:
    static void Describe(Fields<PopupSelectLevel>& fields);

    /// Loads the selected world's map if another is shown, and builds its nodes.
    void Setup();
    void OnSelectLevel(int level);
    void OnSelectNormal() { TrySelectMode(LevelDifficulty::NORMAL); }
    void OnSelectHard() { TrySelectMode(LevelDifficulty::HARD); }
    void OnSelectCrazy() { TrySelectMode(LevelDifficulty::CRAZY); }
    void OnPlay();
    void OnSelectWorld();
    /// Over a finished match it leads home.
    void OnClose() override;
    void OnHome();

private:
    void WhenCreated() override { Init(false); }
    void WhenEnabled() override;
    void WhenStarted() override;
    void LoadMap(int world);
    void SelectOpeningLevel();
    Routine CheckTutorial();

    void UpdateButtonSelectMode(int level);
    void TrySelectMode(LevelDifficulty type);
    void OnSelectMode(LevelDifficulty type);
    static bool IsUnlockMode(int level, LevelDifficulty levelDifficulty);
    static void ShowRequireModePopup(LevelDifficulty levelDifficulty);

    Ref<Object> m_WorldParent;
    Ref<engine::Text> m_WorldTitle;
    Ref<LevelFocus> m_LevelFocus;
    Ref<engine::Button> m_ButtonPlay, m_BtnSelectWorld;
    std::array<Ref<engine::Button>, 3> m_BtnMode;  ///< By difficulty. Each has a "Highlight" and a "Lock".

    int m_WorldID = 0;  ///< Of the loaded map.
    Ref<UIWorldLevel> m_UIWorldLevel;
    int m_CurrentLevel = 0;  ///< Counted across worlds; 0 while none is selected.
};

}  // namespace game
