#pragma once

#include <vector>

#include "core/UICanvas.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Gives a fallen hero a few seconds to come back for gems or a video. Each showing ends once: in a revive or the loss.
class PopupRevive : public UICanvas {
public:
    static void Describe(Fields<PopupRevive>& fields);

    void Setup();
    void OnGemRevive();
    void OnWatchRevive();
    void OnFreeRevive() { Revive(); }
    void OnSkip();

private:
    static constexpr float m_MaxReviveTime = 5;
    static constexpr int m_RevivePrice = 30;  ///< Gems.

    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void ShowRooms();
    Routine RevealSkip();
    void SetTimeCircle(float time);
    void UpdateReviveGemStatus();
    void OnWatchReviveSuccess() { Revive(); }
    void Revive();

    Ref<Object> m_PanelConsumeButton;
    Ref<engine::Button> m_ButtonGemRevive, m_ButtonWatchRevive, m_ButtonFreeRevive, m_ButtonSkip;
    Ref<engine::Text> m_TextReviveTime, m_TextReviveDescription;
    Ref<engine::Image> m_ImageTimeCircle;
    std::vector<Ref<engine::Animator>> m_UIStagePointAnimators;  ///< A pip for each room.

    float m_ReviveTime = 0;        ///< Left on the countdown.
    bool IsPauseTime = false;      ///< From asking for a video until it fails.
    bool IsUnlimitedTime = false;  ///< Until the first level is passed.
};

}  // namespace game
