#pragma once

#include <optional>

#include "core/Engine.h"
#include "core/GameEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The title screen. A tap leads to the main menu, or for a new player straight into the first level; an interrupted
/// match is offered first. It loads the next scene itself, behind its own bar and fade.
class PanelStartMenu : public Component {
public:
    static void Describe(Fields<PanelStartMenu>& fields);

    void OnStart();
    void OnContinue();
    void OnCancelPreviousMatch();

private:
    void WhenStarted() override;
    void EachFrame() override;

    /// Without a mode it leaves for the main menu.
    Routine LoadScreen(std::optional<GameMode> battle);
    void ShowProgress(float progress);

    Ref<engine::Text> m_TextLoadingPer;
    Ref<engine::Image> m_ImageLoadingBar, m_ImageFade;
    Ref<Object> m_PanelLoading, m_PanelTapToStart, m_PanelContinue;

    bool IsTap = false;             ///< The next scene is on its way.
    bool IsInPreviousMatch = true;  ///< Taps wait for the answer about an interrupted match.
};

}  // namespace game
